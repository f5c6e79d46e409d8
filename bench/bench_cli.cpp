// zebrix-script against the library call it makes, the two run by turns
// (bench/paired.h). The target: the whole program, started as a process,
// costs at most 1.3 x the library call alone.
//
//   cli_new/N:  `zebrix-script new OUT @changes`, the response file holding
//               N `--add FileEntries=...` changes, against
//               script::WriteSetupScript of the same settings.
//   cli_edit/N: `zebrix-script edit IN -o OUT` of a script with N entries,
//               against script::ReadSetupScript and script::WriteSetupScript.
//
// The files-list entries are real: a third files, a third folders, a third
// names that do not exist, all absolute paths, made once per size. Before
// timing, both sides run once and must write byte-identical scripts, or the
// size is reported as an error. The program's CPU time is that of the waited
// child (RUSAGE_CHILDREN), the library's that of the benchmark thread.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/entry_tree.h"
#include "bench/paired.h"
#include "script/script_reader.h"
#include "script/script_writer.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr double Target = 1.3;

fs::path BenchRoot()
{
    static const fs::path root = NewBenchFolder("zebrix-cli");
    return root;
}

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Runs the program to its end; false unless it exits with 0.
bool Run(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(ZEBRIX_SCRIPT_PROGRAM));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, ZEBRIX_SCRIPT_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The program's run, timed: wall-clock, and the CPU time of the child.
Timed TimeProgram(const std::vector<std::string>& arguments, bool& failed)
{
    const double cpu = ChildrenCpuSeconds();
    const Timed wall = TimeOf([&] { failed |= !Run(arguments); });
    return {wall.wall, ChildrenCpuSeconds() - cpu};
}

// "@FILE": the program reads its arguments from FILE.
std::string AtFile(const fs::path& file)
{
    std::string argument = "@";
    argument += file.string();
    return argument;
}

struct CliCase {
    script::SetupSettings settings;  // the defaults and the entries
    fs::path changes;                // the response file of `new`
    fs::path script;                 // the script `edit` reads
    fs::path programOut;
    fs::path libraryOut;
    const char* fault = nullptr;
};

const CliCase& Prepared(int count)
{
    static std::map<int, std::unique_ptr<CliCase>> cases;
    auto& slot = cases[count];
    if (slot)
        return *slot;
    slot = std::make_unique<CliCase>();
    CliCase& c = *slot;
    const fs::path tree = BenchRoot() / std::to_string(count);
    c.changes = tree / "changes.txt";
    c.script = tree / "in.zbrx";
    c.programOut = tree / "program.zbrx";
    c.libraryOut = tree / "library.zbrx";
    c.settings.FileEntries = MakeEntryTree(tree, count);
    {
        std::ofstream changes(c.changes, std::ios::binary);
        for (const std::string& entry : c.settings.FileEntries)
            changes << "--add\nFileEntries=" << entry << '\n';
    }
    script::WriteSetupScript(c.script, c.settings);

    script::WriteSetupScript(c.libraryOut, c.settings);
    if (!Run({"new", c.programOut.string(), AtFile(c.changes)}))
        c.fault = "zebrix-script new failed";
    else if (ReadAll(c.programOut) != ReadAll(c.libraryOut))
        c.fault = "zebrix-script new wrote another script than the library";
    else if (!Run({"edit", c.script.string(), "-o", c.programOut.string()}))
        c.fault = "zebrix-script edit failed";
    else if (ReadAll(c.programOut) != ReadAll(c.script))
        c.fault = "zebrix-script edit changed the script";
    return c;
}

void BM_New(benchmark::State& state)
{
    const CliCase& c = Prepared(int(state.range(0)));
    if (c.fault) {
        state.SkipWithError(c.fault);
        return;
    }
    bool failed = false;
    const std::vector<std::string> arguments = {"new", c.programOut.string(), AtFile(c.changes)};
    RunPaired(
        state, [&] { return TimeProgram(arguments, failed); },
        [&] { return TimeOf([&] { script::WriteSetupScript(c.libraryOut, c.settings); }); });
    if (failed)
        state.SkipWithError("zebrix-script new failed during the timing");
    SetRatioTarget(state, Target);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Edit(benchmark::State& state)
{
    const CliCase& c = Prepared(int(state.range(0)));
    if (c.fault) {
        state.SkipWithError(c.fault);
        return;
    }
    bool failed = false;
    const std::vector<std::string> arguments = {"edit", c.script.string(), "-o", c.programOut.string()};
    RunPaired(
        state, [&] { return TimeProgram(arguments, failed); },
        [&] {
            return TimeOf([&] {
                const script::ReadScriptResult read = script::ReadSetupScript(c.script);
                script::WriteSetupScript(c.libraryOut, read.Settings);
            });
        });
    if (failed)
        state.SkipWithError("zebrix-script edit failed during the timing");
    SetRatioTarget(state, Target);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_New)->Name("cli_new")->Arg(10000)->Arg(100000)->UseManualTime()->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Edit)->Name("cli_edit")->Arg(10000)->Arg(100000)->UseManualTime()->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksThenRemove(argc, argv, BenchRoot);
}
