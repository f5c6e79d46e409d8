// The one description of every setting and of every line of a script: the
// member that holds a setting, its kind, its section, how its line is written
// and read, the name the command line gives it, and the control and caption
// the window shows it by. The script writer and reader, the command line and
// the window all read this table; a new setting is one row here and one
// control in ui/form1.ui.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/setup_settings.h"

namespace script {

// The sections, in the order they stand in a script.
enum class Section : int { Macroses, Files, Build, Dialogs, Shortcuts, Registry, IniFiles, Associations, Execute };
inline constexpr int SectionCount = 9;

inline constexpr std::array<std::string_view, SectionCount> SectionHeaders = {
    "[MACROSES]", "[FILES]",    "[BUILD]",        "[DIALOGS]", "[SHORTCUTS]",
    "[REGISTRY]", "[INIFILES]", "[ASSOCIATIONS]", "[EXECUTE]",
};

constexpr std::string_view HeaderOf(Section section)
{
    return SectionHeaders[std::size_t(section)];
}

// A text is a string; a flag and a page (a flag of DialogPages) are on or
// off; a list is a sequence of one-line entries.
enum class SettingKind { Text, Flag, Page, List };

// How a row stands in the script.
enum class LineForm {
    Fixed,      // the line `key`, always the same
    Text,       // `key` followed by the text
    Flag,       // `key` followed by 1 when on, by `off` when off
    Entries,    // one line per entry, the entry itself
    FileLines,  // one line per entry, in the file or the folder form
    Switch,     // no line: the flag says whether its section is written
    Copy,       // `key`, the text, then `middle` and the second text when
                // there is one: texts that other rows hold, repeated; read
                // only to compare with them
};

using TextMember = std::string SetupSettings::*;
using FlagMember = bool SetupSettings::*;
using PageMember = bool DialogPageFlags::*;
using ListMember = std::vector<std::string> SetupSettings::*;

// One line of the script, or one setting, or both: the rows of a setting
// are its own lines (a Switch row has none), each setting has exactly one.
struct SettingRow {
    Section section = Section::Macroses;
    LineForm form = LineForm::Fixed;
    std::string_view key = {};     // see LineForm
    std::string_view off = {};     // Flag: what follows the key when off
    std::string_view middle = {};  // Copy: the text between its two texts

    // The setting whose own row this is; empty for fixed lines and copies.
    std::string_view name = {};    // as --set, --add, --clear and show know it
    SettingKind kind = SettingKind::Text;
    int listed = -1;          // its place in the listing of the settings
    TextMember text = nullptr;   // a Text; a Copy's first text
    TextMember text2 = nullptr;  // a Copy's second text, if any
    FlagMember flag = nullptr;
    PageMember page = nullptr;
    ListMember list = nullptr;
    // The object name of the window's control that holds the setting; empty
    // for the two file names, which no control holds.
    std::string_view control = {};
    std::string_view caption = {};  // how the window names the setting to the user
    // A file name: the name of the page flag it is chosen for; the window's
    // page box is ticked exactly while it names a file.
    std::string_view pageFlag = {};

    constexpr bool IsSetting() const { return !name.empty(); }
    constexpr bool IsFlag() const { return kind == SettingKind::Flag || kind == SettingKind::Page; }
};

// Every row, in the order of the script's lines.
std::span<const SettingRow> ScriptRows();

// The rows of the settings, in the order the settings are listed (`show`,
// the window's reports): the order of SetupSettings' members, the file
// names last.
std::span<const SettingRow* const> AllSettings();

// The setting of that name, or nullptr.
const SettingRow* FindSetting(std::string_view name);

// The row's caption in the user's language (script::SetLanguage), in the
// words the window's translation gives the same caption. Captions that are
// the script's or the engine's own names (PRODUCTSHORTNAME, Readme) are the
// same in every language.
std::string_view ShownCaption(const SettingRow& row);

std::string& TextOf(const SettingRow& row, SetupSettings& settings);
const std::string& TextOf(const SettingRow& row, const SetupSettings& settings);
bool& FlagOf(const SettingRow& row, SetupSettings& settings);
bool FlagOf(const SettingRow& row, const SetupSettings& settings);
std::vector<std::string>& ListOf(const SettingRow& row, SetupSettings& settings);
const std::vector<std::string>& ListOf(const SettingRow& row, const SetupSettings& settings);

// The one line a Fixed, Text, Flag or Copy row gives for the settings.
std::string LineOf(const SettingRow& row, const SetupSettings& settings);

// The number of lists, and the place of a list among them (0 for the first
// list row of the script, and so on).
inline constexpr std::size_t ListCount = 4;
std::size_t ListIndex(ListMember list);

}  // namespace script
