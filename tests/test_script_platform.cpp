// The script core against the real file system of the platform it runs on:
// the [FILES] existence test, the file-name routines, the errors of a save
// and 8-bit names. The same program runs natively with the other suites and,
// cross-built, under Windows (or Wine); it needs no Qt. Cases that hold on
// one platform only say so.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <direct.h>
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "script/entry_forms.h"
#include "script/file_names.h"
#include "script/script_writer.h"
#include "script/translation.h"
#include "script/user_language.h"

#include "current_folder.h"

using script::FilesSectionLine;
using script::InOutError;
using script::SetupSettings;

namespace {

#ifdef _WIN32
constexpr char Sep = '\\';
#else
constexpr char Sep = '/';
#endif

// A path as the window hands one to the writer. Script texts and file names
// are 8-bit text in the system's code page; on Windows the window passes the
// wide name, which is that text decoded in the ANSI code page.
std::filesystem::path FsPath(const std::string& name)
{
#ifdef _WIN32
    const int size = MultiByteToWideChar(CP_ACP, 0, name.data(), int(name.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name.data(), int(name.size()), wide.data(), size);
    return std::filesystem::path(wide);
#else
    return std::filesystem::path(name);
#endif
}

// 8-bit names reach the file system through the C library's narrow calls,
// which take the ANSI code page on Windows.
bool MakeFolder(const std::string& name)
{
#ifdef _WIN32
    return _mkdir(name.c_str()) == 0;
#else
    return ::mkdir(name.c_str(), 0755) == 0;
#endif
}

bool WriteBytes(const std::string& name, std::string_view bytes)
{
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

std::string ReadBytes(const std::string& name)
{
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file)
        return "<unreadable>";
    std::string bytes;
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.append(chunk, got);
    std::fclose(file);
    return bytes;
}

bool Exists(const std::string& name)
{
    std::error_code error;
    return std::filesystem::exists(FsPath(name), error);
}

// The names in a folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FsPath(folder)))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The lines between "[FILES]" and the empty line that closes the section.
std::vector<std::string> FilesSection(const std::string& script)
{
    std::vector<std::string> lines;
    const std::string header = "[FILES]\r\n";
    auto at = script.find(header);
    if (at == std::string::npos)
        return {"<no [FILES] header>"};
    at += header.size();
    for (;;) {
        const auto end = script.find("\r\n", at);
        if (end == std::string::npos)
            return {"<line without CR LF>"};
        if (end == at)
            return lines;
        lines.push_back(script.substr(at, end - at));
        at = end + 2;
    }
}

// The message and code of the InOutError a save raises, or "no error".
struct SaveOutcome {
    std::string text;
    int code;
    bool operator==(const SaveOutcome&) const = default;
};

doctest::String toString(const SaveOutcome& outcome)
{
    return (outcome.text + " (code " + std::to_string(outcome.code) + ")").c_str();
}

SaveOutcome Save(const std::string& name, const SetupSettings& settings = {})
{
    try {
        script::WriteSetupScript(FsPath(name), settings);
    } catch (const InOutError& e) {
        return {e.what(), e.ErrorCode()};
    }
    return {"no error", 0};
}

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
#ifdef _WIN32
        char temp[MAX_PATH + 1];
        const DWORD length = GetTempPathA(sizeof temp, temp);
        REQUIRE(length > 0);
        REQUIRE(length < sizeof temp);
        std::string base(temp, length);
        if (base.back() == '\\')
            base.pop_back();
        for (unsigned n = 0; path_.empty() && n < 1000; ++n) {
            const std::string candidate =
                base + "\\zbrx-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(n);
            if (MakeFolder(candidate))
                path_ = candidate;
        }
#else
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zbrx-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
#endif
        REQUIRE_MESSAGE(!path_.empty(), "no scratch folder");
    }

    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(FsPath(path_), ignored);
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + Sep + std::string(name); }

private:
    std::string path_;
};

// Runs a case with the current folder set to `folder`.
// The folder line the writer forms for an entry that fails the test.
std::string FolderLine(const std::string& entry, std::string_view lastSegment)
{
    return entry + ",1,*.*,,%INSTALLPATH%\\" + std::string(lastSegment);
}

struct Row {
    std::string entry;
    std::string line;
};

void CheckLines(const std::vector<Row>& rows)
{
    for (const auto& row : rows) {
        CAPTURE(row.entry);
        CHECK(FilesSectionLine(row.entry) == row.line);
    }
}

#ifdef _WIN32
bool UnderWine()
{
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Set by the test run that owns the machine's drive C: a throw-away Wine
// prefix, where C:\Data and C:\readme.txt may be made and removed.
bool DriveCIsScratch()
{
    const char* value = std::getenv("GUI_ZEBRIX_SCRATCH_DRIVE_C");
    return value && std::string_view(value) == "1";
}
#endif

// Set by a test run under a file-size limit: writes past that many bytes
// fail, as on a full disk.
long FileSizeLimit()
{
    const char* value = std::getenv("GUI_ZEBRIX_FILE_SIZE_LIMIT");
    return value ? std::atol(value) : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// The [FILES] existence test: the platform's file search on the entry.

TEST_CASE("the existence test tells files from folders, missing names and patterns")
{
    const ScratchFolder dir;
    const std::string data = dir / "Data";
    REQUIRE(MakeFolder(data));
    REQUIRE(MakeFolder(data + Sep + "Docs"));
    REQUIRE(MakeFolder(data + Sep + "Docs" + Sep + "Pics"));
    REQUIRE(WriteBytes(data + Sep + "readme.txt", "read me\r\n"));
    REQUIRE(WriteBytes(data + Sep + "notes.txt", "notes\r\n"));
    const std::string s(1, Sep);

    CheckLines({
        {data + s + "readme.txt", data + ",0,readme.txt,,,"},
        {data + s + "Docs", FolderLine(data + s + "Docs", "Docs")},
        {data + s + "absent.txt", FolderLine(data + s + "absent.txt", "absent.txt")},
        // A trailing separator names a folder, even after a file's name.
        {data + s + "Docs" + s, FolderLine(data + s + "Docs" + s, "")},
        {data + s + "readme.txt" + s, FolderLine(data + s + "readme.txt" + s, "")},
        // A pattern whose first match is a file passes, with the pattern as the name.
        {data + s + "*.txt", data + ",0,*.txt,,,"},
        {data + s + "read??.txt", data + ",0,read??.txt,,,"},
        // A pattern that only a folder matches, and one that nothing matches.
        {data + s + "Docs" + s + "P*", FolderLine(data + s + "Docs" + s + "P*", "P*")},
        {data + s + "*.none", FolderLine(data + s + "*.none", "*.none")},
        {"", FolderLine("", "")},
        // A NUL byte cannot be searched: the search would see a shorter name.
        {data + s + "readme.txt" + std::string(1, '\0') + "x",
         FolderLine(data + s + "readme.txt" + std::string(1, '\0') + "x", "readme.txt" + std::string(1, '\0') + "x")},
    });

    SUBCASE("relative entries are searched from the current folder")
    {
        const CurrentFolder here(FsPath(data));
        CheckLines({
            {"readme.txt", ",0,readme.txt,,,"},
            {"Docs", "Docs,1,*.*,,%INSTALLPATH%\\Docs"},
            {"absent", "absent,1,*.*,,%INSTALLPATH%\\absent"},
            {"Docs" + s + "absent.txt", FolderLine("Docs" + s + "absent.txt", "absent.txt")},
        });
    }
}

#ifdef _WIN32
TEST_CASE("on Windows the search takes no pattern in a folder part, and a slash does not split a file entry")
{
    const ScratchFolder dir;
    const std::string data = dir / "Data";
    REQUIRE(MakeFolder(data));
    REQUIRE(WriteBytes(data + "\\readme.txt", "read me\r\n"));
    REQUIRE(dir.Path().size() > 3);
    REQUIRE(dir.Path()[1] == ':');

    std::string slashed = data + "/readme.txt";
    std::string allSlashes = data;
    for (char& c : allSlashes)
        if (c == '\\')
            c = '/';
    allSlashes += "/readme.txt";
    const std::string drive = dir.Path().substr(0, 1);

    CheckLines({
        // The search fails on a pattern in a folder part: the folder form.
        {dir / "Da*\\readme.txt", FolderLine(dir / "Da*\\readme.txt", "readme.txt")},
        {dir / "D?ta\\*.txt", FolderLine(dir / "D?ta\\*.txt", "*.txt")},
        // The search takes slashes, but the split falls on the last backslash
        // or colon only.
        {slashed, dir.Path() + ",0,Data/readme.txt,,,"},
        {allSlashes, drive + ",0," + allSlashes.substr(2) + ",,,"},
    });

    SUBCASE("a drive letter with a relative name splits at the colon")
    {
        const CurrentFolder here(FsPath(data));
        CheckLines({
            {drive + ":readme.txt", drive + ",0,readme.txt,,,"},
            {drive + ":absent.txt", FolderLine(drive + ":absent.txt", drive + ":absent.txt")},
        });
    }
}

// The example table of the [FILES] section, on the drive C: of a throw-away
// Wine prefix (the only place where C:\Data may be made without asking).
TEST_CASE("the [FILES] example table, line for line" * doctest::skip(!DriveCIsScratch()))
{
    const ScratchFolder dir;  // the current folder, where no Docs exists
    REQUIRE_MESSAGE(!Exists("C:\\Data"), "C:\\Data exists already");
    REQUIRE_MESSAGE(!Exists("C:\\readme.txt"), "C:\\readme.txt exists already");
    REQUIRE(MakeFolder("C:\\Data"));
    REQUIRE(MakeFolder("C:\\Data\\Docs"));
    REQUIRE(WriteBytes("C:\\Data\\readme.txt", "read me\r\n"));
    REQUIRE(WriteBytes("C:\\readme.txt", "read me\r\n"));
    REQUIRE(!Exists("D:\\"));

    SetupSettings settings;
    settings.FileEntries = {"C:\\Data\\readme.txt", "C:\\readme.txt", "C:\\Data\\Docs",
                            "C:\\Data\\Docs\\", "D:/Work/Images", "Docs"};
    SaveOutcome outcome;
    {
        const CurrentFolder here(FsPath(dir.Path()));
        outcome = Save(dir / "table.zbrx", settings);
    }
    std::error_code ignored;
    std::filesystem::remove_all("C:\\Data", ignored);
    std::filesystem::remove("C:\\readme.txt", ignored);

    CHECK(outcome == SaveOutcome{"no error", 0});
    const std::vector<std::string> expected = {
        "C:\\Data,0,readme.txt,,,",
        "C:,0,readme.txt,,,",
        "C:\\Data\\Docs,1,*.*,,%INSTALLPATH%\\Docs",
        "C:\\Data\\Docs\\,1,*.*,,%INSTALLPATH%\\",
        "D:/Work/Images,1,*.*,,%INSTALLPATH%\\Images",
        "Docs,1,*.*,,%INSTALLPATH%\\Docs",
    };
    CHECK(FilesSection(ReadBytes(dir / "table.zbrx")) == expected);
}
#endif

TEST_CASE("an entry naming the script being written is a file")
{
    const ScratchFolder dir;
    const std::string script = dir / "self.zbrx";
    REQUIRE(!Exists(script));
    SetupSettings settings;
    settings.FileEntries = {script, dir / "*.zbrx"};
    REQUIRE(Save(script, settings) == SaveOutcome{"no error", 0});
    const std::vector<std::string> expected = {dir.Path() + ",0,self.zbrx,,,", dir.Path() + ",0,*.zbrx,,,"};
    CHECK(FilesSection(ReadBytes(script)) == expected);
}

// ---------------------------------------------------------------------------
// File-name routines: pure text, the same on every platform but for the slash.

TEST_CASE("the file-name routines split at backslash and colon")
{
    struct NameRow {
        std::string path, fileName, filePath, lnk;
    };
    std::vector<NameRow> rows = {
        {"C:\\Build\\tool.exe", "tool.exe", "C:\\Build\\", "C:\\Build\\tool.lnk"},
        {"C:tool.exe", "tool.exe", "C:", "C:tool.lnk"},
        {"C:\\My.Tools\\runme", "runme", "C:\\My.Tools\\", "C:\\My.Tools\\runme.lnk"},
        {"\\\\server\\share\\a.b.exe", "a.b.exe", "\\\\server\\share\\", "\\\\server\\share\\a.b.lnk"},
        {"C:\\", "", "C:\\", "C:\\.lnk"},
        {"tool", "tool", "", "tool.lnk"},
    };
#ifdef _WIN32
    // A slash is a plain character of a name on Windows.
    rows.push_back({"D:/Work/tool.exe", "/Work/tool.exe", "D:", "D:/Work/tool.lnk"});
    rows.push_back({"a.b/c", "a.b/c", "", "a.lnk"});
    rows.push_back({"C:\\x\\sub/a,b.exe", "sub/a,b.exe", "C:\\x\\", "C:\\x\\sub/a,b.lnk"});
#else
    // On POSIX the slash is the separator and splits as well.
    rows.push_back({"D:/Work/tool.exe", "tool.exe", "D:/Work/", "D:/Work/tool.lnk"});
    rows.push_back({"a.b/c", "c", "a.b/", "a.b/c.lnk"});
    rows.push_back({"C:\\x\\sub/a,b.exe", "a,b.exe", "C:\\x\\sub/", "C:\\x\\sub/a,b.lnk"});
#endif
    for (const auto& row : rows) {
        CAPTURE(row.path);
        CHECK(script::ExtractFileName(row.path) == row.fileName);
        CHECK(script::ExtractFilePath(row.path) == row.filePath);
        CHECK(script::ChangeFileExt(row.path, ".lnk") == row.lnk);
        CHECK(script::ProgramFileName(row.path) == row.fileName);
    }

    // The target segment of a folder line stops at either separator, never at a colon.
    const std::vector<std::pair<std::string, std::string>> segments = {
        {"D:/Work/Images", "Images"}, {"C:\\Data\\Docs", "Docs"}, {"C:Docs", "C:Docs"},
        {"C:\\Data/x\\", ""},         {"", ""},
    };
    for (const auto& [path, segment] : segments) {
        CAPTURE(path);
        CHECK(script::ExtractLastPathSegment(path) == segment);
    }

    CHECK(script::DesktopShortcutEntry("C:\\My.Tools\\runme") == "<Desktop>\\runme.lnk,%INSTALLPATH%\\runme");
    CHECK(script::ExecuteEntry("C:tool.exe") == "%INSTALLPATH%\\tool.exe");
}

// ---------------------------------------------------------------------------
// Errors of a save: the system's code and the text shown for it.

#ifdef _WIN32
TEST_CASE("Windows error codes and their texts")
{
    const std::vector<std::pair<int, std::string>> rows = {
        {ERROR_FILE_NOT_FOUND, "File not found"},
        {ERROR_PATH_NOT_FOUND, "Invalid filename"},
        {ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
        {ERROR_ACCESS_DENIED, "File access denied"},
        {ERROR_DISK_FULL, "Disk full"},
        {ERROR_HANDLE_DISK_FULL, "Disk full"},
        {ERROR_SHARING_VIOLATION, "I/O error 32"},
        {ERROR_WRITE_PROTECT, "I/O error 19"},
        {ERROR_INVALID_NAME, "I/O error 123"},
        {ERROR_GEN_FAILURE, "I/O error 31"},
    };
    for (const auto& [code, text] : rows) {
        CAPTURE(code);
        const InOutError error(code);
        CHECK(std::string(error.what()) == text);
        CHECK(error.ErrorCode() == code);
    }
}
#endif

#ifdef _WIN32
// The core's texts are in the ANSI code page, as the setup's texts it holds
// are; its translations, kept in UTF-8, come out in that code page too.
TEST_CASE("on Windows a translated error text is in the ANSI code page")
{
    script::SetLanguage("de");
    const std::string text = InOutError(ERROR_PATH_NOT_FOUND).what();
    script::SetLanguage("");
    const int wide = MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring read(std::size_t(wide), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), read.data(), wide);
    CHECK(read == L"Ung\u00FCltiger Dateiname");
}

TEST_CASE("on Windows the languages asked for are the user's interface languages")
{
    const std::vector<std::string> asked = script::AskedLanguages();
    REQUIRE(!asked.empty());
    for (const std::string& name : asked) {
        CAPTURE(name);
        CHECK(!script::LanguageOfLocaleName(name).empty());
    }
}
#endif

TEST_CASE("a missing folder creates nothing")
{
    const ScratchFolder dir;
#ifdef _WIN32
    const SaveOutcome expected{"Invalid filename", ERROR_PATH_NOT_FOUND};
#else
    const SaveOutcome expected{"File not found", ENOENT};
#endif
    CHECK(Save(dir / "absent" + Sep + "out.zbrx") == expected);
    CHECK(FolderNames(dir.Path()).empty());
}

TEST_CASE("a folder as the target is access denied")
{
    const ScratchFolder dir;
    REQUIRE(MakeFolder(dir / "folder.zbrx"));
#ifdef _WIN32
    const SaveOutcome expected{"File access denied", ERROR_ACCESS_DENIED};
#else
    const SaveOutcome expected{"File access denied", EISDIR};
#endif
    CHECK(Save(dir / "folder.zbrx") == expected);
    CHECK(std::filesystem::is_directory(FsPath(dir / "folder.zbrx")));
}

// On POSIX nothing locks a file against writing, so the save goes through.
TEST_CASE("a file that another handle holds open")
{
    const ScratchFolder dir;
    const std::string name = dir / "held.zbrx";
    REQUIRE(WriteBytes(name, "former content\r\n"));
#ifdef _WIN32
    for (const DWORD share : {DWORD{0}, DWORD{FILE_SHARE_READ}}) {
        CAPTURE(share);
        const HANDLE held =
            CreateFileA(name.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        REQUIRE(held != INVALID_HANDLE_VALUE);
        const SaveOutcome outcome = Save(name);
        CloseHandle(held);
        CHECK(outcome == SaveOutcome{"I/O error 32", ERROR_SHARING_VIOLATION});
        CHECK(ReadBytes(name) == "former content\r\n");
        CHECK(FolderNames(dir.Path()) == std::vector<std::string>{"held.zbrx"});
    }
    // A reader that lets others write does not stand in the way.
    const HANDLE reader = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    REQUIRE(reader != INVALID_HANDLE_VALUE);
    const SaveOutcome outcome = Save(name);
    CloseHandle(reader);
    CHECK(outcome == SaveOutcome{"no error", 0});
#else
    const int held = ::open(name.c_str(), O_RDONLY);
    REQUIRE(held >= 0);
    const SaveOutcome outcome = Save(name);
    ::close(held);
    CHECK(outcome == SaveOutcome{"no error", 0});
#endif
    CHECK(ReadBytes(name).starts_with("[MACROSES]\r\n"));
}

TEST_CASE("saving over a script replaces it and leaves nothing beside it")
{
    const ScratchFolder dir;
    const std::string name = dir / "old.zbrx";
    REQUIRE(WriteBytes(name, std::string(100000, 'x')));
    REQUIRE(Save(name) == SaveOutcome{"no error", 0});
    const std::string first = ReadBytes(name);
    CHECK(first.starts_with("[MACROSES]\r\n%PRODUCTSHORTNAME%=My Setup\r\n"));
    CHECK(first.ends_with("[EXECUTE]\r\nopen,%SHORTCUTSFOLDER%\r\n"));
    CHECK(FolderNames(dir.Path()) == std::vector<std::string>{"old.zbrx"});
    REQUIRE(Save(name) == SaveOutcome{"no error", 0});
    CHECK(ReadBytes(name) == first);
    CHECK(FolderNames(dir.Path()) == std::vector<std::string>{"old.zbrx"});
}

TEST_CASE("a save whose write fails leaves the former script whole" * doctest::skip(FileSizeLimit() <= 0))
{
    const long limit = FileSizeLimit();
    REQUIRE(limit > 0);
    const ScratchFolder dir;
    const std::string name = dir / "kept.zbrx";
    REQUIRE(WriteBytes(name, "former content\r\n"));

    SetupSettings big;  // four times the limit
    big.ExecuteEntries.assign(std::size_t(limit) / 10, std::string(40, 'e'));
    const SaveOutcome outcome = Save(name, big);
    MESSAGE("a write past the limit: " << toString(outcome));
    CHECK(outcome.text != "no error");
    CHECK(ReadBytes(name) == "former content\r\n");
    CHECK(FolderNames(dir.Path()) == std::vector<std::string>{"kept.zbrx"});

    // Within the limit the same file takes the script: the limit failed the write.
    CHECK(Save(name) == SaveOutcome{"no error", 0});
    CHECK(ReadBytes(name).starts_with("[MACROSES]\r\n"));
}

#ifdef _WIN32
TEST_CASE("a read-only file is refused and keeps its content")
{
    const ScratchFolder dir;
    const std::string name = dir / "locked.zbrx";
    REQUIRE(WriteBytes(name, "former content\r\n"));
    REQUIRE(SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_READONLY));
    REQUIRE((GetFileAttributesA(name.c_str()) & FILE_ATTRIBUTE_READONLY) != 0);
    const SaveOutcome outcome = Save(name);
    const std::string content = ReadBytes(name);
    const DWORD attributes = GetFileAttributesA(name.c_str());
    SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL);
    CHECK(outcome == SaveOutcome{"File access denied", ERROR_ACCESS_DENIED});
    CHECK(content == "former content\r\n");
    CHECK((attributes & FILE_ATTRIBUTE_READONLY) != 0);
    CHECK(FolderNames(dir.Path()) == std::vector<std::string>{"locked.zbrx"});
}

// Wine reaches the build machine's files through drive Z:, /dev/full among
// them: a device on which every write fails for want of space.
TEST_CASE("a full disk is reported" * doctest::skip(!UnderWine()))
{
    CHECK(Save("Z:\\dev\\full") == SaveOutcome{"Disk full", ERROR_DISK_FULL});
    SetupSettings many;  // enough lines to fill the buffer before the close
    many.ExecuteEntries.assign(20000, std::string(40, 'e'));
    CHECK(Save("Z:\\dev\\full", many) == SaveOutcome{"Disk full", ERROR_DISK_FULL});
}
#endif

// ---------------------------------------------------------------------------
// 8-bit names: bytes 0x80 to 0xFF reach the file system and the script as
// they are, read in the system's 8-bit code page.

TEST_CASE("names with bytes 0x80 to 0xFF reach the file system and the script unchanged")
{
    std::string high;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        high += char(byte);
    // Two names of 64 characters each: under Wine a name becomes UTF-8 on
    // the Linux side, where one name holds at most 255 bytes.
    const std::string low = high.substr(0, 64);
    const std::string upper = high.substr(64);

#ifdef _WIN32
    CPINFO codePage{};
    REQUIRE(GetCPInfo(CP_ACP, &codePage));
    INFO("ANSI code page " << GetACP());
    REQUIRE_MESSAGE(codePage.MaxCharSize == 1, "the ANSI code page is not an 8-bit one");
    // Every byte stands for a character of its own, and back.
    const std::wstring wide = FsPath(high).wstring();
    REQUIRE(wide.size() == high.size());
    BOOL lossy = FALSE;
    std::string back(high.size(), '\0');
    REQUIRE(WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), back.data(), int(back.size()), nullptr,
                                &lossy) == int(high.size()));
    REQUIRE(back == high);
    REQUIRE(!lossy);
#endif

    const ScratchFolder dir;
    const std::string folder = dir / ("dir" + low);
    const std::string file = folder + Sep + "f" + upper + ".txt";
    REQUIRE(MakeFolder(folder));
    REQUIRE(WriteBytes(file, "x"));

    // The names as the file system holds them.
#ifdef _WIN32
    for (const auto& [name, pattern] : {std::pair{"dir" + low, dir / "d*"}, std::pair{"f" + upper + ".txt", folder + "\\f*"}}) {
        CAPTURE(pattern);
        WIN32_FIND_DATAW found{};
        const HANDLE search = FindFirstFileW(FsPath(pattern).c_str(), &found);
        REQUIRE(search != INVALID_HANDLE_VALUE);
        FindClose(search);
        CHECK(std::wstring(found.cFileName) == FsPath(name).wstring());
    }
    if (GetACP() == 1252) {
        // Byte 0x80 is the euro sign there, not U+0080.
        CHECK(FsPath(folder).filename().wstring()[3] == L'\u20AC');
    }
#else
    for (const auto& [name, parent] : {std::pair{"dir" + low, dir.Path()}, std::pair{"f" + upper + ".txt", folder}}) {
        DIR* listing = ::opendir(parent.c_str());
        REQUIRE(listing);
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(listing))
            names.emplace_back(entry->d_name);
        ::closedir(listing);
        CHECK(std::find(names.begin(), names.end(), name) != names.end());
    }
#endif

    CHECK(FilesSectionLine(file) == folder + ",0,f" + upper + ".txt,,,");
    CHECK(FilesSectionLine(folder) == FolderLine(folder, "dir" + low));

    SetupSettings settings;
    settings.ProductShortName = high;
    settings.FileEntries = {file, folder};
    settings.ExecuteEntries = {"%INSTALLPATH%\\" + high + ".exe"};
    for (const std::string& name : {low, upper}) {
        CAPTURE(name);
        const std::string script = dir / (name + ".zbrx");
        REQUIRE(Save(script, settings) == SaveOutcome{"no error", 0});
        const std::string bytes = ReadBytes(script);
        CHECK(bytes.find("%PRODUCTSHORTNAME%=" + high + "\r\n") != std::string::npos);
        CHECK(bytes.find("%INSTALLPATH%\\" + high + "_home_page.url,") != std::string::npos);
        const std::vector<std::string> files = {folder + ",0,f" + upper + ".txt,,,", FolderLine(folder, "dir" + low)};
        CHECK(FilesSection(bytes) == files);
        CHECK(bytes.ends_with("[EXECUTE]\r\n%INSTALLPATH%\\" + high + ".exe\r\n"));
    }
}
