#include "ui/files_line_forms.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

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

const FilesLineForms* FilesLineForms::Of(const QListWidget* list)
{
    return list ? list->findChild<const FilesLineForms*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

const FilesLineForms::Kept* FilesLineForms::Find(const QString& text) const
{
    if (kept_.empty())
        return nullptr;
    const std::uint32_t hash = HashOf(text);
    const auto at = std::lower_bound(kept_.begin(), kept_.end(), hash,
                                     [](Kept kept, std::uint32_t key) { return HashIn(kept) < key; });
    return at != kept_.end() && HashIn(*at) == hash ? &*at : nullptr;
}

void FilesLineForms::SetOwn(QListWidgetItem* item, script::FilesLineForm form)
{
    // No view shows the role: the model need not tell anyone.
    const QSignalBlocker quiet(list_->model());
    item->setData(OwnFormRole, form.Code());
}

// Entries added or changed have no known form: where the table would give
// their text one, they say so themselves.
void FilesLineForms::NotKnown(int first, int last)
{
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

void FilesLineForms::Keep(const QStringList& texts, const std::vector<script::FilesLineForm>& forms)
{
    const auto formOf = [&forms](qsizetype i) {
        return std::size_t(i) < forms.size() ? forms[std::size_t(i)] : script::FilesLineForm();
    };
    std::vector<Kept> all;
    all.reserve(std::size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        all.push_back(Packed(HashOf(texts[i]), formOf(i)));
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
    for (qsizetype i = 0; i < texts.size() && i < list_->count(); ++i)
        if (std::binary_search(shared.begin(), shared.end(), HashOf(texts[i]))) {
            SetOwn(list_->item(int(i)), formOf(i));
            ownForms_ = true;
        }
}

script::FilesLineForm FilesLineForms::Of(const QListWidgetItem* item) const
{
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
