#include "ui/list_commands.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/input_box.h"

namespace list_commands {

namespace {

// Up to this many selected ranges are removed range by range (each a shift of
// the entries below it); more are removed by rebuilding the list once.
constexpr qsizetype FewRanges = 16;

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
    QList<std::pair<int, int>> ranges;  // first row, row count
    for (const QItemSelectionRange& range : selection->selection())
        ranges.append({range.top(), range.height()});
    if (ranges.isEmpty()) {
        selection->clear();
        return;
    }

    const int count = list->count();
    if (ranges.size() <= FewRanges) {
        std::sort(ranges.begin(), ranges.end());
        selection->clear();
        // Downwards, so that a removal never shifts a range still to be removed.
        for (auto range = ranges.crbegin(); range != ranges.crend(); ++range)
            list->model()->removeRows(range->first, range->second);
    } else {
        // Each removal shifts every entry below it, so many scattered ranges
        // cost rows x ranges; taking the kept entries out and putting them
        // back costs each entry once. The entries are plain texts. The view is
        // not told of each selected range as the list is emptied: emptying
        // repaints it whole anyway. The ranges are marked in the order the
        // selection holds them: no order is needed to mark them.
        std::vector<bool> removed(size_t(count), false);
        for (const auto& [top, height] : ranges)
            std::fill_n(removed.begin() + top, height, true);
        QStringList kept;
        kept.reserve(count);
        for (int row = 0; row < count; ++row)
            if (!removed[size_t(row)])
                kept.append(list->item(row)->text());
        {
            const QSignalBlocker quiet(selection);
            list->clear();
        }
        list->addItems(kept);
    }
    selection->clear();
}

void Clear(QListWidget* list)
{
    list->clear();
}

}  // namespace list_commands
