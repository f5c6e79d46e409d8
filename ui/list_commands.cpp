#include "ui/list_commands.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

#include "ui/input_box.h"

namespace list_commands {

namespace {

struct Rows {
    int top;
    int count;
};

// A list widget removes rows one at a time, each removal moving every entry
// below it up by one, except at the very top, where the list only moves its
// start. Up to this many selected ranges are removed range by range as long
// as the entries moved stay within this many passes over the list; beyond
// that the kept entries are moved down into place once (KeepAtBottom).
constexpr qsizetype FewRanges = 16;
constexpr qint64 FewPasses = 32;

// How many entries removing `ranges` (sorted, from the bottom up) one row at
// a time moves, for a list of `count` entries; -1 if two ranges overlap, as
// a selection's ranges should not.
qint64 EntriesMoved(const QList<Rows>& ranges, int count)
{
    qint64 moved = 0;
    for (qsizetype i = 1; i < ranges.size(); ++i)
        if (ranges[i].top < ranges[i - 1].top + ranges[i - 1].count)
            return -1;
    for (auto range = ranges.crbegin(); range != ranges.crend(); ++range) {
        if (range->top > 0) {
            const qint64 below = count - range->top - range->count;
            moved += qint64(range->count) * below + qint64(range->count) * (range->count - 1) / 2;
        }
        count -= range->count;
    }
    return moved;
}

// Moves the kept entries, in their order, onto the bottom rows of the list
// and then removes the rows above them from the top in one go: every entry
// is copied at most once and no row is shifted. An entry moves whole: its
// text with whatever else it holds (the marks of missing entries, flags).
void KeepAtBottom(QListWidget* list, const QList<Rows>& ranges)
{
    const int count = list->count();
    std::vector<bool> removed(size_t(count), false);
    for (const Rows& range : ranges)
        std::fill_n(removed.begin() + range.top, range.count, true);
    const int removedCount = int(std::count(removed.cbegin(), removed.cend(), true));
    int lastRemoved = count - 1;
    while (lastRemoved >= 0 && !removed[size_t(lastRemoved)])
        --lastRemoved;
    // Below the last removed row nothing moves; from it up, each row takes
    // the next kept entry above it.
    int to = lastRemoved;
    for (int from = lastRemoved; from >= 0; --from) {
        if (removed[size_t(from)])
            continue;
        *list->item(to) = *list->item(from);
        --to;
    }
    // The items changed under the model, which does not know of it: tell
    // its views and watchers, then take the rows that are left over.
    QAbstractItemModel* model = list->model();
    if (removedCount <= lastRemoved)
        emit model->dataChanged(model->index(removedCount, 0), model->index(lastRemoved, 0));
    model->removeRows(0, removedCount);
}

}  // namespace

void AddByHand(QListWidget* list)
{
    const QString entry = InputBox(QStringLiteral("manually entry"), QStringLiteral("Your entry"), QString());
    if (!entry.isEmpty())
        list->addItem(entry);
}

void ChangeSelected(QListWidget* list)
{
    const int count = list->count();
    for (int i = 0; i < count; ++i) {
        QListWidgetItem* item = list->item(i);
        if (item && item->isSelected())
            item->setText(InputBox(QStringLiteral("Change entry"), QStringLiteral("Change the entry"), item->text()));
    }
}

void DeleteSelected(QListWidget* list)
{
    // The selection is read once, as ranges, and then let go before anything
    // is removed: otherwise each removal moves the current entry onto a
    // neighbour, which the list selects, and a walk over the rows would take
    // that one too. Asking each entry whether it is selected would cost a
    // look through every range per entry.
    QItemSelectionModel* selection = list->selectionModel();
    QList<Rows> ranges;
    for (const QItemSelectionRange& range : selection->selection())
        ranges.append({range.top(), range.height()});

    if (ranges.size() <= FewRanges) {
        std::sort(ranges.begin(), ranges.end(), [](const Rows& a, const Rows& b) { return a.top < b.top; });
        const qint64 moved = EntriesMoved(ranges, list->count());
        if (moved >= 0 && moved <= FewPasses * list->count()) {
            selection->clear();
            // From the bottom up, so that a removal never shifts a range still to be removed.
            for (auto range = ranges.crbegin(); range != ranges.crend(); ++range)
                list->model()->removeRows(range->top, range->count);
            return;
        }
    }
    {
        // The views are not told of each range let go: with many ranges that
        // costs more than the deletion, and the rows that change or go are
        // repainted anyway.
        const QSignalBlocker quiet(selection);
        selection->clearSelection();
    }
    selection->clearCurrentIndex();
    KeepAtBottom(list, ranges);
}

void Clear(QListWidget* list)
{
    list->clear();
}

}  // namespace list_commands
