// Reading a script back: script::ReadSetupScript, and ReadSetupScriptViews
// (the entries left in the script's bytes), against the least work that
// sees every line of it, the two run by turns (bench/paired.h): one read of
// the whole file into memory and a split at its line ends, each line kept as
// a view into what was read. The target: reading costs at most 1.5 x that.
//
// Each size gets its own tree of real files and folders, made once
// (bench/entry_tree.h). Before timing, the script is written and read once;
// the size is reported as an error unless reading gives the settings back
// with no line left over and the baseline finds as many lines.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    fs::path readFile;  // written once, read in every iteration
    std::size_t lines = 0;
    const char* fault = nullptr;
};

// The baseline: the whole file in one read (its size from fstat), then its
// lines as views, split at LF with a CR before it dropped. Returns how many.
std::size_t ReadAndSplit(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        std::abort();
    std::string bytes(std::size_t(info.st_size), '\0');
    if (::read(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::close(fd) != 0)
        std::abort();
    std::vector<std::string_view> lines;
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at < end) {
        const char* lf = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)));
        const char* stop = lf ? lf : end;
        const char* lineEnd = stop > at && stop[-1] == '\r' ? stop - 1 : stop;
        lines.emplace_back(at, std::size_t(lineEnd - at));
        at = lf ? lf + 1 : end;
    }
    benchmark::DoNotOptimize(lines.data());
    return lines.size();
}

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
    c.settings.FileEntries = MakeEntryTree(tree, count);
    script::WriteSetupScript(c.readFile, c.settings);
    const script::ReadScriptResult back = script::ReadSetupScript(c.readFile);
    if (!back.UnkeptLines.empty())
        c.fault = "reading left lines over";
    else if (!(back.Settings == c.settings))
        c.fault = "reading did not give the settings back";
    c.lines = ReadAndSplit(c.readFile);
    if (c.lines < c.settings.FileEntries.size())
        c.fault = "the baseline found fewer lines than entries";
    return c;
}

// Runs `read` (a whole read of the script, returning how many files-list
// entries it gave) by turns with the baseline.
template <class Read>
void ReadAgainstBaseline(benchmark::State& state, Read read)
{
    const ReadCase& c = Prepared(int(state.range(0)));
    if (c.fault) {
        state.SkipWithError(c.fault);
        return;
    }
    std::size_t entries = 0;
    std::size_t lines = 0;
    RunPaired(
        state,
        [&] {
            return TimeOf([&] {
                entries = read(c.readFile);
                benchmark::DoNotOptimize(entries);
            });
        },
        [&] { return TimeOf([&] { lines = ReadAndSplit(c.readFile); }); });
    if (entries != c.settings.FileEntries.size())
        state.SkipWithError("a read lost entries");
    else if (lines != c.lines)
        state.SkipWithError("the baseline lost lines");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SetRatioTarget(state, 1.5);
}

// The settings with a text of their own for every entry, as the command
// line reads them.
void BM_Read(benchmark::State& state)
{
    ReadAgainstBaseline(state, [](const fs::path& file) {
        return script::ReadSetupScript(file).Settings.FileEntries.size();
    });
}

// The entries left in the script's bytes, as the window opens a script.
void BM_ReadViews(benchmark::State& state)
{
    ReadAgainstBaseline(state, [](const fs::path& file) {
        return script::ReadSetupScriptViews(file).Entries(&script::SetupSettings::FileEntries).size();
    });
}

BENCHMARK(BM_Read)->Name("read")->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadViews)->Name("read_views")->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksThenRemove(argc, argv, BenchRoot);
}
