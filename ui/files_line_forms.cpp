#include "ui/files_line_forms.h"

#include <QAbstractItemModel>
#include <QDynamicPropertyChangeEvent>
#include <QHash>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

#include "ui/list_commands.h"

namespace {

// Where an entry keeps a form of its own.
constexpr int OwnFormRole = Qt::UserRole + 0x464c;

std::uint32_t HashOf(const QString& text)
{
    const std::size_t hash = qHash(text);
    return std::uint32_t(hash ^ (std::uint64_t(hash) >> 32));
}

std::uint64_t Packed(std::uint32_t hash, script::FilesLineForm form)
{
    return std::uint64_t(hash) << 32 | std::uint32_t(form.Code());
}

std::uint32_t HashIn(std::uint64_t kept)
{
    return std::uint32_t(kept >> 32);
}

script::FilesLineForm FormIn(std::uint64_t kept)
{
    return script::FilesLineForm::FromCode(std::int32_t(std::uint32_t(kept)));
}

}  // namespace

FilesLineForms::FilesLineForms(QListWidget* list) : QObject(list), list_(list)
{
    const QAbstractItemModel* model = list->model();
    // Emptied, the list holds no entry read. The model is asked, not the
    // list: the model also empties itself while the list is destroyed.
    // Entries a command takes out only to put them back keep their forms.
    const auto moving = [list] { return list->property(list_commands::MovingEntriesProperty).toBool(); };
    // The rows the held texts were kept with stay as they are until the
    // table is made: it is made before any of them changes or moves.
    const auto makeTable = [this] { MakeTable(); };
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, makeTable);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, makeTable);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, makeTable);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, makeTable);
    // A command that moves entries whole reads what they hold first.
    list->installEventFilter(this);
    // Emptied (the one reset of the list's model), no entry read is left
    // to ask about: the held texts go unmade.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this, moving] {
        if (moving())
            MakeTable();
        else
            DropHeld();
    });
    const auto forgetWhenEmpty = [this, model, moving] {
        if (model->rowCount() == 0 && !moving()) {
            kept_.clear();
            ownForms_ = false;
        }
    };
    connect(model, &QAbstractItemModel::modelReset, this, forgetWhenEmpty);
    connect(model, &QAbstractItemModel::rowsRemoved, this, forgetWhenEmpty);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this, moving](const QModelIndex&, int first, int last) {
                if (!moving())
                    NotKnown(first, last);
            });
    // A changed text names the display role. Entries moved whole (as "Clear
    // selected entry" moves them) name no role: their forms went with them.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                if (roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole))
                    NotKnown(topLeft.row(), bottomRight.row());
            });
}

bool FilesLineForms::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == list_commands::MovingEntriesProperty
        && list_->property(list_commands::MovingEntriesProperty).toBool())
        MakeTable();
    return QObject::eventFilter(watched, event);
}

const FilesLineForms* FilesLineForms::Of(const QListWidget* list)
{
    return list ? list->findChild<const FilesLineForms*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

const FilesLineForms::Kept* FilesLineForms::Find(const QString& text) const
{
    MakeTable();
    if (kept_.empty())
        return nullptr;
    const std::uint32_t hash = HashOf(text);
    const auto at = std::lower_bound(kept_.begin(), kept_.end(), hash,
                                     [](Kept kept, std::uint32_t key) { return HashIn(kept) < key; });
    return at != kept_.end() && HashIn(*at) == hash ? &*at : nullptr;
}

void FilesLineForms::SetOwn(QListWidgetItem* item, script::FilesLineForm form) const
{
    // No view shows the role: the model need not tell anyone.
    const QSignalBlocker quiet(list_->model());
    item->setData(OwnFormRole, form.Code());
}

// Entries added or changed have no known form: where the table would give
// their text one, they say so themselves.
void FilesLineForms::NotKnown(int first, int last)
{
    MakeTable();
    if (kept_.empty() && !ownForms_)
        return;
    for (int row = first; row <= last; ++row) {
        QListWidgetItem* item = list_->item(row);
        if (item && ((ownForms_ && item->data(OwnFormRole).isValid()) || Find(item->text()))) {
            SetOwn(item, {});
            ownForms_ = true;
        }
    }
}

void FilesLineForms::Keep(const QStringList& texts, std::vector<script::FilesLineForm> forms)
{
    heldTexts_ = texts;
    heldForms_ = std::move(forms);
    held_ = true;
}

void FilesLineForms::DropHeld()
{
    held_ = false;
    heldTexts_ = {};
    heldForms_ = {};
    kept_.clear();
    ownForms_ = false;
}

void FilesLineForms::MakeTable() const
{
    if (!held_)
        return;
    held_ = false;
    const QStringList texts = std::exchange(heldTexts_, {});
    const std::vector<script::FilesLineForm> forms = std::exchange(heldForms_, {});
    const auto formOf = [&forms](qsizetype i) {
        return std::size_t(i) < forms.size() ? forms[std::size_t(i)] : script::FilesLineForm();
    };
    // Each text is hashed once: the hashes are looked at again below where
    // some are shared.
    std::vector<std::uint32_t> hashes;
    hashes.reserve(std::size_t(texts.size()));
    for (const QString& text : texts)
        hashes.push_back(HashOf(text));
    std::vector<Kept> all;
    all.reserve(hashes.size());
    for (std::size_t i = 0; i < hashes.size(); ++i)
        all.push_back(Packed(hashes[i], formOf(qsizetype(i))));
    std::sort(all.begin(), all.end());

    // A hash read with two forms (one text, or two texts) cannot be told
    // apart by the table: those entries carry their own forms.
    kept_.clear();
    ownForms_ = false;
    std::vector<std::uint32_t> shared;
    for (std::size_t i = 0; i < all.size();) {
        std::size_t end = i + 1;
        while (end < all.size() && HashIn(all[end]) == HashIn(all[i]))
            ++end;
        if (all[end - 1] != all[i])
            shared.push_back(HashIn(all[i]));
        else if (FormIn(all[i]).Known())
            kept_.push_back(all[i]);
        i = end;
    }
    all = {};
    kept_.shrink_to_fit();
    if (shared.empty())
        return;
    const qsizetype count = std::min<qsizetype>(texts.size(), list_->count());
    for (qsizetype i = 0; i < count; ++i)
        if (std::binary_search(shared.begin(), shared.end(), hashes[std::size_t(i)])) {
            SetOwn(list_->item(int(i)), formOf(i));
            ownForms_ = true;
        }
}

script::FilesLineForm FilesLineForms::Of(const QListWidgetItem* item) const
{
    MakeTable();
    if (ownForms_)
        if (const QVariant own = item->data(OwnFormRole); own.isValid())
            return script::FilesLineForm::FromCode(own.toInt());
    const Kept* kept = Find(item->text());
    return kept ? FormIn(*kept) : script::FilesLineForm();
}

std::vector<script::FilesLineForm> FilesLineForms::All() const
{
    std::vector<script::FilesLineForm> forms;
    forms.reserve(std::size_t(list_->count()));
    for (int row = 0; row < list_->count(); ++row)
        forms.push_back(Of(list_->item(row)));
    return forms;
}
