// Opening a saved script of 100,000 files-list entries in the window
// (TForm1::OpenScriptFile: read, every control set, the four lists filled),
// against QListWidget::addItems of the same entries into a plain list with
// ListBox1's settings, the baseline of "Add files", the two run by turns.
// Both lists are emptied before their turn, untimed, and each timed step ends
// with the list laid out and painted. The entries name nothing on disk; the
// check that marks them runs on its own thread after the command, and is
// waited for untimed.
#include <QMessageBox>
#include <QStringList>

#include <filesystem>

#include "bench/bench_window.h"
#include "script/script_writer.h"
#include "ui/dialog_seam.h"
#include "ui/text_conversion.h"

namespace {

void BM_OpenScript(benchmark::State& state)
{
    MakeWindows();
    // A script opened whole tells the user nothing: any box is a fault here.
    bool told = false;
    DialogSeam::messageBox = [&](QMessageBox&) {
        told = true;
        return int(QMessageBox::Ok);
    };
    const QStringList entries = WindowsEntries(int(state.range(0)));
    const std::filesystem::path folder = NewBenchFolder("bench-open");
    const std::filesystem::path script = folder / "setup.zbrx";
    Empty(form->ListBox1);  // a former run of the benchmark filled it
    script::SetupSettings settings = form->ReadSettings();
    for (const QString& entry : entries)
        settings.FileEntries.push_back(ToScriptText(entry));
    script::WriteSetupScript(script, settings);
    const QString fileName = QString::fromStdString(script.string());

    bool opened = true;
    RunAgainstAddItems(state, entries, [&] { opened = form->OpenScriptFile(fileName) && opened; });
    DialogSeam::messageBox = nullptr;
    std::filesystem::remove_all(folder);
    if (!opened || told)
        state.SkipWithError("the script did not open without a word");
    else if (form->ListBox1->count() != entries.size() || form->ListBox1->item(0)->text() != entries.first()
             || form->ListBox1->item(int(entries.size()) - 1)->text() != entries.last())
        state.SkipWithError("the files list did not show the script's entries");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SetRatioTarget(state, 1.5);
}

BENCHMARK(BM_OpenScript)->Name("open_script")->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunListBenchmarks(argc, argv);
}
