// Add files: the chosen files appended to the files list through the window's
// "Add files" command, against QListWidget::addItems of the same paths into a
// plain list with ListBox1's settings, the two run by turns. Both lists are
// on screen (offscreen platform); each list is emptied before its turn,
// untimed, and each timed step ends with the list laid out and painted. The
// real dialog is set up and its answer read by the program's own code; the
// stand-in's typing of the names into it is taken off the time. The paths
// name nothing on disk; the files list's check that marks them runs
// on its own thread after the command, and is waited for untimed.
//
// With 100,000 entries it also times what a user does next with such a list:
// stepping the current row from top to bottom, jumping to the bottom, and
// selecting everything.
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <string>

#include "bench/bench_window.h"
#include "ui/dialog_seam.h"

namespace {

constexpr int ScrollSteps = 100;

QStringList chosen;  // what the "Add files" dialog hands over
Timed typing;        // the stand-in's time in the dialog, taken off the command's

void MakeWindowsWithDialog()
{
    if (form)
        return;
    MakeWindows();
    // The real dialog is set up and its answer read; this stands in for the
    // person who types the chosen names into its file name field.
    DialogSeam::fileDialog = [](QFileDialog& dialog, const FileDialog&) {
        QStringList quoted;
        quoted.reserve(chosen.size());
        for (const QString& file : chosen)
            quoted << QLatin1Char('"') + file + QLatin1Char('"');
        QLineEdit* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return int(QDialog::Rejected);
        // What the person types is not the program's time: laying out a line
        // of 20,000 quoted paths costs the line edit far more than the
        // command costs. A line edit takes 32,767 characters unless told
        // otherwise.
        typing += TimeOf([&] {
            const QSignalBlocker quiet(name);
            name->setMaxLength(std::numeric_limits<int>::max());
            name->setText(quoted.join(QLatin1Char(' ')));
        });
        return int(QDialog::Accepted);
    };
}

QStringList Paths(int count)
{
    QStringList paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/home/user/projects/product/release/part%1/component_%2.dat")
                     .arg(i / 500)
                     .arg(i, 6, 10, QLatin1Char('0'));
    return paths;
}

enum class Target { ListBox1, Plain };

QListWidget* ListOf(Target target)
{
    MakeWindowsWithDialog();
    return target == Target::ListBox1 ? form->ListBox1 : plainList;
}

void Append(Target target, const QStringList& paths)
{
    if (target == Target::ListBox1) {
        chosen = paths;
        form->Button2Click();
    } else {
        plainList->addItems(paths);
    }
}

// Fills the list with `count` entries unless it holds them already.
bool Filled(benchmark::State& state, Target target, int count)
{
    QListWidget* list = ListOf(target);
    if (list->count() != count) {
        Empty(list);
        Append(target, Paths(count));
        Settle(list);
        WaitForMarks(list);
    }
    if (list->count() != count || list->verticalScrollBar()->maximum() == 0) {
        state.SkipWithError("the list did not take the entries");
        return false;
    }
    return true;
}

// No visible stall: an operation on the full list takes under 100 ms, on
// average over its `steps` within one timed part.
constexpr double StallMs = 100;

void SetStallLimit(benchmark::State& state, const std::string& name, const PairedTotals& totals, int steps)
{
    const double per = 1e3 / double(std::max<benchmark::IterationCount>(totals.iterations, 1)) / steps;
    SetLimitMs(state, name, totals.ours.wall * per, totals.theirs.wall * per, StallMs);
}

Timed TimedAppend(Target target, const QStringList& paths)
{
    QListWidget* list = ListOf(target);
    Empty(list);
    const auto append = [&] {
        Append(target, paths);
        Settle(list);
    };
    if (target == Target::Plain)
        return TimeOf(append);
    typing = {};
    Timed timed = TimeOnFilesList(append);
    timed.wall -= typing.wall;
    timed.cpu -= typing.cpu;
    return timed;
}

void BM_AddFiles(benchmark::State& state)
{
    MakeWindowsWithDialog();
    const QStringList paths = Paths(int(state.range(0)));
    const PairedTotals totals = RunPaired(
        state, [&] { return TimedAppend(Target::ListBox1, paths); },
        [&] { return TimedAppend(Target::Plain, paths); });
    if (form->ListBox1->count() != paths.size() || plainList->count() != paths.size())
        { fprintf(stderr, "DBG %d %d %lld\n", form->ListBox1->count(), plainList->count(), (long long)paths.size()); state.SkipWithError("a list did not take the entries"); }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SetRatioTarget(state, 1.5);
    if (paths.size() >= 100000)
        SetStallLimit(state, "op_ms", totals, 1);
}

// The 100,000-entry checks: each operation on ListBox1 paired with the same
// on the plain list, both lists full.
template <class Operation>
PairedTotals RunOnFullLists(benchmark::State& state, Operation operation)
{
    const int count = int(state.range(0));
    if (!Filled(state, Target::ListBox1, count) || !Filled(state, Target::Plain, count))
        return {};
    return RunPaired(
        state, [&] { return operation(form->ListBox1, count); },
        [&] { return operation(plainList, count); });
}

// One sweep: the current row from the first entry to the last in equal
// steps, each step painted; `slowest` keeps the longest step.
Timed Sweep(QListWidget* list, int count, double& slowest)
{
    list->setCurrentRow(0);
    list->scrollToTop();
    Settle(list);
    Timed sweep;
    for (int step = 1; step <= ScrollSteps; ++step) {
        const Timed one = TimeOf([&] {
            list->setCurrentRow(int(qint64(count - 1) * step / ScrollSteps));
            Settle(list);
        });
        sweep += one;
        slowest = std::max(slowest, one.wall);
    }
    return sweep;
}

void BM_ScrollSteps(benchmark::State& state)
{
    double slowest = 0;
    double baselineSlowest = 0;
    const PairedTotals totals = RunOnFullLists(state, [&](QListWidget* list, int count) {
        return Sweep(list, count, list == plainList ? baselineSlowest : slowest);
    });
    SetStallLimit(state, "step_ms", totals, ScrollSteps);
    SetLimitMs(state, "slowest_step_ms", slowest * 1e3, baselineSlowest * 1e3, StallMs);
}

void BM_ScrollToBottom(benchmark::State& state)
{
    const PairedTotals totals = RunOnFullLists(state, [](QListWidget* list, int) {
        list->scrollToTop();
        Settle(list);
        return TimeOf([&] {
            list->scrollToBottom();
            Settle(list);
        });
    });
    SetStallLimit(state, "op_ms", totals, 1);
}

void BM_SelectAll(benchmark::State& state)
{
    const PairedTotals totals = RunOnFullLists(state, [](QListWidget* list, int) {
        list->clearSelection();
        Settle(list);
        return TimeOf([&] {
            list->selectAll();
            Settle(list);
        });
    });
    if (form->ListBox1->selectedItems().size() != form->ListBox1->count())
        state.SkipWithError("not every entry was selected");
    SetStallLimit(state, "op_ms", totals, 1);
}

void Registered(benchmark::internal::Benchmark* b)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_AddFiles)->Name("add_files")->Arg(20000)->Arg(100000)->Apply(Registered);
BENCHMARK(BM_ScrollSteps)->Name("scroll_steps")->Arg(100000)->Apply(Registered);
BENCHMARK(BM_ScrollToBottom)->Name("scroll_to_bottom")->Arg(100000)->Apply(Registered);
BENCHMARK(BM_SelectAll)->Name("select_all")->Arg(100000)->Apply(Registered);

}  // namespace

int main(int argc, char** argv)
{
    return RunListBenchmarks(argc, argv);
}
