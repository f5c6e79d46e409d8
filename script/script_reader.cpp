#include "script/script_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "script/file_names.h"
#include "script/script_file.h"
#include "script/script_file_reading.h"

namespace script {

namespace {

constexpr auto npos = std::string_view::npos;

// ---------------------------------------------------------------------------
// Reading the file

std::size_t LineNumberAt(std::string_view bytes, std::size_t offset)
{
    return 1 + static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(offset), '\n'));
}

[[noreturn]] void BinaryFile(std::string_view bytes, std::size_t nulOffset)
{
    throw ScriptFormatError(LineNumberAt(bytes, nulOffset), "a NUL byte: this is a binary file");
}

[[noreturn]] void LineTooLong(std::size_t lineNumber)
{
    throw ScriptFormatError(lineNumber, "the line is longer than 16 MiB");
}

// The whole file. A NUL byte or an overlong line stops the reading at once,
// so a large binary file is not read to its end. A file cut short is
// refused: every line of a script ends with a line end, and a save in
// place that did not finish leaves its mark at the start.
std::string ReadWholeFile(const std::filesystem::path& fileName)
{
    FileToRead file(fileName);
    std::string bytes;
    if (const auto size = file.Size(); size && *size > 0)
        bytes.reserve(std::size_t(*size) + 1);
    constexpr std::size_t Chunk = 1 << 20;
    std::size_t lineStart = 0;  // offset of the line the last chunk ended in
    for (;;) {
        const std::size_t done = bytes.size();
        bytes.resize(done + Chunk);
        const std::size_t got = file.Read(bytes.data() + done, Chunk);
        bytes.resize(done + got);
        if (got == 0)
            break;

        const std::string_view fresh(bytes.data() + done, got);
        if (const auto nul = fresh.find('\0'); nul != npos)
            BinaryFile(bytes, done + nul);
        if (const auto lastEnd = fresh.rfind('\n'); lastEnd != npos)
            lineStart = done + lastEnd + 1;
        if (bytes.size() - lineStart > MaxScriptLineLength + 1)  // + 1: a CR before the LF
            LineTooLong(LineNumberAt(bytes, lineStart));
    }
    if (std::string_view(bytes).starts_with(UnfinishedMark))
        throw ScriptFormatError(1, "a save to this file did not finish, so the script in it is incomplete");
    if (std::string_view(bytes).starts_with("[MACROSES]") && bytes.back() != '\n')
        throw ScriptFormatError(LineNumberAt(bytes, bytes.size()),
                                "the last line has no line end, so the file may have been cut short "
                                "(if it is whole, end its last line)");
    return bytes;
}

// Splits the bytes at LF, dropping a CR before it; a last line without an
// end counts, and a CR ending the file is taken as the start of its CR LF.
std::vector<std::string_view> SplitLines(std::string_view bytes)
{
    if (const auto nul = bytes.find('\0'); nul != npos)
        BinaryFile(bytes, nul);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto end = bytes.find('\n', start);
        std::string_view line = bytes.substr(start, end == npos ? npos : end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() > MaxScriptLineLength)
            LineTooLong(lines.size() + 1);
        lines.push_back(line);
        start = end == npos ? bytes.size() : end + 1;
    }
    return lines;
}

// ---------------------------------------------------------------------------
// Sections

enum Section : int {
    Macroses,
    Files,
    Build,
    Dialogs,
    Shortcuts,
    Registry,
    IniFiles,
    Associations,
    Execute,
    SectionCount
};

constexpr std::array<std::string_view, SectionCount> Headers = {
    "[MACROSES]", "[FILES]",    "[BUILD]",        "[DIALOGS]", "[SHORTCUTS]",
    "[REGISTRY]", "[INIFILES]", "[ASSOCIATIONS]", "[EXECUTE]",
};

int HeaderOf(std::string_view line)
{
    if (line.size() < 7 || line.front() != '[')
        return -1;
    for (int s = 0; s < SectionCount; ++s)
        if (line == Headers[std::size_t(s)])
            return s;
    return -1;
}

std::string Name(int section)
{
    return std::string(Headers[std::size_t(section)]);
}

// Fixed lines of the writer that the reader compares with.
constexpr std::string_view InstallPathKeyLine = "%INSTALLPATHKEY%,1,%INSTALLPATH%";
constexpr std::string_view PublisherKey = "%UNINSTALLKEY%,Publisher,1,";
constexpr std::string_view UrlInfoAboutKey = "%UNINSTALLKEY%,URLInfoAbout,1,";
constexpr std::string_view ContactLine = "%UNINSTALLKEY%,Contact,1,";
constexpr std::string_view HelpLinkKey = "%UNINSTALLKEY%,HelpLink,1,";
constexpr std::string_view UrlUpdateInfoKey = "%UNINSTALLKEY%,URLUpdateInfo,1,";
constexpr std::string_view DisplayVersionLine = "%UNINSTALLKEY%,DisplayVersion,1,%VER%";
constexpr std::string_view CommentsLine = "%UNINSTALLKEY%,Comments,1,Uninstalling? Please tell us why";

std::string IniFilesLine(const SetupSettings& s)
{
    return "%INSTALLPATH%\\" + s.ProductShortName + "_home_page.url,InternetShortcut,URL," + s.HomePageUrl;
}

// How one line of a fixed section is recognised: a whole fixed line, a key
// followed by a text, a key followed by the digit 1 or 0, or one of two whole
// lines for on and off.
struct Rule {
    enum Kind { Fixed, Text, Digit, OnOff } kind;
    std::string_view key;  // the fixed line, the key, or the "on" line
    std::string* text = nullptr;
    bool* flag = nullptr;
    std::string_view off = {};

    bool Take(std::string_view line) const
    {
        switch (kind) {
        case Fixed:
            return line == key;
        case Text:
            if (!line.starts_with(key))
                return false;
            text->assign(line.substr(key.size()));
            return true;
        case Digit:
            if (line.size() != key.size() + 1 || !line.starts_with(key) || (line.back() != '0' && line.back() != '1'))
                return false;
            *flag = line.back() == '1';
            return true;
        case OnOff:
            if (line != key && line != off)
                return false;
            *flag = line == key;
            return true;
        }
        return false;
    }
};

Rule FixedLine(std::string_view line)
{
    return {Rule::Fixed, line};
}
Rule TextAfter(std::string_view key, std::string& text)
{
    return {Rule::Text, key, &text};
}
Rule DigitAfter(std::string_view key, bool& flag)
{
    return {Rule::Digit, key, nullptr, &flag};
}
Rule OnOrOff(std::string_view on, std::string_view off, bool& flag)
{
    return {Rule::OnOff, on, nullptr, &flag, off};
}

// A files-list entry as a [FILES] line holds it: head, then the separator
// the writer dropped (none: 0), then tail. A folder-form line holds the
// whole entry as its head.
struct EntryParts {
    std::string_view head;
    char separator = 0;
    std::string_view tail;
};

std::optional<EntryParts> FilesEntryParts(std::string_view line);

class Reader {
public:
    explicit Reader(std::string& bytes) : bytes_(bytes), lines_(SplitLines(bytes)) {}

    // Reads the script; the [FILES] lines are then rebuilt in place into
    // their entries, so nothing may read the lines after this.
    ReadScriptViews Read()
    {
        FindLeadingSections();
        SetupSettings& s = result_.Settings;

        ReadFixed(Macroses, {
            TextAfter("%PRODUCTSHORTNAME%=", s.ProductShortName),
            TextAfter("%VERSION%=", s.ProductVersion),
            TextAfter("%INSTALLPATH%=", s.InstallPath),
            TextAfter("%SHORTCUTSFOLDER%=", s.ShortcutsFolder),
            FixedLine("%PRODUCTFULLNAME%=%PRODUCTSHORTNAME% %VERSION%"),
            TextAfter("%SHORTCUTSGROUP%=", s.ShortcutsGroup),
            FixedLine("%INSTALLPATHKEY%=HKCU,Software\\%PRODUCTSHORTNAME%,InstallPath"),
            FixedLine("%UNINSTALLKEY%=HKLM,Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%PRODUCTSHORTNAME%"),
        });
        // Where the trailing sections start depends on the product name.
        FindTrailingSections();
        ReadFiles();
        ReadFixed(Build, {
            FixedLine("OutputFolder=_install"),
            FixedLine("SetupFileName=setup.exe"),
            FixedLine("DoNotCompress="),
            FixedLine("Languages=all"),
            FixedLine("VerifyUserLanguage="),
            FixedLine("Sfx="),
            FixedLine("Uninstall="),
            FixedLine("Compact="),
            TextAfter("ReadmePath=", s.ReadmeFileName),
            TextAfter("LicensePath=", s.LicenseFileName),
            OnOrOff("GroupCheckBox=1", "GroupCheckBox= ", s.CreateProgramGroup),
            OnOrOff("DesktopCheckBox=1", "DesktopCheckBox=", s.CreateDesktopShortcuts),
            OnOrOff("OuickLaunchCheckBox=1", "OuickLaunchCheckBox=", s.CreateQuickLaunchShortcut),
            FixedLine("OpenReadme="),
            FixedLine("LaunchProgram="),
            FixedLine("Reboot="),
            FixedLine("ColorHeader="),
            FixedLine("ColorBase="),
            FixedLine("ColorBottom="),
            FixedLine("WelcomeColorAsHeader=1"),
            FixedLine("FontBase="),
            FixedLine("FontHeader=,0x700000"),
            FixedLine("RightColor="),
            FixedLine("BGEnabled="),
            FixedLine("BGWithCaption="),
            FixedLine("BGColorTop="),
            FixedLine("BGColorBottom="),
        });
        DialogPageFlags& p = s.DialogPages;
        ReadFixed(Dialogs, {
            DigitAfter("Language=", p.Language),
            DigitAfter("InstallWelcome=", p.InstallWelcome),
            DigitAfter("LicenseAgreement=", p.LicenseAgreement),
            DigitAfter("Readme=", p.Readme),
            DigitAfter("DestinationFolder=", p.DestinationFolder),
            DigitAfter("ShortcutsFolder=", p.ShortcutsFolder),
            DigitAfter("ReadyToInstall=", p.ReadyToInstall),
            DigitAfter("SetupComplete=", p.SetupComplete),
        });
        ReadList(Shortcuts, result_.ShortcutEntries);
        ReadRegistry();
        s.AddUrl = header_[IniFiles] != npos;
        if (s.AddUrl) {
            const std::string line = IniFilesLine(s);
            ReadFixed(IniFiles, {FixedLine(line)});
        }
        ReadList(Associations, result_.AssociationEntries);
        ReadList(Execute, result_.ExecuteEntries);
        s.FileEntries.clear();
        s.ShortcutEntries.clear();
        s.ExecuteEntries.clear();
        s.AssociationEntries.clear();
        RebuildFileEntries();

        std::stable_sort(result_.UnkeptLines.begin(), result_.UnkeptLines.end(),
                         [](const UnkeptLine& a, const UnkeptLine& b) { return a.LineNumber < b.LineNumber; });
        return std::move(result_);
    }

private:
    // -- Where the sections stand ------------------------------------------

    // The section headers stand in their order; [INIFILES] may be left out.
    // Where a list section ends is searched with care, since a list entry may
    // itself read like a header: the writer puts an empty line before each
    // header, and the [REGISTRY] the writer wrote is followed by its fixed
    // lines. See ExactRegistryAt.
    void FindLeadingSections()
    {
        header_.fill(npos);
        if (lines_.empty() || lines_[0] != Headers[Macroses])
            throw ScriptFormatError(1, "the file does not begin with [MACROSES]");
        header_[Macroses] = 0;
        for (int s = Files; s <= Shortcuts; ++s)
            header_[s] = NextHeader(header_[s - 1] + 1, s - 1, {s});
    }

    void FindTrailingSections()
    {
        header_[Registry] = RegistryHeader();
        const std::size_t afterRegistry = NextHeader(header_[Registry] + 1, Registry, {IniFiles, Associations});
        if (HeaderOf(lines_[afterRegistry]) == IniFiles) {
            header_[IniFiles] = afterRegistry;
            header_[Associations] = NextHeader(afterRegistry + 1, IniFiles, {Associations});
        } else {
            header_[Associations] = afterRegistry;
        }
        header_[Execute] = ListEnd(Associations, Execute);
    }

    // The first header after `from` in a section whose lines cannot read like
    // a header; it must be one of `expected`.
    std::size_t NextHeader(std::size_t from, int current, std::initializer_list<int> expected)
    {
        for (std::size_t i = from; i < lines_.size(); ++i) {
            const int h = HeaderOf(lines_[i]);
            if (h < 0)
                continue;
            if (std::find(expected.begin(), expected.end(), h) != expected.end())
                return i;
            Misplaced(i, h, current, *(expected.end() - 1));
        }
        throw ScriptFormatError(lines_.size(), "the file ends without section " + Name(*(expected.end() - 1)));
    }

    [[noreturn]] void Misplaced(std::size_t index, int found, int current, int expected)
    {
        if (found == current)
            throw ScriptFormatError(index + 1, "section " + Name(found) + " appears twice");
        if (found < current)
            throw ScriptFormatError(index + 1, "section " + Name(found) + " comes after " + Name(current));
        const bool later = std::find(lines_.begin() + std::ptrdiff_t(index), lines_.end(),
                                     Headers[std::size_t(expected)]) != lines_.end();
        if (later)
            throw ScriptFormatError(index + 1, "section " + Name(found) + " comes before " + Name(expected));
        throw ScriptFormatError(index + 1, "section " + Name(expected) + " is missing before " + Name(found));
    }

    // A list section has no header of its own to stop at: any line may be an
    // entry. It ends at the first `next` header after an empty line. In a
    // script edited by hand that lost the empty line, it ends at the first
    // `next` header at all, unless another header stands out of place first.
    std::size_t ListEnd(int list, int next)
    {
        const std::size_t from = header_[list] + 1;
        for (std::size_t i = from + 1; i < lines_.size(); ++i)
            if (lines_[i] == Headers[std::size_t(next)] && lines_[i - 1].empty())
                return i;
        for (std::size_t i = from; i < lines_.size(); ++i) {
            const int h = HeaderOf(lines_[i]);
            if (h == next)
                return i;
            if (h >= 0)
                Misplaced(i, h, list, next);
        }
        throw ScriptFormatError(lines_.size(), "the file ends without section " + Name(next));
    }

    // The [REGISTRY] header ending the shortcut list: the first one followed
    // by the registry lines as the writer writes them, else as ListEnd finds.
    std::size_t RegistryHeader()
    {
        for (std::size_t i = header_[Shortcuts] + 2; i < lines_.size(); ++i)
            if (lines_[i] == Headers[Registry] && ExactRegistryAt(i))
                return i;
        return ListEnd(Shortcuts, Registry);
    }

    // Whether the writer's own lines follow the [REGISTRY] header at index i,
    // up to and including the [ASSOCIATIONS] header: nothing changed by hand.
    bool ExactRegistryAt(std::size_t i) const
    {
        // Past the end reads as "\n", which no line holds.
        const auto at = [&](std::size_t k) { return i + k < lines_.size() ? lines_[i + k] : std::string_view("\n"); };
        if (!lines_[i - 1].empty() || at(1) != InstallPathKeyLine)
            return false;
        const std::string& product = result_.Settings.ProductShortName;
        if (!at(2).starts_with(PublisherKey) || at(2).substr(PublisherKey.size()) != product)
            return false;
        if (!at(3).starts_with(UrlInfoAboutKey))
            return false;
        const std::string_view url = at(3).substr(UrlInfoAboutKey.size());
        if (url.find('\r') != npos || at(4) != ContactLine)
            return false;
        if (!at(5).starts_with(HelpLinkKey) || at(5).substr(HelpLinkKey.size()) != url)
            return false;
        if (!at(6).starts_with(UrlUpdateInfoKey) || at(6).substr(UrlUpdateInfoKey.size()) != url)
            return false;
        if (at(7) != DisplayVersionLine || at(8) != CommentsLine || !at(9).empty())
            return false;
        if (at(10) == Headers[Associations])
            return true;
        if (at(10) != Headers[IniFiles])
            return false;
        SetupSettings withUrl;
        withUrl.ProductShortName = product;
        withUrl.HomePageUrl = std::string(url);
        return at(11) == IniFilesLine(withUrl) && at(12).empty() && at(13) == Headers[Associations];
    }

    // -- The sections' lines ------------------------------------------------

    // The lines of a section: after its header, up to the next header, less
    // the empty line that closes every section but the last.
    std::pair<std::size_t, std::size_t> Body(int section) const
    {
        const std::size_t begin = header_[section] + 1;
        std::size_t end = lines_.size();
        for (int next = section + 1; next < SectionCount; ++next)
            if (header_[next] != npos) {
                end = header_[next];
                break;
            }
        if (section != Execute && end > begin && lines_[end - 1].empty())
            --end;
        return {begin, end};
    }

    void Unkept(std::size_t index)
    {
        result_.UnkeptLines.push_back({index + 1, std::string(lines_[index])});
    }

    // Each rule takes one line at most; a line no rule takes is not kept.
    // Returns the index of the line each rule took, npos for none.
    std::vector<std::size_t> ReadFixed(int section, std::initializer_list<Rule> rules)
    {
        std::vector<std::size_t> taken(rules.size(), npos);
        const auto [begin, end] = Body(section);
        for (std::size_t i = begin; i < end; ++i) {
            const std::string_view line = lines_[i];
            bool kept = false;
            if (line.find('\r') == npos) {
                std::size_t r = 0;
                for (const Rule& rule : rules) {
                    if (taken[r] == npos && rule.Take(line)) {
                        taken[r] = i;
                        kept = true;
                        break;
                    }
                    ++r;
                }
            }
            if (!kept)
                Unkept(i);
        }
        return taken;
    }

    // The registry lines carry the product name and the web address, which
    // other lines hold too: the address comes from URLInfoAbout, and a line
    // that disagrees with the settings is not kept.
    void ReadRegistry()
    {
        SetupSettings& s = result_.Settings;
        std::string publisher;
        std::string helpLink;
        std::string updateInfo;
        const auto taken = ReadFixed(Registry, {
            FixedLine(InstallPathKeyLine),
            TextAfter(PublisherKey, publisher),
            TextAfter(UrlInfoAboutKey, s.HomePageUrl),
            FixedLine(ContactLine),
            TextAfter(HelpLinkKey, helpLink),
            TextAfter(UrlUpdateInfoKey, updateInfo),
            FixedLine(DisplayVersionLine),
            FixedLine(CommentsLine),
        });
        if (taken[1] != npos && publisher != s.ProductShortName)
            Unkept(taken[1]);
        if (taken[4] != npos && helpLink != s.HomePageUrl)
            Unkept(taken[4]);
        if (taken[5] != npos && updateInfo != s.HomePageUrl)
            Unkept(taken[5]);
    }

    void ReadFiles()
    {
        const auto [begin, end] = Body(Files);
        files_.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i) {
            std::optional<EntryParts> entry;
            if (lines_[i].find('\r') == npos)
                entry = FilesEntryParts(lines_[i]);
            if (entry)
                files_.push_back(*entry);
            else
                Unkept(i);
        }
    }

    // Each entry is written over the start of its own line, which is
    // longer: its head stays, the separator and the tail move down to it.
    void RebuildFileEntries()
    {
        std::vector<std::string_view>& entries = result_.FileEntries;
        entries.reserve(files_.size());
        for (const EntryParts& parts : files_) {
            if (parts.tail.empty() && parts.separator == 0) {
                entries.push_back(parts.head);
            } else if (parts.head.empty() && parts.separator == 0) {
                entries.push_back(parts.tail);
            } else {
                const std::size_t start = std::size_t(parts.head.data() - bytes_.data());
                char* out = bytes_.data() + start + parts.head.size();
                if (parts.separator != 0)
                    *out++ = parts.separator;
                std::memmove(out, parts.tail.data(), parts.tail.size());
                entries.emplace_back(bytes_.data() + start, std::size_t(out - (bytes_.data() + start)) + parts.tail.size());
            }
        }
    }

    void ReadList(int section, std::vector<std::string_view>& entries)
    {
        const auto [begin, end] = Body(section);
        entries.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i) {
            if (lines_[i].find('\r') == npos)
                entries.emplace_back(lines_[i]);
            else
                Unkept(i);  // the writer refuses a CR inside an entry
        }
    }

    std::string& bytes_;
    std::vector<std::string_view> lines_;
    std::array<std::size_t, SectionCount> header_{};
    std::vector<EntryParts> files_;
    ReadScriptViews result_;
};

std::string_view LastSegment(std::string_view path)
{
    const auto last = FindLastOf(path, "\\/");
    return last == npos ? path : path.substr(last + 1);
}

// Where ",0," splits the body of a file-form line into folder and name: the
// name holds none of the file-name delimiters, so the split follows the
// body's last one.
std::size_t FileFormSplit(std::string_view body, std::string_view delimiters)
{
    const auto last = FindLastOf(body, delimiters);
    return body.find(",0,", last == npos ? 0 : last + 1);
}

// [FILES] lines back into files-list entries.
//
// Folder form, "ENTRY,1,*.*,,%INSTALLPATH%\SEG": SEG is ENTRY's last segment
// and holds no backslash or slash, so the split is found from the end and
// ENTRY comes back whole, commas and all.
//
// File form, "FOLDER,0,NAME,,,": the writer split the entry at its last
// backslash or colon (or slash, on POSIX) and dropped that character. It comes
// back as FOLDER, a separator and NAME: a backslash, or a slash when FOLDER
// holds a slash and no backslash; NAME alone when FOLDER is empty. These
// entries therefore do not come back exactly (examples as saved on POSIX):
//  - a split on a colon: "C:readme.txt" comes back "C\readme.txt", and
//    "docs/a:b.txt" comes back "docs/a/b.txt";
//  - a slash before the name when the folder part holds no slash, or holds
//    a backslash: "docs/readme.txt" comes back "docs\readme.txt", and
//    "C:\Data/readme.txt" comes back "C:\Data\readme.txt";
//  - a folder part with slashes only that was split at a backslash:
//    "docs/sub\readme.txt" comes back "docs/sub/readme.txt";
//  - a file right under a root: "/readme.txt" and "\readme.txt" come back
//    "readme.txt";
//  - a ",0," in the name, or in the folder's last part: the first ",0,"
//    after the folder's last separator is taken, so "C:\a,0,b\c.txt" comes
//    back "C:\a\b,0,c.txt";
//  - a line that reads as both forms is taken in the folder form.
// The next save decides the form again from the file system, as always; where
// the entry came back changed, the line it writes may differ too.
std::optional<EntryParts> FilesEntryParts(std::string_view line)
{
    static constexpr std::string_view FolderMarker = ",1,*.*,,%INSTALLPATH%\\";
    static constexpr std::string_view FileEnd = ",,,";

    const auto lastSeparator = FindLastOf(line, "\\/");
    if (lastSeparator != npos && lastSeparator + 1 >= FolderMarker.size()) {
        const auto markerStart = lastSeparator + 1 - FolderMarker.size();
        if (line.substr(markerStart, FolderMarker.size()) == FolderMarker) {
            const auto entry = line.substr(0, markerStart);
            if (LastSegment(entry) == line.substr(lastSeparator + 1))
                return EntryParts{entry, 0, {}};
        }
    }

    if (!line.ends_with(FileEnd))
        return std::nullopt;
    const auto body = line.substr(0, line.size() - FileEnd.size());
    // A name saved on Windows may hold a slash: try without it next.
    auto split = FileFormSplit(body, "\\:/");
    if (split == npos)
        split = FileFormSplit(body, "\\:");
    if (split == npos)
        return std::nullopt;
    const auto folder = body.substr(0, split);
    const auto name = body.substr(split + 3);
    if (folder.empty())
        return EntryParts{{}, 0, name};
    return EntryParts{folder, folder.find('/') != npos && folder.find('\\') == npos ? '/' : '\\', name};
}

}  // namespace

ScriptFormatError::ScriptFormatError(std::size_t lineNumber, const std::string& reason)
    : std::runtime_error("Not a setup script: line " + std::to_string(lineNumber) + ": " + reason),
      line_(lineNumber)
{
}

// See FilesEntryParts for the entries that do not come back exactly.
std::optional<std::string> FilesEntryFromLine(std::string_view line)
{
    const std::optional<EntryParts> parts = FilesEntryParts(line);
    if (!parts)
        return std::nullopt;
    std::string entry;
    entry.reserve(parts->head.size() + 1 + parts->tail.size());
    entry.append(parts->head);
    if (parts->separator != 0)
        entry.push_back(parts->separator);
    entry.append(parts->tail);
    return entry;
}

ReadScriptResult ReadScriptViews::WithTexts() const
{
    ReadScriptResult result{Settings, UnkeptLines};
    SetupSettings& s = result.Settings;
    s.FileEntries.assign(FileEntries.begin(), FileEntries.end());
    s.ShortcutEntries.assign(ShortcutEntries.begin(), ShortcutEntries.end());
    s.ExecuteEntries.assign(ExecuteEntries.begin(), ExecuteEntries.end());
    s.AssociationEntries.assign(AssociationEntries.begin(), AssociationEntries.end());
    return result;
}

ReadScriptViews ParseSetupScriptViews(std::string bytes)
{
    auto owned = std::make_shared<std::string>(std::move(bytes));
    ReadScriptViews result = Reader(*owned).Read();
    result.Bytes = std::move(owned);
    return result;
}

ReadScriptViews ReadSetupScriptViews(const std::filesystem::path& fileName)
{
    return ParseSetupScriptViews(ReadWholeFile(fileName));
}

ReadScriptResult ParseSetupScript(std::string_view bytes)
{
    return ParseSetupScriptViews(std::string(bytes)).WithTexts();
}

ReadScriptResult ReadSetupScript(const std::filesystem::path& fileName)
{
    return ReadSetupScriptViews(fileName).WithTexts();
}

}  // namespace script
