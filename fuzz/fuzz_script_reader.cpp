// libFuzzer target: the script reader. Each input is used twice.
//
// As a script: ParseSetupScript either refuses it with a ScriptFormatError
// that names a line of the input, or returns settings and unkept lines that
// are lines of the input, in order, with their numbers. Settings read from
// any script save and read back to the same settings, and save again to the
// same bytes.
//
// As random settings (through FuzzedDataProvider): texts without CR, LF or
// NUL; write, read, write gives the same bytes and read gives the settings
// back, with no unkept line.
//
// Where [FILES] entries are in the file form and among the entries the reader
// documents as not coming back exactly, only lines of [FILES] may differ and
// the settings are not compared; likewise the settings (not the bytes) of a
// list holding an empty entry followed by the header that ends the list.
//
// The writer asks the file system about each [FILES] entry, so the target
// works in a fresh folder of its own (under $TMPDIR, else /tmp, removed on a
// normal exit) holding "tree/sub/file.txt" and the folder "tree/folder".
// Entries with a slash and a wildcard could walk the whole file system: the
// saving part is skipped for them. Relative paths on the command line are
// made absolute first; crash files land in the folder the run was started
// from unless -artifact_prefix says otherwise.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <limits.h>
#include <unistd.h>

#include "fuzz/fuzz_work_folder.h"
#include "script/file_names.h"
#include "script/file_search.h"
#include "script/script_reader.h"
#include "script/script_writer.h"
#include "script/settings_table.h"
#include "tests/round_trip_rules.h"

namespace {

constexpr std::size_t MaxInputSize = 16 * 1024;
constexpr auto npos = std::string_view::npos;

[[noreturn]] void Broken(const char* condition, int line)
{
    std::fprintf(stderr, "fuzz_script_reader.cpp:%d: broken: %s\n", line, condition);
    __builtin_trap();
}

#define CHECK(condition)                  \
    do {                                  \
        if (!(condition))                 \
            Broken(#condition, __LINE__); \
    } while (false)

// ---- What may not come back exactly: tests/round_trip_rules.h; and what is
// not saved here. ----

bool SafeToSave(const script::SetupSettings& s)
{
    for (const auto& entry : s.FileEntries)
        if (entry.find('/') != npos && entry.find_first_of("*?[") != npos)
            return false;
    return true;
}

// ---- Saving and comparing. ----

std::string Save(const script::SetupSettings& settings, const char* name)
{
    script::WriteSetupScript(name, settings);
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string_view> CrLfLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = text.find("\r\n", start);
        CHECK(end != npos);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Both saved from settings that differ at most in [FILES] entries.
void CheckOnlyFilesDiffer(std::string_view a, std::string_view b)
{
    const auto x = CrLfLines(a);
    const auto y = CrLfLines(b);
    CHECK(x.size() == y.size());
    std::size_t files = 0;
    while (x[files] != "[FILES]")
        ++files;
    std::size_t build = files;
    while (x[build] != "[BUILD]")
        ++build;
    for (std::size_t i = 0; i < x.size(); ++i)
        CHECK(x[i] == y[i] || (i > files && i < build));
}

// Save, read back, save again.
void CheckRoundTrip(const script::SetupSettings& s)
{
    if (!SafeToSave(s))
        return;
    const std::string first = Save(s, "first.zbrx");
    const script::ReadScriptResult back = script::ParseSetupScript(first);
    CHECK(back.UnkeptLines.empty());
    const std::string second = Save(back.Settings, "second.zbrx");
    if (!FilesComeBack(s)) {
        CheckOnlyFilesDiffer(first, second);
        return;
    }
    CHECK(second == first);
    if (ListsComeBack(s))
        CHECK(back.Settings == s);
}

// ---- The input as a script. ----

// The input's lines as a reader of text sees them: split at LF, a CR before
// it dropped, a last line without an end counted.
std::vector<std::string_view> InputLines(std::string_view input)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < input.size();) {
        const auto end = input.find('\n', start);
        std::string_view line = input.substr(start, end == npos ? npos : end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        start = end == npos ? input.size() : end + 1;
    }
    return lines;
}

bool HoldsLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != npos;
}

void CheckAsScript(std::string_view input)
{
    const auto lines = InputLines(input);
    script::ReadScriptResult result;
    try {
        result = script::ParseSetupScript(input);
    } catch (const script::ScriptFormatError& e) {
        const std::string prefix = "Not a setup script: line " + std::to_string(e.line()) + ": ";
        CHECK(std::string_view(e.what()).starts_with(prefix));
        CHECK(e.line() >= 1 && e.line() <= std::max<std::size_t>(lines.size(), 1));
        return;
    }
    CHECK(input.find('\0') == npos);
    CHECK(!lines.empty() && lines[0] == "[MACROSES]");
    std::size_t previous = 1;
    for (const auto& unkept : result.UnkeptLines) {
        CHECK(unkept.LineNumber > previous && unkept.LineNumber <= lines.size());
        CHECK(unkept.Text == lines[unkept.LineNumber - 1]);
        previous = unkept.LineNumber;
    }

    // No setting read can hold a line break; saved, they read back the same.
    const script::SetupSettings& s = result.Settings;
    for (const script::SettingRow* row : script::AllSettings()) {
        if (row->kind == script::SettingKind::Text)
            CHECK(!HoldsLineBreak(TextOf(*row, s)));
        if (row->kind == script::SettingKind::List)
            for (const auto& entry : ListOf(*row, s))
                CHECK(!HoldsLineBreak(entry));
    }
    CheckRoundTrip(s);
}

// ---- The input as random settings. ----

std::string Text(FuzzedDataProvider& data)
{
    std::string text = data.ConsumeRandomLengthString(64);
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    return text;
}

// Every setting of the table, whatever its kind.
script::SetupSettings RandomSettings(FuzzedDataProvider& data)
{
    script::SetupSettings s;
    for (const script::SettingRow* row : script::AllSettings()) {
        switch (row->kind) {
        case script::SettingKind::Text:
            TextOf(*row, s) = Text(data);
            break;
        case script::SettingKind::Flag:
        case script::SettingKind::Page:
            FlagOf(*row, s) = data.ConsumeBool();
            break;
        case script::SettingKind::List: {
            std::vector<std::string>& list = ListOf(*row, s);
            list.clear();
            for (int n = data.ConsumeIntegralInRange(0, 6); n > 0; --n)
                list.push_back(Text(data));
            break;
        }
        }
    }
    return s;
}

// ---- The working folder and its fixture. ----

void EnterWorkFolder()
{
    namespace fs = std::filesystem;
    const std::string pattern = fuzz_work_folder::EnterNewFolder("zebrix-fuzz-reader");

    fs::create_directories("tree/sub");
    fs::create_directories("tree/folder");
    std::ofstream("tree/sub/file.txt") << "fixture\n";
    std::fprintf(stderr, "fuzz_script_reader: working in %s\n", pattern.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz_work_folder::MakeAbsolute(argc, argv);
    EnterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > MaxInputSize)
        return -1;  // not added to the corpus
    CheckAsScript(std::string_view(reinterpret_cast<const char*>(data), size));
    FuzzedDataProvider provider(data, size);
    CheckRoundTrip(RandomSettings(provider));
    return 0;
}
