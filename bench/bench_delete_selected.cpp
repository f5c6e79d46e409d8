// Delete selected on the files list: "Clear selected entry" (the window's
// Clearselectedentrys1Click) on ListBox1 with every other entry selected,
// against rebuilding a plain list with ListBox1's settings from the kept
// entries (QListWidget::clear, then addItems), the two run by turns. Both
// lists are on screen (offscreen platform); filling the list and selecting
// the entries is not timed; each timed step ends with the list laid out and
// painted. Every other entry is the worst case for a selection: as many
// ranges as entries kept.
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QStringList>

#include "bench/bench_qt.h"
#include "ui/form1.h"

namespace {

TForm1* form = nullptr;
QListWidget* plainList = nullptr;

void MakeWindows()
{
    if (form)
        return;
    form = new TForm1;
    Form1 = form;
    form->show();
    plainList = new QListWidget;
    plainList->setSelectionMode(form->ListBox1->selectionMode());
    plainList->setUniformItemSizes(form->ListBox1->uniformItemSizes());
    plainList->setFont(form->ListBox1->font());
    plainList->resize(form->ListBox1->size());
    plainList->show();
    QCoreApplication::processEvents();
}

QStringList Entries(int count)
{
    QStringList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i)
        entries << QStringLiteral("C:\\Product\\release\\part%1\\component_%2.dat").arg(i / 500).arg(i, 6, 10, QLatin1Char('0'));
    return entries;
}

// The entries that stay when every other one, from the first, goes.
QStringList Kept(const QStringList& entries)
{
    QStringList kept;
    for (qsizetype i = 1; i < entries.size(); i += 2)
        kept << entries[i];
    return kept;
}

void Settle(QListWidget* list)
{
    QCoreApplication::processEvents();
    list->repaint();
}

// Fills ListBox1 and selects every other entry, the first included, in one
// selection change.
void FillAndSelect(const QStringList& entries)
{
    QListWidget* list = form->ListBox1;
    list->clear();
    list->addItems(entries);
    QItemSelection every;
    for (int row = 0; row < entries.size(); row += 2)
        every.select(list->model()->index(row, 0), list->model()->index(row, 0));
    list->selectionModel()->select(every, QItemSelectionModel::Select);
    Settle(list);
}

void BM_DeleteSelected(benchmark::State& state)
{
    MakeWindows();
    const QStringList entries = Entries(int(state.range(0)));
    const QStringList kept = Kept(entries);
    bool same = true;
    RunPaired(
        state,
        [&] {
            FillAndSelect(entries);
            const Timed timed = TimeOf([] {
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

BENCHMARK(BM_DeleteSelected)
    ->Name("delete_selected")
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(200000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {
        delete plainList;
        delete form;
        Form1 = nullptr;
    });
}
