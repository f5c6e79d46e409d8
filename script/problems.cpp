#include "script/problems.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "script/file_names.h"
#include "script/file_search.h"
#include "script/name_patterns.h"
#include "script/script_line_numbers.h"
#include "script/text_index.h"
#include "script/translation.h"

namespace script {

namespace {

constexpr std::array<ProblemRuleInfo, ProblemRuleCount> Rules = {{
    {"short-name", TranslateLater("Problems", "The product's short name is empty or cannot be a folder name.")},
    {"version", TranslateLater("Problems", "The version is empty or not numbers separated by dots.")},
    {"web-address",
     TranslateLater("Problems", "Add URL is on and the web address is not an http:// or https:// address.")},
    {"page-file", TranslateLater("Problems", "A licence or readme page is on and its file is missing.")},
    {"entry-not-found", TranslateLater("Problems", "A files-list entry names nothing on disk.")},
    {"same-target", TranslateLater("Problems", "Two entries install to the same name in the same place.")},
    {"program-not-installed",
     TranslateLater("Problems",
                    "A shortcut, command or association names a program no files-list entry installs.")},
    {"unknown-name",
     TranslateLater("Problems", "A %NAME% is neither a macro of the script nor a folder constant of the engine.")},
}};

// A problem's sentence, its pattern already translated, with %1, %2 ... filled.
template <typename... Args>
std::string Say(std::string_view pattern, const Args&... args)
{
    return Format(pattern, {std::string_view(args)...});
}

// The folder the install path names in the script's own lines.
constexpr std::string_view InstallFolder = "%INSTALLPATH%\\";

// What the engine itself puts in the install folder: the uninstaller that
// the default shortcut points at.
constexpr std::string_view MadeByTheEngine = "uninstall.exe";

// Lowers A-Z where the text stands.
void LowerInPlace(std::span<char> text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    LowerInPlace(lower);
    return lower;
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string CaptionOf(const SettingRow& row)
{
    return std::string(ShownCaption(row));
}

const SettingRow& RowOf(TextMember text)
{
    for (const SettingRow* row : AllSettings())
        if (row->kind == SettingKind::Text && row->text == text)
            return *row;
    throw std::logic_error("no row holds the text");
}

const SettingRow& RowOf(ListMember list)
{
    for (const SettingRow* row : AllSettings())
        if (row->kind == SettingKind::List && row->list == list)
            return *row;
    throw std::logic_error("no row holds the list");
}

// The [INIFILES] line that makes the internet shortcut of the web address.
const SettingRow& WebAddressLineRow()
{
    for (const SettingRow& row : ScriptRows())
        if (row.section == Section::IniFiles && row.form == LineForm::Copy)
            return row;
    throw std::logic_error("no [INIFILES] line");
}

// A name between two percent signs: a letter or underscore, then letters,
// digits and underscores. "%1" and the "%20" of a web address are none.
bool IsMacroName(std::string_view name)
{
    if (name.empty())
        return false;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!letter(name.front()))
        return false;
    return std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

// Calls `found` with each %NAME% of the text, in order. A percent sign that
// does not open a name is passed over: "100%.lnk,%INSTALLPATH%" holds only
// INSTALLPATH.
template <typename Found>
void ForEachMacroName(std::string_view text, Found&& found)
{
    std::size_t from = 0;
    while (true) {
        const std::size_t open = text.find('%', from);
        if (open == std::string_view::npos)
            return;
        const std::size_t close = text.find('%', open + 1);
        if (close == std::string_view::npos)
            return;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (IsMacroName(name)) {
            found(name);
            from = close + 1;
        } else {
            from = close;
        }
    }
}

// The names a %NAME% may take, taken from the system's own texts:
// - the macros the script's fixed lines define or use: PRODUCTSHORTNAME,
//   VERSION, INSTALLPATH, SHORTCUTSFOLDER, PRODUCTFULLNAME, SHORTCUTSGROUP,
//   INSTALLPATHKEY, UNINSTALLKEY, and VER, which the [REGISTRY] lines use;
// - the engine's folder constants, as the install path's choices name them
//   in angle brackets: AppData, CommonDesktop, CommonFavorites, CommonFiles,
//   CommonPrograms, CommonStartMenu, CommonStartup, CommonTemplates, Desktop,
//   Favorites, Fonts, Documents, ProgramFiles, Programs, QuickLaunch, SentTo,
//   StartMenu, StartUp, System, Temp, Template, Windows. The link folders
//   the shortcut entries' forms put first (<Desktop>, <QuickLaunch>,
//   <SentTo>, and <Programs> through SHORTCUTSFOLDER) are among them.
// Names are compared as written, case and all. Whether the engine takes a
// folder constant between percent signs as well is not known, so it is let
// pass; any other name is only a warning, as the engine may know more.
const std::unordered_set<std::string_view>& KnownNames()
{
    static const std::unordered_set<std::string_view> names = [] {
        std::unordered_set<std::string_view> known;
        for (const SettingRow& row : ScriptRows())
            if (row.form != LineForm::Entries && row.form != LineForm::FileLines)
                ForEachMacroName(row.key, [&](std::string_view name) { known.insert(name); });
        for (const std::string_view preset : InstallPathPresets)
            if (preset.starts_with('<') && preset.find('>') != std::string_view::npos)
                known.insert(preset.substr(1, preset.find('>') - 1));
        return known;
    }();
    return names;
}

// A name Windows keeps for a device, which no folder can take, with or
// without an extension.
bool IsDeviceName(std::string_view name)
{
    std::string base = Lower(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    static constexpr std::array<std::string_view, 4> Plain = {"con", "prn", "aux", "nul"};
    if (std::find(Plain.begin(), Plain.end(), base) != Plain.end())
        return true;
    return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) && base[3] >= '1' &&
           base[3] <= '9';
}

bool IsVersion(std::string_view version)
{
    bool digit = false;
    for (const char c : version) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && digit) {
            digit = false;
        } else {
            return false;
        }
    }
    return digit;
}

bool IsWebAddress(std::string_view address)
{
    const std::string lower = Lower(address);
    std::size_t start = 0;
    if (lower.starts_with("http://"))
        start = 7;
    else if (lower.starts_with("https://"))
        start = 8;
    else
        return false;
    const std::size_t hostEnd = lower.find_first_of("/?#", start);
    if ((hostEnd == std::string::npos ? lower.size() : hostEnd) == start)
        return false;
    return std::none_of(address.begin(), address.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
}

class Finder {
public:
    Finder(const SetupSettings& settings, const std::filesystem::path& folder, std::span<const FilesLineForm> forms)
        : s_(settings), folder_(folder), forms_(forms), lines_(settings)
    {
    }

    std::vector<Problem> Run()
    {
        CheckShortName();
        CheckVersion();
        CheckWebAddress();
        CheckPageFiles();
        CheckFilesList();
        CheckSameLinks(RowOf(&SetupSettings::ShortcutEntries));
        CheckSameExtensions(RowOf(&SetupSettings::AssociationEntries));
        CheckPrograms();
        CheckNames();
        std::stable_sort(problems_.begin(), problems_.end(), [](const Problem& a, const Problem& b) {
            return a.Line != b.Line ? a.Line < b.Line : a.Rule < b.Rule;
        });
        return std::move(problems_);
    }

private:
    void Add(Severity level, ProblemRule rule, const SettingRow& setting, std::string message)
    {
        problems_.push_back({level, rule, &setting, Problem::NoEntry, lines_.Of(setting), std::move(message)});
    }

    void AddOnLine(Severity level, ProblemRule rule, const SettingRow& setting, const SettingRow& line,
                   std::string message)
    {
        problems_.push_back({level, rule, &setting, Problem::NoEntry, lines_.Of(line), std::move(message)});
    }

    void AddForEntry(Severity level, ProblemRule rule, const SettingRow& list, std::size_t index,
                     std::string_view detail)
    {
        const std::string caption = CaptionOf(list);
        const std::string place = std::to_string(index + 1);
        const std::string entry = Quoted(ListOf(list, s_)[index]);
        std::string message = Format(Translate("Problems", "%1, entry %2 %3: %4"), {caption, place, entry, detail});
        problems_.push_back({level, rule, &list, index, lines_.OfEntry(list, index), std::move(message)});
    }

    // The name as the file search takes it: a relative name in the folder.
    std::string Located(const std::string& name) const
    {
        if (folder_.empty() || name.empty() || IsPathSeparator(name.front()))
            return name;
#ifdef _WIN32
        if (name.size() >= 2 && name[1] == ':')
            return name;
        return folder_.string() + "\\" + name;
#else
        return folder_.string() + "/" + name;
#endif
    }

    void CheckShortName()
    {
        const SettingRow& row = RowOf(&SetupSettings::ProductShortName);
        const std::string& name = s_.ProductShortName;
        const std::string caption = CaptionOf(row);
        if (name.empty()) {
            Add(Severity::Error, ProblemRule::ShortName, row,
                Say(Translate("Problems", "%1 is empty: the install path and the shortcut group are made from it"),
                    caption));
            return;
        }
        const auto bad = std::find_if(name.begin(), name.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
        });
        if (bad != name.end()) {
            const unsigned char c = static_cast<unsigned char>(*bad);
            static constexpr char Hex[] = "0123456789abcdef";
            const std::string escape = std::string("\\x") + Hex[c >> 4] + Hex[c & 0xF];
            const std::string shown =
                c < 0x20 ? Say(Translate("Problems", "the control character %1"), escape)
                         : Quoted(std::string(1, char(c)));
            Add(Severity::Error, ProblemRule::ShortName, row,
                Say(Translate("Problems", "%1 %2 holds %3, which cannot stand in a folder name"), caption,
                    Quoted(name), shown));
        } else if (IsDeviceName(name)) {
            Add(Severity::Error, ProblemRule::ShortName, row,
                Say(Translate("Problems", "%1 %2 is a name Windows keeps for a device, which no folder can take"),
                    caption, Quoted(name)));
        } else if (name.back() == ' ' || name.back() == '.') {
            Add(Severity::Warning, ProblemRule::ShortName, row,
                Say(name.back() == ' '
                        ? Translate("Problems", "%1 %2 ends with a space, which Windows drops from a folder name")
                        : Translate("Problems", "%1 %2 ends with a dot, which Windows drops from a folder name"),
                    caption, Quoted(name)));
        }
    }

    void CheckVersion()
    {
        const SettingRow& row = RowOf(&SetupSettings::ProductVersion);
        const std::string caption = CaptionOf(row);
        if (s_.ProductVersion.empty())
            Add(Severity::Warning, ProblemRule::Version, row, Say(Translate("Problems", "%1 is empty"), caption));
        else if (!IsVersion(s_.ProductVersion))
            Add(Severity::Warning, ProblemRule::Version, row,
                Say(Translate("Problems", "%1 %2 is not numbers separated by dots, such as 1.2.3"), caption,
                    Quoted(s_.ProductVersion)));
    }

    void CheckWebAddress()
    {
        if (!s_.AddUrl || IsWebAddress(s_.HomePageUrl))
            return;
        const SettingRow& row = RowOf(&SetupSettings::HomePageUrl);
        AddOnLine(Severity::Error, ProblemRule::WebAddress, row, WebAddressLineRow(),
                  Say(Translate("Problems", "%1 %2 is not an http:// or https:// address, but %3 makes an "
                                            "internet shortcut of it"),
                      CaptionOf(row), Quoted(s_.HomePageUrl), CaptionOf(*FindSetting("AddUrl"))));
    }

    void CheckPageFiles()
    {
        for (const SettingRow* row : AllSettings()) {
            if (row->pageFlag.empty())
                continue;
            const SettingRow* page = FindSetting(row->pageFlag);
            if (!page || !FlagOf(*page, s_))
                continue;
            const std::string& name = TextOf(*row, s_);
            const std::string pageName = CaptionOf(*page);
            if (name.empty()) {
                Add(Severity::Error, ProblemRule::PageFile, *row,
                    Say(Translate("Problems", "the %1 page is on, but %2 is not chosen"), pageName, CaptionOf(*row)));
            } else if (!FileSearchFindsFile(Located(name))) {
                const bool folder = FileSearchFindsFileOrFolder(Located(name));
                Add(Severity::Error, ProblemRule::PageFile, *row,
                    Say(folder ? Translate("Problems", "the %1 page is on, but %2 %3 is a folder, not a file")
                               : Translate("Problems", "the %1 page is on, but %2 %3 does not exist"),
                        pageName, CaptionOf(*row), Quoted(name)));
            }
        }
    }

    // The entries of the files list: which are written as files, which name
    // nothing, and what each installs at the top of the install folder. One
    // search answers both questions for every entry; the names installed
    // are kept as views into one block of their lower-case forms.
    void CheckFilesList()
    {
        const SettingRow& list = RowOf(&SetupSettings::FileEntries);
        const std::vector<std::string>& entries = s_.FileEntries;
        std::vector<std::string> located;
        if (!folder_.empty()) {
            located.reserve(entries.size());
            for (const std::string& entry : entries)
                located.push_back(Located(entry));
        }
        const std::vector<FileSearchFound> finds =
            FileSearchFinds(folder_.empty() ? std::span(entries) : std::span(located));

        // What each entry installs at the top of the install folder: a file
        // under its name, a folder under its last segment; lower case, one
        // after another in a block that never moves.
        std::size_t total = 0;
        for (const std::string& entry : entries)
            total += entry.size();
        installedNames_.reserve(total);
        std::vector<std::string_view> keys(entries.size());
        std::vector<std::size_t> hashes(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string_view name = FileNameOrSegment(i, finds);
            if (name.empty()) {
                // A folder named with a separator at its end installs what
                // it holds into the install folder itself.
                if (finds[i] == FileSearchFound::Other)
                    installsAnything_ = true;
                continue;
            }
            if (HasWildcards(name)) {
                installedPatterns_.push_back(Lower(name));
                continue;
            }
            const std::size_t at = installedNames_.size();
            installedNames_ += name;
            LowerInPlace(std::span(installedNames_).subspan(at));
            keys[i] = std::string_view(installedNames_).substr(at);
            hashes[i] = TextIndex::HashOf(keys[i]);
        }

        installed_ = std::make_unique<TextIndex>(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i + PrefetchAhead < entries.size() && !keys[i + PrefetchAhead].empty())
                installed_->Prefetch(hashes[i + PrefetchAhead]);
            const bool found = finds[i] != FileSearchFound::Nothing;
            if (!found) {
                const bool kept = i < forms_.size() && forms_[i].IsFile();
                AddForEntry(Severity::Error, ProblemRule::EntryNotFound, list, i,
                            Translate("Problems", kept ? NotFoundKeptFileMessage : NotFoundMessage));
            }
            if (keys[i].empty())
                continue;
            // The first entry found that installs under the name; none while
            // only entries that name nothing do.
            const auto [first, inserted] =
                installed_->TryEmplace(keys[i], hashes[i], found ? std::uint32_t(i) : NoEntryFound);
            if (!found)
                continue;  // told already
            if (*first == NoEntryFound)
                *first = std::uint32_t(i);
            if (inserted || *first == i)
                continue;
            if (entries[*first] == entries[i])
                AddForEntry(Severity::Warning, ProblemRule::SameTarget, list, i,
                            Say(Translate("Problems", "listed again, as entry %1 is"), std::to_string(*first + 1)));
            else
                AddForEntry(Severity::Error, ProblemRule::SameTarget, list, i,
                            Say(Translate("Problems", "installs to %1, as entry %2 does"),
                                std::string(InstallFolder) + std::string(FileNameOrSegment(i, finds)),
                                std::to_string(*first + 1)));
        }
    }

    // The name an entry installs under, as written.
    std::string_view FileNameOrSegment(std::size_t i, const std::vector<FileSearchFound>& finds) const
    {
        const std::string& entry = s_.FileEntries[i];
        return finds[i] == FileSearchFound::File ? FileNameOf(entry) : LastPathSegment(entry);
    }

    // Entries whose key (a link, an extension) is one an earlier entry has.
    // `same` tells that the entry's key is an earlier entry's: "... %1 (the
    // key), as entry %2 does".
    template <typename KeyOf>
    void CheckSameKeys(const SettingRow& list, KeyOf keyOf, const char* same)
    {
        const std::vector<std::string>& entries = ListOf(list, s_);
        std::unordered_map<std::string, std::size_t> seen;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string_view key = keyOf(entries[i]);
            if (key.empty())
                continue;
            const auto [first, inserted] = seen.try_emplace(Lower(key), i);
            if (inserted)
                continue;
            const std::string earlier = std::to_string(first->second + 1);
            if (entries[first->second] == entries[i])
                AddForEntry(Severity::Warning, ProblemRule::SameTarget, list, i,
                            Say(Translate("Problems", "listed again, as entry %1 is"), earlier));
            else
                AddForEntry(Severity::Error, ProblemRule::SameTarget, list, i,
                            Format(Translate("Problems", same), {key, earlier}));
        }
    }

    // A shortcut entry is "LINK,TARGET"; a link's name may hold a comma, so
    // the link runs to ".lnk," where the entry has one.
    static std::size_t LinkEnd(std::string_view entry)
    {
        const std::size_t lnk = Lower(entry).find(".lnk,");
        return lnk != std::string::npos ? lnk + 4 : entry.find(',');
    }

    void CheckSameLinks(const SettingRow& list)
    {
        CheckSameKeys(
            list, [](std::string_view entry) { return entry.substr(0, LinkEnd(entry)); },
            TranslateLater("Problems", "creates the link %1, as entry %2 does"));
    }

    // An association entry begins with the extension it registers.
    void CheckSameExtensions(const SettingRow& list)
    {
        CheckSameKeys(
            list, [](std::string_view entry) { return entry.substr(0, entry.find(',')); },
            TranslateLater("Problems", "registers %1, as entry %2 does"));
    }

    // The path under the install folder that an entry's program has: the
    // target of a shortcut, the command of an execute entry, the quoted
    // program of an association's open command. Empty when there is none.
    static std::string_view ProgramOf(const SettingRow& list, std::string_view entry)
    {
        std::string_view program;
        if (list.list == &SetupSettings::ShortcutEntries) {
            const std::size_t end = LinkEnd(entry);
            if (end == std::string_view::npos)
                return {};
            program = entry.substr(end + 1);
        } else {
            // The first field that begins with the install folder, quoted or not.
            std::size_t at = 0;
            while (true) {
                const std::size_t found = entry.find(InstallFolder, at);
                if (found == std::string_view::npos)
                    return {};
                if (found == 0 || entry[found - 1] == ',' ||
                    (entry[found - 1] == '"' && (found == 1 || entry[found - 2] == ',' || entry[found - 2] == ' '))) {
                    program = entry.substr(found > 0 && entry[found - 1] == '"' ? found - 1 : found);
                    break;
                }
                at = found + 1;
            }
        }
        if (program.starts_with('"')) {
            program.remove_prefix(1);
            program = program.substr(0, program.find('"'));
        } else if (list.list == &SetupSettings::AssociationEntries) {
            program = program.substr(0, program.find(','));
        }
        if (!program.starts_with(InstallFolder))
            return {};
        return program.substr(InstallFolder.size());
    }

    bool Installed(std::string_view path) const
    {
        if (installsAnything_)
            return true;
        std::size_t end = 0;
        while (end < path.size() && !IsPathSeparator(path[end]))
            ++end;
        const std::string top = Lower(path.substr(0, end));
        if (top == MadeByTheEngine || (installed_ && installed_->Find(top)))
            return true;
        return std::any_of(installedPatterns_.begin(), installedPatterns_.end(),
                           [&](const std::string& pattern) { return MatchesNamePattern(pattern, top); });
    }

    void CheckPrograms()
    {
        const SettingRow& files = RowOf(&SetupSettings::FileEntries);
        for (const ListMember member :
             {&SetupSettings::ShortcutEntries, &SetupSettings::ExecuteEntries, &SetupSettings::AssociationEntries}) {
            const SettingRow& list = RowOf(member);
            const std::vector<std::string>& entries = ListOf(list, s_);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const std::string_view program = ProgramOf(list, entries[i]);
                // A path made of macros or folder constants is the engine's to resolve.
                if (program.empty() || program.find_first_of("%<") != std::string_view::npos || Installed(program))
                    continue;
                AddForEntry(Severity::Error, ProblemRule::ProgramNotInstalled, list, i,
                            Say(Translate("Problems", "%1 is not installed by any entry of %2"),
                                std::string(InstallFolder) + std::string(program), CaptionOf(files)));
            }
        }
    }

    // The names of a text that are not known, each once, in order.
    static std::vector<std::string_view> UnknownNames(std::string_view text)
    {
        const auto& known = KnownNames();
        std::vector<std::string_view> names;
        ForEachMacroName(text, [&](std::string_view name) {
            if (!known.count(name) && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        });
        return names;
    }

    void CheckNames()
    {
        const auto unknown = [&](std::string_view name) {
            return Say(Translate("Problems", "%1 is neither a macro of the script nor a folder constant of the engine"),
                       "%" + std::string(name) + "%");
        };
        for (const SettingRow* row : AllSettings()) {
            // Files on this machine are no text for the engine: their names
            // are looked up on disk.
            if (row->control.empty() || row->list == &SetupSettings::FileEntries)
                continue;
            if (row->kind == SettingKind::Text) {
                for (const std::string_view name : UnknownNames(TextOf(*row, s_)))
                    Add(Severity::Warning, ProblemRule::UnknownName, *row,
                        Say(Translate("Problems", "%1 %2: %3"), CaptionOf(*row), Quoted(TextOf(*row, s_)),
                            unknown(name)));
            } else if (row->kind == SettingKind::List) {
                const std::vector<std::string>& entries = ListOf(*row, s_);
                for (std::size_t i = 0; i < entries.size(); ++i)
                    for (const std::string_view name : UnknownNames(entries[i]))
                        AddForEntry(Severity::Warning, ProblemRule::UnknownName, *row, i, unknown(name));
            }
        }
    }

    const SetupSettings& s_;
    const std::filesystem::path& folder_;
    const std::span<const FilesLineForm> forms_;
    const ScriptLineNumbers lines_;
    std::vector<Problem> problems_;
    // What the files list installs at the top of the install folder.
    std::string installedNames_;                 // lower case, one after another
    std::unique_ptr<TextIndex> installed_;        // views into installedNames_
    static constexpr std::uint32_t NoEntryFound = UINT32_MAX;
    // How many entries ahead the index is told which slot comes (TextIndex::Prefetch).
    static constexpr std::size_t PrefetchAhead = 16;
    std::vector<std::string> installedPatterns_;  // lower case
    bool installsAnything_ = false;
};

}  // namespace

ProblemRuleInfo InfoOf(ProblemRule rule)
{
    const ProblemRuleInfo& info = Rules[std::size_t(rule)];
    return {info.id, Translate("Problems", info.description)};
}

std::vector<Problem> FindProblems(const SetupSettings& settings, const std::filesystem::path& folder,
                                  std::span<const FilesLineForm> fileForms)
{
    return Finder(settings, folder, fileForms).Run();
}

bool HasErrors(const std::vector<Problem>& problems)
{
    return std::any_of(problems.begin(), problems.end(), [](const Problem& p) { return p.Level == Severity::Error; });
}

}  // namespace script
