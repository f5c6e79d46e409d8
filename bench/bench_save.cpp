// Save script: script::WriteSetupScript against the least work that writes
// the same bytes, the two run by turns (bench/paired.h). The baseline lists
// each folder of the tree once (opendir, readdir to the end, each name kept
// with its type), answers every entry of that folder from the listing and
// writes through one stdio buffer; it knows the tree: entries of one folder
// stand together, there are no links, and every pattern is a literal start
// and a star.
//
// Each size gets its own tree of real files and folders, made once, 1,000
// entries to a folder: 60 % of the entries are files, 15 % folders, 24 %
// names that do not exist and 1 % patterns (a name's start and a star) that
// match a file, a folder or nothing, all as absolute paths. Before timing,
// both writers save once; the two files must be byte-identical and the
// lines in the file form as many as the files, or the size is reported as an
// error.
//
// save_wildcards: 100 pattern entries in one folder of 100,000 files against
// one plain listing of that folder (opendir and readdir to the end).
// save_many_patterns: 10,000 pattern entries of seven shapes in one folder
// of 300,000 files, the same way.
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
#include <unordered_map>
#include <vector>

#include "bench/entry_tree.h"
#include "bench/paired.h"
#include "script/script_writer.h"

namespace fs = std::filesystem;

namespace {

fs::path BenchRoot()
{
    static const fs::path root = NewBenchFolder("zebrix-save");
    return root;
}

using entry_tree::Kind;
using entry_tree::KindOf;
using entry_tree::MakeFile;
using entry_tree::MakeFolder;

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
    c.settings.FileEntries = MakeEntryTree(tree, count);
    c.scriptFile = tree / "writer.zbrx";
    c.baselineFile = tree / "baseline.zbrx";
    return c;
}

// The number of entries that are written in the file form.
std::size_t FileLines(int count)
{
    std::size_t files = 0;
    for (int i = 0; i < count; ++i)
        files += KindOf(i) == Kind::File
                 || (KindOf(i) == Kind::Pattern && entry_tree::PatternFindsOf(i) == entry_tree::PatternFinds::File);
    return files;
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

// The baseline's existence tests: each folder listed once, when its first
// entry comes, every name kept with its type.
class FolderOnce {
public:
    bool FindsFile(const std::string& entry)
    {
        const auto slash = entry.rfind('/');
        const std::string_view folder = std::string_view(entry).substr(0, slash + 1);
        const std::string_view name = std::string_view(entry).substr(slash + 1);
        if (folder != folder_)
            List(folder);
        const auto star = name.find('*');
        if (star == std::string_view::npos) {
            const auto at = types_.find(name);
            return at != types_.end() && at->second != DT_DIR;
        }
        // The least name that starts with the pattern's start.
        const std::string_view start = name.substr(0, star);
        const std::string* least = nullptr;
        for (const auto& [listed, type] : types_)
            if (listed.starts_with(start) && (!least || listed < *least))
                least = &listed;
        return least && types_.at(*least) != DT_DIR;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    void List(std::string_view folder)
    {
        folder_ = folder;
        types_.clear();
        DIR* listing = ::opendir(folder_.c_str());
        if (!listing)
            return;
        while (const dirent* e = ::readdir(listing)) {
            const std::string_view name = e->d_name;
            if (name != "." && name != "..")
                types_.emplace(name, e->d_type);
        }
        ::closedir(listing);
    }

    std::string folder_;
    std::unordered_map<std::string, unsigned char, Hash, std::equal_to<>> types_;
};

// The plain writer: the baseline's tests, the same line forms, one large
// stdio buffer. Like a save over an existing script, it writes beside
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
    FolderOnce search;
    for (const std::string& entry : entries) {
        const std::string_view e = entry;
        if (search.FindsFile(entry)) {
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
        // The files are the only lines in the file form.
        if (Occurrences(written, ",,,\r\n") != FileLines(count))
            slot->fault = "the tree does not give the files it should";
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
    SetRatioTarget(state, 1.2);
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

// `count` patterns of `shapes` shapes (four or seven), by turns, each with a
// number below 10,000 in it; the folder holds file0.dat, file1.dat and so
// on. The shapes: a literal start ("file123*"), a literal end ("*123.dat"),
// a question mark inside ("file123?.dat"), a literal end that no name has
// ("*.d123"), a part inside ("*123*"), a one-byte start and a part inside
// ("f*123*.dat"), and wildcards alone ("*???*", up to 49 question marks).
std::vector<std::string> Patterns(const fs::path& folder, int count, int shapes)
{
    std::vector<std::string> entries;
    for (int k = 0; k < count; ++k) {
        const std::string j = std::to_string((k * 7919 + 13) % 10000);
        std::string name;
        switch (k % shapes) {
        case 0: name = "file" + j + "*"; break;
        case 1: name = "*" + j + ".dat"; break;
        case 2: name = "file" + j + "?.dat"; break;
        case 3: name = "*.d" + j; break;
        case 4: name = "*" + j + "*"; break;
        case 5: name = "f*" + j + "*.dat"; break;
        default: name = "*" + std::string(std::size_t(k / shapes % 50), '?') + "*"; break;
        }
        entries.push_back((folder / name).string());
    }
    return entries;
}

// How many of Patterns(folder, count, shapes) find a file among at least
// 100,000: all but those of the fourth shape and the wildcards alone that ask
// for more bytes than the longest name has.
std::size_t PatternsThatFindAFile(int count, int shapes, std::size_t longestName)
{
    std::size_t found = 0;
    for (int k = 0; k < count; ++k)
        found += k % shapes == 3 ? 0 : k % shapes == 6 ? std::size_t(k / shapes % 50) <= longestName : 1;
    return found;
}

struct WildcardCase {
    script::SetupSettings settings;
    fs::path folder;
    fs::path scriptFile;
    const char* fault = nullptr;
};

const WildcardCase& PreparedWildcards(int files, int patterns, int shapes)
{
    static std::map<std::pair<int, int>, std::unique_ptr<WildcardCase>> cases;
    auto& slot = cases[{files, patterns}];
    if (!slot) {
        slot = std::make_unique<WildcardCase>();
        const fs::path tree = BenchRoot() / ("wildcards" + std::to_string(files) + "-" + std::to_string(patterns));
        slot->folder = tree / "many";
        slot->scriptFile = tree / "writer.zbrx";
        MakeFolder(tree);
        MakeFolder(slot->folder);
        for (int i = 0; i < files; ++i)
            MakeFile(slot->folder / ("file" + std::to_string(i) + ".dat"), "");
        slot->settings.FileEntries = Patterns(slot->folder, patterns, shapes);
        script::WriteSetupScript(slot->scriptFile, slot->settings);
        const std::size_t longest = ("file" + std::to_string(files - 1) + ".dat").size();
        if (Occurrences(ReadFile(slot->scriptFile), ",,,\r\n") != PatternsThatFindAFile(patterns, shapes, longest))
            slot->fault = "the patterns did not find the files they should";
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

// The argument: the files in the folder.
void BM_SaveWildcards(benchmark::State& state, int patterns, int shapes, double target)
{
    const WildcardCase& w = PreparedWildcards(int(state.range(0)), patterns, shapes);
    if (w.fault) {
        state.SkipWithError(w.fault);
        return;
    }
    std::size_t listed = 0;
    RunPaired(
        state, [&] { return TimeOf([&] { script::WriteSetupScript(w.scriptFile, w.settings); }); },
        [&] { return TimeOf([&] { listed += ListFolder(w.folder); }); });
    benchmark::DoNotOptimize(listed);
    SetRatioTarget(state, target);
}

BENCHMARK_CAPTURE(BM_SaveWildcards, few, 100, 4, 1.5)->Name("save_wildcards")->Arg(100000)->UseManualTime()
    ->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveWildcards, many, 10000, 7, 2.0)->Name("save_many_patterns")->Arg(300000)
    ->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGrowth)->Name("save_growth_10000_to_100000")->ArgName("plain")->Arg(0)->Arg(1)
    ->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksThenRemove(argc, argv, BenchRoot);
}
