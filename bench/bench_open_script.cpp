// Opening a saved script in the window (TForm1::OpenScriptFile: read, every
// control set, the four lists filled), against QListWidget::addItems of the
// same entries into a plain list with ListBox1's settings, the baseline of
// "Add files", the two run by turns. The entries are a real tree's
// (bench/entry_tree.h: files, folders, names that do not exist, patterns),
// so the check that marks the missing ones does the work it does for a
// user.
//
// Each side's list is emptied before its turn, untimed. Our turn is timed
// twice: until the list is laid out and painted (open_script, its thread's
// CPU time), and on until the marks have settled, as the user waits for
// them (settled_ms, with the CPU time of every thread of the process,
// settled_cpu_ms); the baseline's ends with its list painted. The peak
// memory each turn took (peak_mib) is read once the turn is over, marks
// included.
#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <filesystem>

#include "bench/bench_window.h"
#include "bench/entry_tree.h"
#include "script/script_writer.h"
#include "ui/dialog_seam.h"
#include "ui/text_conversion.h"

namespace {

std::filesystem::path BenchRoot()
{
    static const std::filesystem::path root = NewBenchFolder("zebrix-open");
    return root;
}

void BM_OpenScript(benchmark::State& state)
{
    MakeWindows();
    // A script opened whole tells the user nothing: any box is a fault here.
    bool told = false;
    DialogSeam::messageBox = [&](QMessageBox&) {
        told = true;
        return int(QMessageBox::Ok);
    };
    const int count = int(state.range(0));
    const std::filesystem::path tree = BenchRoot() / std::to_string(count);
    const std::filesystem::path script = tree / "setup.zbrx";
    Empty(form->ListBox1);  // a former run of the benchmark filled it
    WaitForMarks(form->ListBox1);
    script::SetupSettings settings = form->ReadSettings();
    settings.FileEntries = MakeEntryTree(tree, count);
    script::WriteSetupScript(script, settings);
    const QStringList entries = FromScriptTexts(std::vector<std::string_view>(settings.FileEntries.begin(), settings.FileEntries.end()));
    const QString fileName = QString::fromStdString(script.string());

    bool opened = true;
    Timed settled;
    Timed baselineAll;  // the baseline's turns with the process's CPU time
    double peak = 0;
    double baselinePeak = 0;
    RunPaired(
        state,
        [&] {
            Empty(form->ListBox1);
            WaitForMarks(form->ListBox1);
            const double before = StartPeakMemory();
            const double cpu = ProcessCpuSeconds();
            Timed shown;
            const Timed all = TimeOf([&] {
                shown = TimeOf([&] {
                    opened = form->OpenScriptFile(fileName) && opened;
                    Settle(form->ListBox1);
                });
                WaitForMarks(form->ListBox1);
                Settle(form->ListBox1);
            });
            settled += {all.wall, ProcessCpuSeconds() - cpu};
            peak = std::max(peak, MemoryMiB("VmHWM:") - before);
            return shown;
        },
        [&] {
            Empty(plainList);
            const double before = StartPeakMemory();
            const double cpu = ProcessCpuSeconds();
            const Timed timed = TimeOf([&] {
                plainList->addItems(entries);
                Settle(plainList);
            });
            baselineAll += {timed.wall, ProcessCpuSeconds() - cpu};
            baselinePeak = std::max(baselinePeak, MemoryMiB("VmHWM:") - before);
            return timed;
        });
    DialogSeam::messageBox = nullptr;

    int marked = 0;
    int missing = 0;
    for (int row = 0; row < count; ++row) {
        marked += MissingEntryMarks::IsMarked(form->ListBox1, row);
        missing += entry_tree::NamesNothing(row);
    }
    if (!opened || told)
        state.SkipWithError("the script did not open without a word");
    else if (form->ListBox1->count() != entries.size() || form->ListBox1->item(0)->text() != entries.first()
             || form->ListBox1->item(count - 1)->text() != entries.last())
        state.SkipWithError("the files list did not show the script's entries");
    else if (marked != missing)
        state.SkipWithError("the files list did not mark the entries that name nothing");

    const double n = double(state.iterations());
    state.counters["settled_ms"] = settled.wall * 1e3 / n;
    state.counters["baseline_settled_ms"] = baselineAll.wall * 1e3 / n;
    state.counters["settled_ms_target"] = 1.5;
    state.counters["settled_cpu_ms"] = settled.cpu * 1e3 / n;
    state.counters["baseline_settled_cpu_ms"] = baselineAll.cpu * 1e3 / n;
    state.counters["settled_cpu_ms_target"] = 1.5;
    state.counters["peak_mib"] = peak;
    state.counters["baseline_peak_mib"] = baselinePeak;
    state.counters["peak_mib_target"] = 1.1;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SetRatioTarget(state, 1.5);
}

BENCHMARK(BM_OpenScript)->Name("open_script")->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    const int status = RunListBenchmarks(argc, argv);
    std::filesystem::remove_all(BenchRoot());
    return status;
}
