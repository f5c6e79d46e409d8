// Checking a script and comparing two, against reading them
// (script::ReadSetupScript), the two run by turns (bench/paired.h). The
// target: each costs at most 1.5 x the reading.
//
// check/100000: reading a script of 100,000 files-list entries, finding its
// problems and placing them on the file's lines (cli::ProblemsInFile, which
// calls script::FindProblems), as the command does: the bytes read once
// (script::ReadScriptBytes), then parsed; against reading it. The entries are
// those of the read benchmark (bench/entry_tree.h): files, folders, names
// that do not exist and patterns; each that names nothing is a problem.
//
// diff/100000: reading two scripts of 100,000 entries and comparing them
// (script::CompareSettings); against reading both. The newer one has every
// 100th entry removed, 1,000 new ones spread through the list, another
// version, and its commands after install in the reverse order.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "bench/entry_tree.h"
#include "bench/paired.h"
#include "cli/problems_in_file.h"
#include "script/problems.h"
#include "script/script_file_reading.h"
#include "script/script_reader.h"
#include "script/script_writer.h"
#include "script/settings_diff.h"

namespace fs = std::filesystem;

namespace {

fs::path BenchRoot()
{
    static const fs::path root = NewBenchFolder("zebrix-check-diff");
    return root;
}

struct Scripts {
    fs::path older;
    fs::path newer;
    std::size_t problems = 0;  // that check finds in `older`
    std::size_t changes = 0;   // that diff finds
};

const Scripts& Prepared(int count)
{
    static std::map<int, std::unique_ptr<Scripts>> cases;
    auto& slot = cases[count];
    if (slot)
        return *slot;
    slot = std::make_unique<Scripts>();
    Scripts& c = *slot;
    const fs::path tree = BenchRoot() / std::to_string(count);
    script::SetupSettings older;
    older.FileEntries = MakeEntryTree(tree, count);
    older.ExecuteEntries = {"open,%SHORTCUTSFOLDER%", "<System>\\a.exe", "<System>\\b.exe"};
    script::SetupSettings newer = older;
    newer.ProductVersion = "1.1";
    newer.FileEntries.clear();
    for (std::size_t i = 0; i < older.FileEntries.size(); ++i) {
        if (i % 100 == 50)
            newer.FileEntries.push_back((tree / ("added" + std::to_string(i))).string());
        if (i % 100 != 0)
            newer.FileEntries.push_back(older.FileEntries[i]);
    }
    std::reverse(newer.ExecuteEntries.begin(), newer.ExecuteEntries.end());
    c.older = tree / "old.zbrx";
    c.newer = tree / "new.zbrx";
    script::WriteSetupScript(c.older, older);
    script::WriteSetupScript(c.newer, newer);
    return c;
}

// What `zebrix-script check` does but print: the number of problems.
std::size_t Check(const fs::path& file)
{
    const std::string bytes = script::ReadScriptBytes(file);
    const script::ReadScriptResult script = script::ParseSetupScript(bytes);
    const std::vector<cli::ReportedProblem> problems = cli::ProblemsInFile(bytes, script);
    benchmark::DoNotOptimize(problems.data());
    return problems.size();
}

// What `zebrix-script diff` does but print: the number of changes.
std::size_t Diff(const fs::path& older, const fs::path& newer)
{
    const script::ReadScriptResult a = script::ReadSetupScript(older);
    const script::ReadScriptResult b = script::ReadSetupScript(newer);
    const script::SettingsDiff diff = script::CompareSettings(a.Settings, b.Settings);
    return diff.Settings.size() + diff.Entries.size();
}

void BM_Check(benchmark::State& state)
{
    const Scripts& c = Prepared(int(state.range(0)));
    std::size_t problems = 0;
    RunPaired(
        state, [&] { return TimeOf([&] { problems = Check(c.older); }); },
        [&] {
            return TimeOf([&] { benchmark::DoNotOptimize(script::ReadSetupScript(c.older).Settings.FileEntries.size()); });
        });
    std::size_t namingNothing = 0;
    for (int i = 0; i < int(state.range(0)); ++i)
        namingNothing += entry_tree::NamesNothing(i);
    if (problems != namingNothing)
        state.SkipWithError("check did not find the entries that name nothing");
    state.counters["problems"] = double(problems);
    SetRatioTarget(state, 1.5);
}

void BM_Diff(benchmark::State& state)
{
    const Scripts& c = Prepared(int(state.range(0)));
    std::size_t changes = 0;
    RunPaired(
        state, [&] { return TimeOf([&] { changes = Diff(c.older, c.newer); }); },
        [&] {
            return TimeOf([&] {
                benchmark::DoNotOptimize(script::ReadSetupScript(c.older).Settings.FileEntries.size());
                benchmark::DoNotOptimize(script::ReadSetupScript(c.newer).Settings.FileEntries.size());
            });
        });
    // The version, 1,000 entries removed and 1,000 added, and two of the
    // three commands moved.
    const std::size_t expected = 1 + std::size_t(state.range(0) / 100) * 2 + 2;
    if (changes != expected)
        state.SkipWithError("diff did not find the changes made");
    state.counters["changes"] = double(changes);
    SetRatioTarget(state, 1.5);
}

BENCHMARK(BM_Check)->Name("check")->Arg(100000)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Diff)->Name("diff")->Arg(100000)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksThenRemove(argc, argv, BenchRoot);
}
