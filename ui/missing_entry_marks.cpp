#include "ui/missing_entry_marks.h"

#include <QAccessible>
#include <QEvent>
#include <QHelpEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QThreadPool>
#include <QToolTip>

#include <algorithm>
#include <iterator>
#include <string>

#include "script/file_search.h"
#include "script/problems.h"
#include "script/translation.h"
#include "ui/entry_list_box.h"
#include "ui/files_line_forms.h"
#include "ui/text_conversion.h"

namespace {

// The key of an entry text among the check's results. Two texts with one key
// would share a mark; with 64 bits that is left to chance far below any
// list a window holds.
std::uint64_t TextKey(const QString& text)
{
    return qHash(text, 0);
}

bool Contains(const std::vector<std::uint64_t>& sorted, std::uint64_t key)
{
    return std::binary_search(sorted.begin(), sorted.end(), key);
}

void SortUnique(std::vector<std::uint64_t>& keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

}  // namespace

// Draws a marked entry greyed and in italics (the list's own font with only
// the style changed, the disabled text colour) and gives it the tooltip.
class MissingEntryMarks::Delegate : public QStyledItemDelegate {
public:
    Delegate(const MissingEntryMarks* marks, QObject* parent) : QStyledItemDelegate(parent), marks_(marks) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!marks_->IsMarkedText(option->text))
            return;
        option->font.setItalic(true);
        option->fontMetrics = QFontMetrics(option->font);
        option->palette.setBrush(QPalette::Text, option->palette.brush(QPalette::Disabled, QPalette::Text));
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() == QEvent::ToolTip && index.isValid()
            && marks_->IsMarkedText(index.data(Qt::DisplayRole).toString())) {
            // An entry kept in the file form from an opened script stays a file line.
            const FilesLineForms* forms = FilesLineForms::Of(marks_->list_);
            const bool keptFile = forms && forms->Of(marks_->list_->item(index.row())).IsFile();
            QToolTip::showText(event->globalPos(), keptFile ? NotFoundKeptFileToolTip() : NotFoundToolTip(), view,
                               option.rect);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    const MissingEntryMarks* marks_;
};

// Follows whether a screen reader is present.
class MissingEntryMarks::ScreenReaderWatch : public QAccessible::ActivationObserver {
public:
    explicit ScreenReaderWatch(MissingEntryMarks* marks) : marks_(marks) { QAccessible::installActivationObserver(this); }
    ~ScreenReaderWatch() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        marks_->describing_ = active;
        if (active)
            marks_->Describe(0, marks_->list_->count());
    }

private:
    MissingEntryMarks* marks_;
};

QString MissingEntryMarks::NotFoundDescription()
{
    return tr("not found");
}

// The texts the setup's problems give the same entries (F7), in the
// language the core speaks, which is the window's.
QString MissingEntryMarks::NotFoundToolTip()
{
    return FromScriptText(script::Translate("Problems", script::NotFoundMessage));
}

QString MissingEntryMarks::NotFoundKeptFileToolTip()
{
    return FromScriptText(script::Translate("Problems", script::NotFoundKeptFileMessage));
}

MissingEntryMarks::MissingEntryMarks(QListWidget* list)
    : QObject(list), list_(list), pool_(new QThreadPool(this)),
      current_(std::make_shared<std::atomic<std::uint64_t>>(0)), describing_(QAccessible::isActive()),
      screenReaderWatch_(std::make_unique<ScreenReaderWatch>(this))
{
    list->setItemDelegate(new Delegate(this, list));
    // One checking thread: a new run waits until the abandoned one has
    // seen that it is abandoned, which takes at most one batch.
    pool_->setMaxThreadCount(1);

    // The texts known above a change stay known: the next check reads the
    // rest back from the list. Entries that come or change are checked; the
    // marks of entries that move or go stay with their texts.
    const QAbstractItemModel* model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        const auto* box = qobject_cast<const EntryListBox*>(list_);
        const QStringList* appended = box ? box->Appending() : nullptr;
        if (appended && first == texts_.size() && appended->size() == last - first + 1) {
            // Into an empty list (a script opened) the texts are shared, not copied one by one.
            if (texts_.isEmpty())
                texts_ = *appended;
            else
                texts_ += *appended;
        } else
            ForgetTextsFrom(first);
        Refresh();
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (last < texts_.size())
            texts_.remove(first, last - first + 1);
        else
            ForgetTextsFrom(first);
        // A running check's descriptions would land on moved rows.
        if (describing_ && checking_)
            Refresh();
    });
    const auto moved = [this] {
        ForgetTextsFrom(0);
        if (describing_)
            Refresh();
    };
    connect(model, &QAbstractItemModel::rowsMoved, this, moved);
    connect(model, &QAbstractItemModel::layoutChanged, this, moved);
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        ForgetTextsFrom(0);
        Refresh();
    });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole))
                    return;
                for (int row = topLeft.row(); row <= bottomRight.row() && row < texts_.size(); ++row)
                    texts_[row] = list_->item(row)->text();
                Refresh();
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
    const auto* marks = list->findChild<const MissingEntryMarks*>();
    const QListWidgetItem* item = list->item(row);
    return marks && item && marks->IsMarkedText(item->text());
}

bool MissingEntryMarks::IsMarkedText(const QString& text) const
{
    return !missing_.empty() && Contains(missing_, TextKey(text));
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
    runMissing_.clear();
    if (count == 0) {
        missing_.clear();
        checking_ = false;
        emit MarksChanged();
        emit Refreshed();
        return;
    }
    // Reading every entry back is costly on a long list (each text is a few
    // pointers away from the list): only those not known are read.
    if (texts_.size() > count)
        texts_.clear();  // not expected: the handlers above follow every removal
    if (texts_.size() < count) {
        // Reserving detaches texts shared with others: only where some are read.
        texts_.reserve(count);
        for (int row = int(texts_.size()); row < count; ++row)
            texts_ << list_->item(row)->text();
    }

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
            // The batch's strings keep their room from one batch to the next.
            batch.resize(std::size_t(end - first));
            std::vector<std::uint64_t> keys;
            keys.reserve(std::size_t(end - first));
            for (int row = first; row < end; ++row) {
                AssignScriptText(entries[row], batch[std::size_t(row - first)]);
                keys.push_back(TextKey(entries[row]));
            }
            const std::vector<bool> found = script::FileSearchFindsFilesOrFolders(batch);
            std::vector<std::uint64_t> missingKeys;
            std::vector<std::uint64_t> foundKeys;
            for (std::size_t k = 0; k < found.size(); ++k)
                (found[k] ? foundKeys : missingKeys).push_back(keys[k]);
            SortUnique(missingKeys);
            SortUnique(foundKeys);
            // The marks object outlives this task: its destructor waits for it.
            QMetaObject::invokeMethod(
                this,
                [this, run, first, missingKeys = std::move(missingKeys), foundKeys = std::move(foundKeys),
                 last = end == entries.size()]() mutable {
                    Apply(run, first, std::move(missingKeys), std::move(foundKeys), last);
                },
                Qt::QueuedConnection);
        }
    });
}

void MissingEntryMarks::Apply(std::uint64_t run, int firstRow, std::vector<std::uint64_t> missing,
                              std::vector<std::uint64_t> found, bool last)
{
    if (run != *current_)
        return;
    const std::vector<bool> before = ShownMarks();
    // Shown as not found: what was, less what this batch found, and what it
    // did not.
    std::vector<std::uint64_t> kept;
    kept.reserve(missing_.size());
    std::set_difference(missing_.begin(), missing_.end(), found.begin(), found.end(), std::back_inserter(kept));
    std::vector<std::uint64_t> shown;
    shown.reserve(kept.size() + missing.size());
    std::set_union(kept.begin(), kept.end(), missing.begin(), missing.end(), std::back_inserter(shown));
    missing_.swap(shown);
    runMissing_.insert(runMissing_.end(), missing.begin(), missing.end());
    if (last) {
        SortUnique(runMissing_);
        missing_.swap(runMissing_);
        runMissing_.clear();
        runMissing_.shrink_to_fit();
    }
    Describe(firstRow, last ? list_->count() : firstRow + BatchSize);
    emit MarksChanged();
    RepaintIfShownMarksChanged(before);
    if (last) {
        checking_ = false;
        emit Refreshed();
    }
}

void MissingEntryMarks::Describe(int firstRow, int endRow)
{
    if (!describing_)
        return;
    // Only what a screen reader asks for changes: nothing is shown anew.
    const QSignalBlocker quiet(list_->model());
    for (int row = std::max(firstRow, 0); row < std::min(endRow, list_->count()); ++row) {
        QListWidgetItem* item = list_->item(row);
        const bool marked = IsMarkedText(item->text());
        if (item->data(Qt::AccessibleDescriptionRole).toString().isEmpty() == marked)
            item->setData(Qt::AccessibleDescriptionRole, marked ? QVariant(NotFoundDescription()) : QVariant());
    }
}

std::vector<bool> MissingEntryMarks::ShownMarks() const
{
    std::vector<bool> shown;
    if (!list_->isVisible())
        return shown;
    const QRect area = list_->viewport()->rect();
    const int first = list_->indexAt(area.topLeft()).row();
    if (first < 0)
        return shown;
    int last = list_->indexAt(QPoint(area.left(), area.bottom())).row();
    if (last < 0)
        last = list_->count() - 1;
    for (int row = first; row <= last; ++row)
        shown.push_back(IsMarkedText(list_->item(row)->text()));
    return shown;
}

void MissingEntryMarks::RepaintIfShownMarksChanged(const std::vector<bool>& before)
{
    // Marks of entries out of sight need no painting.
    if (ShownMarks() != before)
        list_->viewport()->update();
}
