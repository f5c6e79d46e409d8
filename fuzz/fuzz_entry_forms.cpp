// libFuzzer target: the file-name routines, the entry forms and the [FILES]
// line on arbitrary bytes. Every promise their headers make that can be
// checked from outside is checked; a broken one stops the run with a trap.
//
// The input is cut at its first two zero bytes into a path, a second text
// (the new extension, the typed send-to name, the association extension)
// and a description, which keeps any further zero bytes. A missing part is
// empty.
//
// FilesSectionLine asks the file system. At start the target therefore moves
// into a fresh folder of its own that holds nothing but the folder
// "fixture": files "file.txt", ".notes.txt" and "a[1].txt", a folder
// "folder", a link "folderlink" to it and a link "dangling" that leads
// nowhere. An entry without a slash can only match the folder "fixture"
// there. One with a slash is checked against the file system when it has no
// wildcards; with wildcards in its last part and a folder part inside our
// folder, against a plain search (every name read, sorted, matched one by
// one); with a wildcard in a folder part, it must fail. The search of all
// three texts together must agree with each alone, and the name matcher with
// a plain table matcher.
// Relative paths on the command line (inputs, corpus folders,
// -artifact_prefix, -exact_artifact_path, -dict, -seed_inputs) are made
// absolute first, and crash files land in the folder the run was started
// from unless -artifact_prefix says otherwise. The folder is made under
// $TMPDIR (else /tmp) and removed on a normal exit; a crash leaves it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "script/entry_forms.h"
#include "fuzz/fuzz_work_folder.h"
#include "script/file_names.h"
#include "script/file_search.h"
#include "script/name_patterns.h"
#include "script/script_writer.h"

namespace {

constexpr std::size_t MaxInputSize = 4096;
constexpr auto npos = std::string_view::npos;

[[noreturn]] void Broken(const char* condition, int line)
{
    std::fprintf(stderr, "fuzz_entry_forms.cpp:%d: broken: %s\n", line, condition);
    __builtin_trap();
}

#define CHECK(condition)                         \
    do {                                         \
        if (!(condition))                        \
            Broken(#condition, __LINE__);        \
    } while (false)

std::size_t Percents(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '%'));
}

std::size_t Percents(std::initializer_list<std::string_view> texts)
{
    std::size_t n = 0;
    for (auto text : texts)
        n += Percents(text);
    return n;
}

bool IsDelimiter(char c)
{
    return script::FileNameDelimiters.find(c) != npos;
}

// ExtractLastPathSegment, ExtractFileName, ExtractFilePath and ChangeFileExt.
void CheckFileNames(std::string_view path, std::string_view extension)
{
    const std::string segment = script::ExtractLastPathSegment(path);
    CHECK(path.ends_with(segment));
    CHECK(segment.find_first_of("\\/") == npos);
    const std::size_t segmentStart = path.size() - segment.size();
    CHECK(segmentStart == 0 || path[segmentStart - 1] == '\\' || path[segmentStart - 1] == '/');

    const std::string name = script::ExtractFileName(path);
    const std::string folder = script::ExtractFilePath(path);
    CHECK(path.ends_with(name));
    CHECK(name.find_first_of(script::FileNameDelimiters) == npos);
    CHECK(folder + name == path);
    CHECK(folder.empty() || IsDelimiter(folder.back()));

    // The new extension replaces what follows the file name's last dot.
    const std::string changed = script::ChangeFileExt(path, extension);
    CHECK(changed.ends_with(extension));
    CHECK(changed.starts_with(folder));
    const std::string_view stem = std::string_view(changed).substr(0, changed.size() - extension.size());
    CHECK(path.starts_with(stem));
    const std::string_view dropped = path.substr(stem.size());
    const std::size_t dot = name.rfind('.');
    CHECK(dropped == (dot == npos ? std::string_view() : std::string_view(name).substr(dot)));
    CHECK(Percents(changed) == Percents(path) - Percents(dropped) + Percents(extension));
}

// "<folder token>\<link name>,%INSTALLPATH%\<program file name>".
void CheckShortcut(std::string_view entry, std::string_view token, std::string_view link,
                   std::string_view programName)
{
    const std::string target = ",%INSTALLPATH%\\" + std::string(programName);
    CHECK(entry.starts_with(token));
    CHECK(entry.size() > token.size() && entry[token.size()] == '\\');
    CHECK(entry.ends_with(target));
    CHECK(entry.size() == token.size() + 1 + link.size() + target.size());
    CHECK(entry.substr(token.size() + 1, link.size()) == link);
    CHECK(Percents(entry) == Percents({token, link, programName}) + 2);
}

void CheckEntryForms(std::string_view path, std::string_view second, std::string_view description)
{
    const std::string name = script::ExtractFileName(path);
    CHECK(script::ProgramFileName(path) == name);

    const std::string link = script::DerivedLinkName(path);
    CHECK(link == script::ChangeFileExt(name, ".lnk"));
    CHECK(link.ends_with(".lnk"));
    CHECK(link.find_first_of(script::FileNameDelimiters) == npos);

    CheckShortcut(script::DesktopShortcutEntry(path), "<Desktop>", link, name);
    CheckShortcut(script::StartMenuShortcutEntry(path), "%SHORTCUTSFOLDER%", link, name);
    CheckShortcut(script::QuickLaunchShortcutEntry(path), "<QuickLaunch>", link, name);
    CheckShortcut(script::SendToShortcutEntry(path, second), "<SentTo>", std::string(second) + ".lnk", name);

    const std::string execute = script::ExecuteEntry(path);
    CHECK(execute == "%INSTALLPATH%\\" + name);
    CHECK(Percents(execute) == Percents(name) + 2);

    // extension,YourName.YourProgram.1,,description,description,"%INSTALLPATH%\name" "%1",0
    const std::string association = script::AssociationEntry(second, description, path);
    const std::string head = std::string(second) + ",YourName.YourProgram.1,,";
    const std::string tail = ",\"%INSTALLPATH%\\" + name + "\" \"%1\",0";
    CHECK(association.starts_with(head));
    CHECK(association.ends_with(tail));
    CHECK(association.size() == head.size() + 2 * description.size() + 1 + tail.size());
    const std::string_view middle = std::string_view(association).substr(head.size(), 2 * description.size() + 1);
    CHECK(middle.substr(0, description.size()) == description);
    CHECK(middle[description.size()] == ',');
    CHECK(middle.substr(description.size() + 1) == description);
    CHECK(Percents(association) == Percents({second, description, description, name}) + 3);
    if (std::string_view(second).find(',') == npos && description.find(',') == npos && name.find(',') == npos)
        CHECK(std::count(association.begin(), association.end(), ',') == 6);
}

// What the file search should say about an entry without wildcards: whether
// it names something that is not a folder (a link that leads nowhere counts).
bool NamesNonFolder(const std::string& entry)
{
    if (entry.empty() || entry.find('\0') != npos)
        return false;
    struct stat info {};
    if (::lstat(entry.c_str(), &info) != 0)
        return false;
    return ::stat(entry.c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
}

// Whether the whole name matches the pattern ("*" any run, "?" one byte), by
// a table of which pattern prefixes match which name prefixes.
bool PlainMatch(std::string_view pattern, std::string_view name)
{
    std::vector<char> row(name.size() + 1, 0);  // pattern prefix so far against name prefixes
    row[0] = 1;
    for (const char p : pattern) {
        std::vector<char> next(name.size() + 1, 0);
        next[0] = p == '*' && row[0];
        for (std::size_t n = 1; n <= name.size(); ++n) {
            if (p == '*')
                next[n] = row[n] || next[n - 1];
            else
                next[n] = row[n - 1] && (p == '?' || p == name[n - 1]);
        }
        row.swap(next);
    }
    return row[name.size()];
}

// The plain search of a pattern in a folder (empty: the current one).
bool PlainSearchFindsFile(const std::string& folder, std::string_view pattern)
{
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!listing)
        return false;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(listing))
        names.emplace_back(e->d_name);
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        if (name != "." && name != ".." && PlainMatch(pattern, name))
            return NamesNonFolder(folder + name);
    return false;
}

// A folder part that stays inside our folder: relative, without "..".
bool StaysInside(std::string_view folder)
{
    return !folder.starts_with('/') && folder.find("..") == npos;
}

// FilesSectionLine: the folder form unless the file search finds a file.
void CheckFilesLine(const std::string& entry)
{
    const std::string line = script::FilesSectionLine(entry);
    const std::string segment = script::ExtractLastPathSegment(entry);
    const std::string folderForm = entry + ",1,*.*,,%INSTALLPATH%\\" + segment;

    const bool found = script::FileSearchFindsFile(entry);
    const std::size_t slash = entry.rfind('/');
    const std::string folder = slash == npos ? std::string() : entry.substr(0, slash + 1);
    const std::string_view last = std::string_view(entry).substr(folder.size());
    const bool usable = !entry.empty() && entry.find('\0') == npos && !entry.ends_with('/');
    if (!usable || script::HasWildcards(folder))
        CHECK(!found);
    else if (!script::HasWildcards(last))
        CHECK(found == NamesNonFolder(entry));
    else if (StaysInside(folder))
        CHECK(found == PlainSearchFindsFile(folder, last));
    if (slash == npos)
        CHECK(!found);  // only the folder "fixture" is here
    if (!found) {
        CHECK(line == folderForm);
        CHECK(Percents(line) == Percents({entry, segment}) + 2);
        return;
    }
    // The file form: the folder part without its closing delimiter, then the
    // file name.
    const std::string filePath = script::ExtractFilePath(entry);
    CHECK(!filePath.empty());
    CHECK(line == filePath.substr(0, filePath.size() - 1) + ",0," + script::ExtractFileName(entry) + ",,,");
    CHECK(Percents(line) == Percents(entry));
}

// The texts searched together answer as each does alone.
void CheckSearchTogether(const std::vector<std::string>& entries)
{
    const std::vector<bool> together = script::FileSearchFindsFiles(entries);
    CHECK(together.size() == entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        CHECK(together[i] == script::FileSearchFindsFile(entries[i]));
}

void CheckNameMatch(std::string_view pattern, std::string_view name)
{
    constexpr std::size_t Longest = 256;  // the table grows with both lengths
    if (pattern.size() <= Longest && name.size() <= Longest)
        CHECK(script::MatchesNamePattern(pattern, name) == PlainMatch(pattern, name));
}

// ---- The working folder and its fixture. ----

void EnterWorkFolder()
{
    namespace fs = std::filesystem;
    const std::string pattern = fuzz_work_folder::EnterNewFolder("zebrix-fuzz");

    fs::create_directories("fixture/folder");
    std::ofstream("fixture/file.txt") << "fixture\n";
    std::ofstream("fixture/.notes.txt") << "notes\n";
    std::ofstream("fixture/a[1].txt") << "bracket\n";
    fs::create_symlink("missing", "fixture/dangling");
    fs::create_directory_symlink("folder", "fixture/folderlink");
    std::fprintf(stderr, "fuzz_entry_forms: working in %s\n", pattern.c_str());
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
    const std::string input(reinterpret_cast<const char*>(data), size);

    const std::size_t firstZero = input.find('\0');
    const std::string path = input.substr(0, firstZero);
    std::string second;
    std::string description;
    if (firstZero != std::string::npos) {
        const std::size_t secondZero = input.find('\0', firstZero + 1);
        second = input.substr(firstZero + 1,
                              secondZero == std::string::npos ? std::string::npos : secondZero - firstZero - 1);
        if (secondZero != std::string::npos)
            description = input.substr(secondZero + 1);
    }

    CheckFileNames(path, second);
    CheckFileNames(second, path);
    CheckFileNames(description, second);
    CheckEntryForms(path, second, description);
    CheckFilesLine(path);
    CheckFilesLine(second);
    CheckFilesLine(input);  // zero bytes and all
    CheckSearchTogether({path, second, input});
    CheckNameMatch(path, second);
    CheckNameMatch(second, description);
    return 0;
}
