// Save script: script::WriteSetupScript against a plain writer that makes the
// same existence searches and writes the same bytes through one stdio buffer,
// the two run by turns (bench/paired.h).
//
// Each size gets its own tree of real files and folders, made once: a third
// of the entries are files, a third folders, a third names that do not exist,
// all as absolute paths. Before timing, both writers save once; the two files
// must be byte-identical and one line in three must be in the file form, or
// the size is reported as an error.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/paired.h"
#include "script/file_search.h"
#include "script/script_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr int EntriesPerFolder = 1000;  // keeps every folder of the tree small

fs::path BenchRoot()
{
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "zebrix-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        return fs::path(pattern);
    }();
    return root;
}

// The settings of one size: the window's start values and `count` entries.
struct SaveCase {
    script::SetupSettings settings;
    fs::path scriptFile;
    fs::path baselineFile;
};

SaveCase MakeCase(int count)
{
    const fs::path tree = BenchRoot() / std::to_string(count);
    SaveCase c;
    c.scriptFile = tree / "writer.zbrx";
    c.baselineFile = tree / "baseline.zbrx";
    c.settings.FileEntries.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const fs::path folder = tree / ("part" + std::to_string(i / EntriesPerFolder));
        fs::create_directories(folder);
        const std::string n = std::to_string(i);
        fs::path entry;
        switch (i % 3) {
        case 0:
            entry = folder / ("file" + n + ".dat");
            std::ofstream(entry) << n;
            break;
        case 1:
            entry = folder / ("folder" + n);
            fs::create_directory(entry);
            break;
        default:
            entry = folder / ("missing" + n + ".dat");
            break;
        }
        c.settings.FileEntries.push_back(entry.string());
    }
    return c;
}

// The script of the start values with an empty files list, split after the
// [FILES] header: the fixed text before and after the entries' lines.
struct FixedText {
    std::string head;
    std::string tail;
};

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const FixedText& Fixed()
{
    static const FixedText fixed = [] {
        const fs::path file = BenchRoot() / "empty.zbrx";
        script::WriteSetupScript(file, script::SetupSettings{});
        const std::string text = ReadFile(file);
        constexpr std::string_view header = "[FILES]\r\n";
        const auto split = text.find(header) + header.size();
        return FixedText{text.substr(0, split), text.substr(split)};
    }();
    return fixed;
}

// The plain writer: the same search per entry, the same line forms, one
// large stdio buffer.
void WriteBaseline(const fs::path& fileName, const std::vector<std::string>& entries)
{
    static std::vector<char> buffer(1 << 20);
    std::FILE* out = std::fopen(fileName.c_str(), "wb");
    if (!out)
        std::abort();
    std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());
    const auto put = [out](std::string_view text) { std::fwrite(text.data(), 1, text.size(), out); };
    const FixedText& fixed = Fixed();
    put(fixed.head);
    for (const std::string& entry : entries) {
        const std::string_view e = entry;
        if (script::FileSearchFindsFile(entry)) {
            const auto split = e.find_last_of(script::FileNameDelimiters);
            if (split == std::string_view::npos) {
                put(",0,");
                put(e);
            } else {
                put(e.substr(0, split));
                put(",0,");
                put(e.substr(split + 1));
            }
            put(",,,\r\n");
        } else {
            const auto split = e.find_last_of("\\/");
            put(e);
            put(",1,*.*,,%INSTALLPATH%\\");
            put(split == std::string_view::npos ? e : e.substr(split + 1));
            put("\r\n");
        }
    }
    put(fixed.tail);
    if (std::fclose(out) != 0)
        std::abort();
}

// Made once per size, with what is wrong with it, if anything.
struct PreparedCase {
    SaveCase c;
    const char* fault = nullptr;
};

std::size_t Occurrences(const std::string& text, std::string_view piece)
{
    std::size_t n = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

const PreparedCase& Prepared(int count)
{
    static std::map<int, std::unique_ptr<PreparedCase>> cases;
    auto& slot = cases[count];
    if (!slot) {
        slot = std::make_unique<PreparedCase>();
        slot->c = MakeCase(count);
        script::WriteSetupScript(slot->c.scriptFile, slot->c.settings);
        WriteBaseline(slot->c.baselineFile, slot->c.settings.FileEntries);
        const std::string written = ReadFile(slot->c.scriptFile);
        // One entry in three is a file: the only lines in the file form.
        if (Occurrences(written, ",,,\r\n") != std::size_t(count + 2) / 3)
            slot->fault = "the tree does not give one file in three entries";
        else if (written != ReadFile(slot->c.baselineFile))
            slot->fault = "the baseline's file differs from the writer's";
    }
    return *slot;
}

void BM_Save(benchmark::State& state)
{
    const PreparedCase& p = Prepared(int(state.range(0)));
    if (p.fault) {
        state.SkipWithError(p.fault);
        return;
    }
    RunPaired(
        state, [&] { return TimeOf([&] { script::WriteSetupScript(p.c.scriptFile, p.c.settings); }); },
        [&] { return TimeOf([&] { WriteBaseline(p.c.baselineFile, p.c.settings.FileEntries); }); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SetRatioTarget(state, 1.25);
}

// Growth: a save of 100,000 entries by turns with one of 10,000; the ratio
// is what ten times the entries cost. Argument 1 runs the plain writer the
// same way, for its own growth beside ours (no target).
void BM_SaveGrowth(benchmark::State& state)
{
    const PreparedCase& small = Prepared(10000);
    const PreparedCase& large = Prepared(100000);
    if (small.fault || large.fault) {
        state.SkipWithError(small.fault ? small.fault : large.fault);
        return;
    }
    const bool plain = state.range(0) == 1;
    const auto save = [plain](const PreparedCase& p) {
        return TimeOf([&] {
            if (plain)
                WriteBaseline(p.c.baselineFile, p.c.settings.FileEntries);
            else
                script::WriteSetupScript(p.c.scriptFile, p.c.settings);
        });
    };
    RunPaired(state, [&] { return save(large); }, [&] { return save(small); });
    if (!plain)
        SetRatioTarget(state, 11);
}

BENCHMARK(BM_Save)->Name("save")->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGrowth)->Name("save_growth_10000_to_100000")->ArgName("plain")->Arg(0)->Arg(1)
    ->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(BenchRoot(), ignored);
    return 0;
}
