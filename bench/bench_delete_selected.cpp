// Delete selected on the files list: "Clear selected entry" (the window's
// Clearselectedentrys1Click) on ListBox1, against rebuilding a plain list
// with ListBox1's settings from the kept entries (QListWidget::clear, then
// addItems), the two run by turns. Two selections: every other entry, the
// worst case for a selection (as many ranges as entries kept), and the last
// half as one range, as a Shift+click makes it. Both lists are on screen
// (offscreen platform); each timed step ends with the list laid out and
// painted. Filling the list, letting it mark the entries it does not find
// (none of these exist, so every entry is marked) and selecting are not
// timed, nor is the check of the marks that runs on its own thread after
// the command: the benchmark waits for it before the next step.
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QStringList>

#include "bench/bench_window.h"

namespace {

// How the entries to delete are selected.
enum class Shape {
    EveryOther,  // every other entry, the first included: as many ranges as entries kept
    LastHalf,    // the last half, one range
};

bool Selected(Shape shape, qsizetype row, qsizetype count)
{
    return shape == Shape::EveryOther ? row % 2 == 0 : row >= count / 2;
}

// The entries that stay.
QStringList Kept(const QStringList& entries, Shape shape)
{
    QStringList kept;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (!Selected(shape, i, entries.size()))
            kept << entries[i];
    return kept;
}

// Fills ListBox1, lets it mark the entries it does not find, and selects the
// entries to delete in one selection change.
void FillAndSelect(const QStringList& entries, Shape shape)
{
    QListWidget* list = form->ListBox1;
    list->clear();
    list->addItems(entries);
    // One range for each run of selected entries, as clicks and Shift+clicks
    // make them.
    QItemSelection chosen;
    const int count = int(entries.size());
    for (int row = 0; row < count; ++row) {
        if (!Selected(shape, row, count))
            continue;
        const int first = row;
        while (row + 1 < count && Selected(shape, row + 1, count))
            ++row;
        chosen.select(list->model()->index(first, 0), list->model()->index(row, 0));
    }
    WaitForMarks(list);
    list->selectionModel()->select(chosen, QItemSelectionModel::Select);
    Settle(list);
}

void BM_DeleteSelected(benchmark::State& state, Shape shape)
{
    MakeWindows();
    const QStringList entries = WindowsEntries(int(state.range(0)));
    const QStringList kept = Kept(entries, shape);
    bool same = true;
    RunPaired(
        state,
        [&] {
            FillAndSelect(entries, shape);
            const Timed timed = TimeOnFilesList([] {
                form->Clearselectedentrys1Click();
                Settle(form->ListBox1);
            });
            same = same && form->ListBox1->count() == kept.size() &&
                   form->ListBox1->item(0)->text() == kept.first() &&
                   form->ListBox1->item(int(kept.size()) - 1)->text() == kept.last() &&
                   form->ListBox1->selectedItems().isEmpty();
            return timed;
        },
        [&] {
            plainList->clear();
            plainList->addItems(entries);
            Settle(plainList);
            return TimeOf([&] {
                plainList->clear();
                plainList->addItems(kept);
                Settle(plainList);
            });
        });
    if (!same)
        state.SkipWithError("the list kept other entries than the unselected ones");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SetRatioTarget(state, 1.5);
}

BENCHMARK_CAPTURE(BM_DeleteSelected, every_other, Shape::EveryOther)
    ->Name("delete_selected")
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(200000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_DeleteSelected, last_half, Shape::LastHalf)
    ->Name("delete_selected_last_half")
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(200000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunListBenchmarks(argc, argv);
}
