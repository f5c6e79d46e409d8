// Reading a script back: script::ReadSetupScript against script::WriteSetupScript
// writing the same script, the two run by turns (bench/paired.h). The target:
// reading costs at most 1.5 x writing.
//
// Each size gets its own tree of real files and folders, made once: a third
// of the files-list entries are files, a third folders, a third names that do
// not exist, all as absolute paths, so that the writer meets both [FILES]
// forms. Before timing, the script is written and read once; the size is
// reported as an error unless reading gives the settings back with no line
// left over.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/entry_tree.h"
#include "bench/paired.h"
#include "script/script_reader.h"
#include "script/script_writer.h"

namespace fs = std::filesystem;

namespace {

fs::path BenchRoot()
{
    static const fs::path root = NewBenchFolder("zebrix-read");
    return root;
}

struct ReadCase {
    script::SetupSettings settings;
    fs::path readFile;   // written once, read in every iteration
    fs::path writeFile;  // written in every iteration
    const char* fault = nullptr;
};

const ReadCase& Prepared(int count)
{
    static std::map<int, std::unique_ptr<ReadCase>> cases;
    auto& slot = cases[count];
    if (slot)
        return *slot;
    slot = std::make_unique<ReadCase>();
    ReadCase& c = *slot;
    const fs::path tree = BenchRoot() / std::to_string(count);
    c.readFile = tree / "read.zbrx";
    c.writeFile = tree / "write.zbrx";
    c.settings.FileEntries = MakeEntryTree(tree, count);
    script::WriteSetupScript(c.readFile, c.settings);
    const script::ReadScriptResult back = script::ReadSetupScript(c.readFile);
    if (!back.UnkeptLines.empty())
        c.fault = "reading left lines over";
    else if (!(back.Settings == c.settings))
        c.fault = "reading did not give the settings back";
    return c;
}

void BM_Read(benchmark::State& state)
{
    const ReadCase& c = Prepared(int(state.range(0)));
    if (c.fault) {
        state.SkipWithError(c.fault);
        return;
    }
    std::size_t entries = 0;
    RunPaired(
        state,
        [&] {
            return TimeOf([&] {
                const script::ReadScriptResult result = script::ReadSetupScript(c.readFile);
                entries = result.Settings.FileEntries.size();
                benchmark::DoNotOptimize(entries);
            });
        },
        [&] { return TimeOf([&] { script::WriteSetupScript(c.writeFile, c.settings); }); });
    if (entries != c.settings.FileEntries.size())
        state.SkipWithError("a read lost entries");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SetRatioTarget(state, 1.5);
}

BENCHMARK(BM_Read)->Name("read")->Arg(10000)->Arg(100000)->UseManualTime()->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksThenRemove(argc, argv, BenchRoot);
}
