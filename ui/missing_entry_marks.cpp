#include "ui/missing_entry_marks.h"

#include <QEvent>
#include <QFont>
#include <QListWidget>
#include <QThreadPool>

#include <algorithm>
#include <string>

#include "script/file_search.h"
#include "ui/files_line_forms.h"
#include "ui/text_conversion.h"

namespace {

// Where an item keeps whether it is marked (the shown roles may be set by
// other code too).
constexpr int MarkedRole = Qt::UserRole + 0x4d4e;

}  // namespace

const QString MissingEntryMarks::NotFoundDescription = QStringLiteral("not found");
const QString MissingEntryMarks::NotFoundToolTip =
    QStringLiteral("Not found: this entry will be written as a folder line");
const QString MissingEntryMarks::NotFoundKeptFileToolTip =
    QStringLiteral("Not found here: kept as a file line from the script");

MissingEntryMarks::MissingEntryMarks(QListWidget* list)
    : QObject(list), list_(list), pool_(new QThreadPool(this)),
      current_(std::make_shared<std::atomic<std::uint64_t>>(0))
{
    // Only the style is set: the list's own font fills in the rest. One
    // font for every marked entry: each copy shares it.
    italic_.setItalic(true);
    // One checking thread: a new run waits until the abandoned one has
    // seen that it is abandoned, which takes at most one batch.
    pool_->setMaxThreadCount(1);

    // Each change keeps the texts known above it: the next check reads the
    // rest back from the list.
    const QAbstractItemModel* model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first) {
        ForgetTextsFrom(first);
        Refresh();
    });
    connect(model, &QAbstractItemModel::rowsMoved, this, [this] {
        ForgetTextsFrom(0);
        Refresh();
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        ForgetTextsFrom(0);
        Refresh();
    });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] {
        ForgetTextsFrom(0);
        Refresh();
    });
    // A removal leaves every mark with its entry; only a running check, whose
    // rows have moved, starts again.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (last < texts_.size())
            texts_.remove(first, last - first + 1);
        else
            ForgetTextsFrom(first);
        if (checking_)
            Refresh();
    });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&, const QList<int>& roles) {
                if (marking_)
                    return;
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole)) {
                    ForgetTextsFrom(topLeft.row());
                    Refresh();
                }
            });
    list->installEventFilter(this);
    Refresh();
}

MissingEntryMarks::~MissingEntryMarks()
{
    ++*current_;
    pool_->waitForDone();
}

bool MissingEntryMarks::IsMarked(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    return item && item->data(MarkedRole).toBool();
}

bool MissingEntryMarks::eventFilter(QObject* watched, QEvent* event)
{
    // The user may have built, moved or deleted files while away.
    if (watched == list_ && event->type() == QEvent::WindowActivate)
        Refresh();
    return QObject::eventFilter(watched, event);
}

void MissingEntryMarks::ForgetTextsFrom(int row)
{
    if (row < texts_.size())
        texts_.resize(std::max(row, 0));
}

void MissingEntryMarks::TakeTexts(const QStringList& texts)
{
    if (texts.size() == list_->count())
        texts_ = texts;
}

void MissingEntryMarks::Refresh()
{
    // Results still on their way belong to entries as they were: drop them.
    ++*current_;
    checking_ = true;
    if (scheduled_)
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &MissingEntryMarks::Start, Qt::QueuedConnection);
}

void MissingEntryMarks::Start()
{
    scheduled_ = false;
    const std::uint64_t run = ++*current_;
    const int count = list_->count();
    if (count == 0) {
        checking_ = false;
        emit Refreshed();
        return;
    }
    // Reading 100,000 entries back costs tens of milliseconds (each text is
    // a few pointers away from the list): only those not known are read.
    if (texts_.size() > count)
        texts_.clear();  // not expected: the handlers above follow every removal
    texts_.reserve(count);
    for (int row = int(texts_.size()); row < count; ++row)
        texts_ << list_->item(row)->text();

    pool_->start([this, run, current = current_, entries = texts_] {
        std::vector<std::string> batch;
        for (int first = 0; first < entries.size(); first += BatchSize) {
            if (*current != run)
                return;
            if (beforeBatch)
                beforeBatch(run, first);
            if (*current != run)
                return;
            const int end = std::min<int>(first + BatchSize, int(entries.size()));
            batch.clear();
            for (int row = first; row < end; ++row)
                batch.push_back(ToScriptText(entries[row]));
            std::vector<bool> found = script::FileSearchFindsFilesOrFolders(batch);
            // The marks object outlives this task: its destructor waits for it.
            QMetaObject::invokeMethod(
                this, [this, run, first, found = std::move(found)] { Apply(run, first, found); },
                Qt::QueuedConnection);
        }
    });
}

void MissingEntryMarks::Apply(std::uint64_t run, int firstRow, const std::vector<bool>& found)
{
    if (run != *current_)
        return;
    marking_ = true;
    for (std::size_t k = 0; k < found.size(); ++k)
        Mark(firstRow + int(k), !found[k]);
    marking_ = false;
    if (firstRow + int(found.size()) >= list_->count()) {
        checking_ = false;
        emit Refreshed();
    }
}

void MissingEntryMarks::Mark(int row, bool missing)
{
    QListWidgetItem* item = list_->item(row);
    if (!item)
        return;
    const bool marked = item->data(MarkedRole).toBool();
    if (!missing) {
        if (marked)
            for (const int role : {int(Qt::FontRole), int(Qt::ForegroundRole), int(Qt::ToolTipRole),
                                   int(Qt::AccessibleDescriptionRole), MarkedRole})
                item->setData(role, QVariant());
        return;
    }
    // An entry kept in the file form from an opened script stays a file line.
    const FilesLineForms* forms = FilesLineForms::Of(list_);
    const QString& toolTip = forms && forms->Of(item).IsFile() ? NotFoundKeptFileToolTip : NotFoundToolTip;
    if (marked) {
        item->setData(Qt::ToolTipRole, toolTip);  // no change, no signal
        return;
    }
    item->setData(Qt::FontRole, italic_);
    item->setData(Qt::ForegroundRole, list_->palette().brush(QPalette::Disabled, QPalette::Text));
    item->setData(Qt::ToolTipRole, toolTip);
    item->setData(Qt::AccessibleDescriptionRole, NotFoundDescription);
    item->setData(MarkedRole, true);
}
