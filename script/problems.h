// The mistakes in a setup that the installer engine would meet only when it
// runs, found all at once from the settings: what the window shows on F7 and
// `zebrix-script check` prints.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/files_line_form.h"
#include "script/settings_table.h"
#include "script/setup_settings.h"
#include "script/translation.h"

namespace script {

enum class Severity { Error, Warning };

// What a problem is about: one rule each, with a name that stays the same
// (the command line's JSON and SARIF name the rule by it).
enum class ProblemRule {
    ShortName,          // the product's short name empty, or no folder name
    Version,            // the version empty, or not numbers separated by dots
    WebAddress,         // Add URL on, and no http:// or https:// address
    PageFile,           // a licence or readme page on, and its file missing
    EntryNotFound,      // a files-list entry that names nothing on disk
    SameTarget,         // two entries that install to the same name
    ProgramNotInstalled,  // a program no files-list entry installs
    UnknownName,        // a %NAME% that is no macro and no folder constant
};
inline constexpr std::size_t ProblemRuleCount = 8;

struct ProblemRuleInfo {
    std::string_view id;           // "short-name", ..., the same in every language
    std::string_view description;  // one sentence
};
// The rule's id, and its description in the user's language.
ProblemRuleInfo InfoOf(ProblemRule rule);

struct Problem {
    Severity Level = Severity::Error;
    ProblemRule Rule = ProblemRule::ShortName;
    // The setting it concerns, a row of AllSettings(); for a list entry the
    // list, with the entry's place in it.
    const SettingRow* Setting = nullptr;
    static constexpr std::size_t NoEntry = std::size_t(-1);
    std::size_t Entry = NoEntry;  // 0-based
    std::size_t Line = 0;         // 1-based, in the script the settings are written as
    std::string Message;          // in plain words, naming the setting or entry

    bool IsEntry() const { return Entry != NoEntry; }
};

// What a files-list entry that names nothing on disk is told, as the files
// list's mark tells it: one whose line is judged on disk when the script is
// written, and one read from a script as a file line, which stays one. In
// English; a problem carries them in the user's language.
inline constexpr std::string_view NotFoundMessage =
    TranslateLater("Problems", "Not found: this entry will be written as a folder line");
inline constexpr std::string_view NotFoundKeptFileMessage =
    TranslateLater("Problems", "Not found here: kept as a file line from the script");

// Every problem of the settings, in the order of the settings' lines in the
// script (for one line in the order of the rules above). A relative file
// name (a files-list entry, the licence or readme file) is looked up in
// `folder`, or in the current folder when `folder` is empty, by the same
// search that writing the script makes. `fileForms` are the forms the
// files-list entries' lines keep, as the writer takes them (fileForms[i] for
// FileEntries[i]): an entry kept as a file line that names nothing is told
// so. Reads the file system; never changes a setting.
std::vector<Problem> FindProblems(const SetupSettings& settings, const std::filesystem::path& folder = {},
                                  std::span<const FilesLineForm> fileForms = {});

// True when one of the problems is an error.
bool HasErrors(const std::vector<Problem>& problems);

}  // namespace script
