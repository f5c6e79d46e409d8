// Save script: script::WriteSetupScript against the least work that writes
// the same bytes, the two run by turns (bench/paired.h). The baseline makes
// one status call for each entry without wildcards, one read of the folder
// for each entry with them, and writes through one stdio buffer.
//
// Each size gets its own tree of real files and folders, made once: a third
// of the entries are files, a third folders, a third names that do not exist,
// all as absolute paths; in each folder of the tree one entry is a pattern
// (its name with a star for the rest) for a file, a folder or nothing. Before
// timing, both writers save once; the two files must be byte-identical and
// one line in three must be in the file form, or the size is reported as an
// error.
//
// save_wildcards: 100 pattern entries in one folder of 100,000 files against
// one plain listing of that folder (opendir and readdir to the end).
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
#include "script/script_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr int EntriesPerFolder = 1000;  // keeps every folder of the tree small

fs::path BenchRoot()
{
    static const fs::path root = NewBenchFolder("zebrix-save");
    return root;
}

void MakeFolder(const fs::path& folder)
{
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
        std::perror(folder.c_str());
        std::exit(1);
    }
}

void MakeFile(const fs::path& file, std::string_view bytes)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::close(fd) != 0) {
        std::perror(file.c_str());
        std::exit(1);
    }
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
    MakeFolder(tree);
    SaveCase c;
    c.scriptFile = tree / "writer.zbrx";
    c.baselineFile = tree / "baseline.zbrx";
    c.settings.FileEntries.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int part = i / EntriesPerFolder;
        const fs::path folder = tree / ("part" + std::to_string(part));
        if (i % EntriesPerFolder == 0)
            MakeFolder(folder);
        const std::string n = std::to_string(i);
        // One pattern per folder; its kind changes from folder to folder.
        const bool pattern = i % EntriesPerFolder == EntriesPerFolder / 2 + (part + 1) % 3;
        std::string entry;
        switch (i % 3) {
        case 0:
            MakeFile(folder / ("file" + n + ".dat"), n);
            entry = (folder / ("file" + n)).string() + (pattern ? "*" : ".dat");
            break;
        case 1:
            MakeFolder(folder / ("folder" + n));
            entry = (folder / ("folder" + n)).string() + (pattern ? "*" : "");
            break;
        default:
            entry = (folder / ("missing" + n)).string() + (pattern ? "*" : ".dat");
            break;
        }
        c.settings.FileEntries.push_back(std::move(entry));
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

// The baseline's existence test. Without a wildcard: one status call (the
// tree holds no links). With one: one read of the folder; the tree's patterns
// are a literal start and a star at the end, so a name matches when it
// starts with that text; the least such name decides.
bool BaselineFindsFile(const std::string& entry)
{
    const auto slash = entry.rfind('/');
    const std::string_view name = std::string_view(entry).substr(slash + 1);
    const auto star = name.find('*');
    if (star == std::string_view::npos) {
        struct stat info {};
        return ::stat(entry.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
    }
    const std::string_view start = name.substr(0, star);
    DIR* folder = ::opendir(entry.substr(0, slash + 1).c_str());
    if (!folder)
        return false;
    std::string first;
    unsigned char type = DT_UNKNOWN;
    bool any = false;
    while (const dirent* e = ::readdir(folder)) {
        const std::string_view candidate = e->d_name;
        if (candidate.starts_with(start) && (!any || candidate < first) && candidate != "." && candidate != "..") {
            first = candidate;
            type = e->d_type;
            any = true;
        }
    }
    bool isFile = any && type != DT_DIR;
    if (any && type == DT_UNKNOWN) {
        struct stat info {};
        isFile = ::fstatat(::dirfd(folder), first.c_str(), &info, 0) == 0 && !S_ISDIR(info.st_mode);
    }
    ::closedir(folder);
    return isFile;
}

// The plain writer: the baseline's test per entry, the same line forms, one
// large stdio buffer. Like a save over an existing script, it writes beside
// the file, makes the bytes durable and renames them into place: the least
// work that replaces a script without risking the former one.
void WriteBaseline(const fs::path& fileName, const std::vector<std::string>& entries)
{
    static std::vector<char> buffer(1 << 20);
    const fs::path staging = fs::path(fileName).concat(".staging");
    std::FILE* out = std::fopen(staging.c_str(), "wb");
    if (!out)
        std::abort();
    std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());
    const auto put = [out](std::string_view text) { std::fwrite(text.data(), 1, text.size(), out); };
    const FixedText& fixed = Fixed();
    put(fixed.head);
    for (const std::string& entry : entries) {
        const std::string_view e = entry;
        if (BaselineFindsFile(entry)) {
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
    if (std::fflush(out) != 0 || ::fsync(::fileno(out)) != 0 || std::fclose(out) != 0)
        std::abort();
    if (std::rename(staging.c_str(), fileName.c_str()) != 0)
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
    SetRatioTarget(state, 1.1);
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

BENCHMARK(BM_Save)->Name("save")->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()
    ->MinTime(1.0)->Unit(benchmark::kMillisecond);

// ---- Many patterns in one large folder. ----

constexpr int PatternEntries = 100;

// 100 patterns of four shapes, 25 each: a literal start ("file123*"), a
// literal end ("*123.dat"), a question mark inside ("file123?.dat") and a
// literal end that no name has ("*.d123"). The first three find a file.
std::vector<std::string> Patterns(const fs::path& folder)
{
    std::vector<std::string> entries;
    for (int k = 0; k < PatternEntries; ++k) {
        const std::string j = std::to_string((k * 7919 + 13) % 10000);
        const std::string name = k % 4 == 0 ? "file" + j + "*"
                                 : k % 4 == 1 ? "*" + j + ".dat"
                                 : k % 4 == 2 ? "file" + j + "?.dat"
                                              : "*.d" + j;
        entries.push_back((folder / name).string());
    }
    return entries;
}

struct WildcardCase {
    script::SetupSettings settings;
    fs::path folder;
    fs::path scriptFile;
    const char* fault = nullptr;
};

const WildcardCase& PreparedWildcards(int files)
{
    static std::map<int, std::unique_ptr<WildcardCase>> cases;
    auto& slot = cases[files];
    if (!slot) {
        slot = std::make_unique<WildcardCase>();
        const fs::path tree = BenchRoot() / ("wildcards" + std::to_string(files));
        slot->folder = tree / "many";
        slot->scriptFile = tree / "writer.zbrx";
        MakeFolder(tree);
        MakeFolder(slot->folder);
        for (int i = 0; i < files; ++i)
            MakeFile(slot->folder / ("file" + std::to_string(i) + ".dat"), "");
        slot->settings.FileEntries = Patterns(slot->folder);
        script::WriteSetupScript(slot->scriptFile, slot->settings);
        if (Occurrences(ReadFile(slot->scriptFile), ",,,\r\n") != std::size_t(PatternEntries) * 3 / 4)
            slot->fault = "three patterns in four should find a file";
    }
    return *slot;
}

// One listing of the folder: every name read, nothing kept.
std::size_t ListFolder(const fs::path& folder)
{
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        std::abort();
    std::size_t bytes = 0;
    while (const dirent* e = ::readdir(listing))
        bytes += std::char_traits<char>::length(e->d_name);
    ::closedir(listing);
    return bytes;
}

void BM_SaveWildcards(benchmark::State& state)
{
    const WildcardCase& w = PreparedWildcards(int(state.range(0)));
    if (w.fault) {
        state.SkipWithError(w.fault);
        return;
    }
    std::size_t listed = 0;
    RunPaired(
        state, [&] { return TimeOf([&] { script::WriteSetupScript(w.scriptFile, w.settings); }); },
        [&] { return TimeOf([&] { listed += ListFolder(w.folder); }); });
    benchmark::DoNotOptimize(listed);
    SetRatioTarget(state, 1.5);
}

BENCHMARK(BM_SaveWildcards)->Name("save_wildcards")->Arg(100000)->UseManualTime()->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGrowth)->Name("save_growth_10000_to_100000")->ArgName("plain")->Arg(0)->Arg(1)
    ->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksThenRemove(argc, argv, BenchRoot);
}
