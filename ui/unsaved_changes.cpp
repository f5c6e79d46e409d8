/*
 * Compares the current settings with a saved copy and emits Changed when the answer flips. Signals
 * from the widgets only note what changed in a list and queue one comparison; Differ() runs the
 * same comparison at once. Each list carries its pending changes and its last result, so a
 * comparison reads only lists touched since the one before. TakeAsSaved() replaces the copy and
 * clears both. The widgets and outside texts are held by bare pointer and read at each comparison,
 * so they must still exist then.
 */
#include "ui/unsaved_changes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace {

QStringList ListTexts(const QListWidget* list)
{
    QStringList texts;
    texts.reserve(list->count());
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

}  // namespace

UnsavedChanges::UnsavedChanges(const Settings& settings, QObject* parent)
    : QObject(parent), fields_(settings.fields), boxes_(settings.boxes), texts_(settings.texts)
{
    for (QLineEdit* field : fields_)
        connect(field, &QLineEdit::textChanged, this, &UnsavedChanges::Schedule);
    // A page box's file name changes in the box's own handler, which runs
    // before this connection's.
    for (QCheckBox* box : boxes_)
        connect(box, &QCheckBox::toggled, this, &UnsavedChanges::Schedule);

    lists_.reserve(std::size_t(settings.lists.size()));
    for (QListWidget* list : settings.lists) {
        List watched;
        watched.list = list;
        lists_.push_back(std::move(watched));
    }
    // The handlers find their list by its index, so they are connected once the vector is filled,
    // and its order and size must stay as they are from here on.
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const auto reshaped = [this, i] {
            lists_[i].reshaped = true;
            Schedule();
        };
        const QAbstractItemModel* model = lists_[i].list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, reshaped);
        connect(model, &QAbstractItemModel::rowsRemoved, this, reshaped);
        connect(model, &QAbstractItemModel::rowsMoved, this, reshaped);
        connect(model, &QAbstractItemModel::modelReset, this, reshaped);
        connect(model, &QAbstractItemModel::layoutChanged, this, reshaped);
        // Only a change of an entry's text: marks and selections set other
        // roles.
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this, i](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                    // Qt sends an empty role list when any role may have changed, so that counts
                    // as a text change.
                    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole))
                        return;
                    List& list = lists_[i];
                    // A last row below the first means no row is pending. Otherwise the range
                    // grows to cover both: rows 3 and 8 give 3 to 8, and the unchanged rows
                    // between are merely compared too.
                    if (list.lastChanged < list.firstChanged) {
                        list.firstChanged = topLeft.row();
                        list.lastChanged = bottomRight.row();
                    } else {
                        list.firstChanged = std::min(list.firstChanged, topLeft.row());
                        list.lastChanged = std::max(list.lastChanged, bottomRight.row());
                    }
                    Schedule();
                });
    }
    TakeAsSaved();
}

void UnsavedChanges::TakeAsSaved(const ShownTexts& shown)
{
    savedTexts_ = Texts();
    savedTicks_ = Ticks();
    for (List& list : lists_) {
        // Only the number of texts is checked here; their content and order are the caller's to
        // get right.
        const auto known = std::find_if(shown.begin(), shown.end(), [&list](const auto& s) { return s.first == list.list; });
        // Taken as they are, the texts are shared, not read back one by one.
        list.saved = known != shown.end() && known->second.size() == list.list->count() ? known->second
                                                                                        : ListTexts(list.list);
        list.reshaped = false;
        list.firstChanged = 0;
        list.lastChanged = -1;
        list.lengthDiffers = false;
        list.rowsKnown = true;
        list.differingRows.clear();
        list.someRowDiffers = false;
    }
    // A comparison still queued finds nothing pending in the lists and so does not undo this.
    if (differ_) {
        differ_ = false;
        emit Changed(false);
    }
}

bool UnsavedChanges::Differ()
{
    Compare();
    return differ_;
}

void UnsavedChanges::Schedule()
{
    if (scheduled_)
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before comparing, so that a change made by a receiver of Changed queues a
            // comparison of its own.
            scheduled_ = false;
            Compare();
        },
        Qt::QueuedConnection);
}

void UnsavedChanges::Compare()
{
    bool differ = Texts() != savedTexts_ || Ticks() != savedTicks_;
    for (List& list : lists_) {
        // Must come before Differs(), which tells only the result of the list's last comparison.
        CompareList(list);
        differ = differ || list.Differs();
    }
    if (differ != differ_) {
        // Stored before the signal, so a receiver that calls Differ() gets the new answer and sets
        // off no second signal.
        differ_ = differ;
        emit Changed(differ);
    }
}

void UnsavedChanges::CompareList(List& list)
{
    const int count = list.list->count();
    // Row numbers have shifted, so the rows known to differ no longer mean anything. While the
    // length differs, texts are not read at all: only another reshaping can restore the length,
    // and that brings a full comparison.
    if (list.reshaped) {
        list.lengthDiffers = count != list.saved.size();
        list.rowsKnown = false;
    }
    if (!list.lengthDiffers) {
        if (list.rowsKnown) {
            // A row changed back to its saved text leaves the set, so undoing the last difference
            // empties it.
            for (int row = list.firstChanged; row <= list.lastChanged && row < count; ++row) {
                if (list.list->item(row)->text() != list.saved[row])
                    list.differingRows.insert(row);
                else
                    list.differingRows.remove(row);
            }
        } else if (list.reshaped || list.lastChanged >= list.firstChanged) {
            // After a difference was found this way, the other differing rows are unknown, so even
            // a change in place needs this scan again.
            list.someRowDiffers = SomeRowDiffers(list);
            // Found equal, the rows that differ are known: none.
            list.rowsKnown = !list.someRowDiffers;
            list.differingRows.clear();
        }
    }
    list.reshaped = false;
    list.firstChanged = 0;
    list.lastChanged = -1;
}

// Entry by entry from both ends toward the middle: an entry added or removed
// near either end shows at once.
bool UnsavedChanges::SomeRowDiffers(const List& list)
{
    // Needs as many rows as saved texts, which CompareList checks first.
    const auto differs = [&list](int row) { return list.list->item(row)->text() != list.saved[row]; };
    // Five rows are read in the order 0, 4, 1, 3, 2, the middle one once.
    for (int front = 0, back = list.list->count() - 1; front <= back; ++front, --back)
        if (differs(front) || (back != front && differs(back)))
            return true;
    return false;
}

// Saved and current texts are compared by position, so both come from here, in one fixed order.
QStringList UnsavedChanges::Texts() const
{
    QStringList texts;
    texts.reserve(fields_.size() + qsizetype(texts_.size()));
    for (const QLineEdit* field : fields_)
        texts << field->text();
    for (const QString* text : texts_)
        texts << *text;
    return texts;
}

QList<bool> UnsavedChanges::Ticks() const
{
    QList<bool> ticks;
    ticks.reserve(boxes_.size());
    for (const QCheckBox* box : boxes_)
        ticks << box->isChecked();
    return ticks;
}
