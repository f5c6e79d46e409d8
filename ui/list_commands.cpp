#include "ui/list_commands.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMap>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVariant>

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
// that the list is taken apart below the first selected entry and the kept
// entries put back (PutBackKept).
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

// Removes every entry from the first one in `ranges` down in one go and puts
// the kept ones back in one go, in their order, each with all it holds: its
// text, and whatever else was set on it, which is set again. The list's
// model tells its views and watchers of both steps itself.
void PutBackKept(QListWidget* list, const QList<Rows>& ranges)
{
    const int count = list->count();
    std::vector<bool> removed(size_t(count), false);
    for (const Rows& range : ranges)
        std::fill_n(removed.begin() + range.top, range.count, true);
    const int first = int(std::find(removed.cbegin(), removed.cend(), true) - removed.cbegin());
    if (first == count)
        return;
    QAbstractItemModel* model = list->model();
    const Qt::ItemFlags plainFlags = QListWidgetItem().flags();
    QStringList texts;
    texts.reserve(count - first);
    struct More {
        int row;
        QMap<int, QVariant> values;
        Qt::ItemFlags flags;
    };
    QList<More> more;  // kept entries that hold more than a text
    // Moving from the reading on: whoever follows the entries settles what
    // they hold before it is read.
    list->setProperty(MovingEntriesProperty, true);
    const auto moved = qScopeGuard([list] { list->setProperty(MovingEntriesProperty, QVariant()); });
    for (int row = first; row < count; ++row) {
        if (removed[size_t(row)])
            continue;
        QMap<int, QVariant> values = model->itemData(model->index(row, 0));
        const Qt::ItemFlags flags = list->item(row)->flags();
        texts << values.value(Qt::DisplayRole).toString();
        if (values.size() > 1 || flags != plainFlags)
            more.append({first + int(texts.size()) - 1, std::move(values), flags});
    }
    model->removeRows(first, count - first);
    list->insertItems(first, texts);
    for (const More& m : more) {
        model->setItemData(model->index(m.row, 0), m.values);
        list->item(m.row)->setFlags(m.flags);
    }
}

}  // namespace

void AddByHand(QListWidget* list)
{
    const QString entry = InputBox(QCoreApplication::translate("ListCommands", "manually entry"),
                                   QCoreApplication::translate("ListCommands", "Your entry"), QString());
    if (!entry.isEmpty())
        list->addItem(entry);
}

void ChangeSelected(QListWidget* list)
{
    const int count = list->count();
    for (int i = 0; i < count; ++i) {
        QListWidgetItem* item = list->item(i);
        if (item && item->isSelected())
            item->setText(InputBox(QCoreApplication::translate("ListCommands", "Change entry"),
                                   QCoreApplication::translate("ListCommands", "Change the entry"), item->text()));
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
    PutBackKept(list, ranges);
}

void Clear(QListWidget* list)
{
    list->clear();
}

}  // namespace list_commands
