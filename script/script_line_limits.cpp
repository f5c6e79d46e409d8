#include "script/script_line_limits.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "script/file_names.h"
#include "script/io_error.h"
#include "script/script_reader.h"
#include "script/translation.h"

namespace script {

namespace {

// `setting` is the name the command line knows the setting by, the same in
// every language.
void CheckValue(const std::string& setting, std::string_view value, std::size_t lineLength)
{
    if (value.find('\0') != std::string_view::npos)
        throw InvalidSettingError(Format(Translate("LineLimits", "%1 holds a NUL byte, for which the reader takes a "
                                                                 "script for a binary file; nothing was written"),
                                         {setting}));
    if (lineLength > MaxScriptLineLength)
        throw InvalidSettingError(Format(Translate("LineLimits", "%1 would make a script line longer than 16 MiB, "
                                                                 "which the reader refuses; nothing was written"),
                                         {setting}));
}

void CheckList(const char* name, const std::vector<std::string>& entries, bool filesForm)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        // The folder form is the longer [FILES] line; an entry that long names
        // no file, so it is the one written.
        const std::size_t line =
            filesForm ? 2 * entry.size() + 22 - (entry.size() - ExtractLastPathSegment(entry).size()) : entry.size();
        CheckValue(Format(Translate("LineLimits", "%1 entry %2"), {name, std::to_string(i + 1)}), entry, line);
    }
}

}  // namespace

void CheckLineLimits(const SetupSettings& s)
{
    // Each text with the longest fixed text of a line that carries it.
    const std::size_t iniFixed = s.AddUrl ? 14 + 36 : 0;  // the [INIFILES] line holds two texts
    const std::size_t iniLine = s.AddUrl ? iniFixed + s.ProductShortName.size() + s.HomePageUrl.size() : 0;
    CheckValue("ProductShortName", s.ProductShortName, std::max(27 + s.ProductShortName.size(), iniLine));
    CheckValue("ProductVersion", s.ProductVersion, 10 + s.ProductVersion.size());
    CheckValue("InstallPath", s.InstallPath, 14 + s.InstallPath.size());
    CheckValue("ShortcutsFolder", s.ShortcutsFolder, 18 + s.ShortcutsFolder.size());
    CheckValue("ShortcutsGroup", s.ShortcutsGroup, 17 + s.ShortcutsGroup.size());
    CheckValue("HomePageUrl", s.HomePageUrl, std::max(31 + s.HomePageUrl.size(), iniLine));
    CheckValue("LicenseFileName", s.LicenseFileName, 12 + s.LicenseFileName.size());
    CheckValue("ReadmeFileName", s.ReadmeFileName, 11 + s.ReadmeFileName.size());
    CheckList("FileEntries", s.FileEntries, true);
    CheckList("ShortcutEntries", s.ShortcutEntries, false);
    CheckList("ExecuteEntries", s.ExecuteEntries, false);
    CheckList("AssociationEntries", s.AssociationEntries, false);
}

}  // namespace script
