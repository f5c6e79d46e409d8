#include "script/script_writer.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "script/file_search.h"
#include "script/script_file.h"
#include "script/script_line_limits.h"

namespace script {

namespace {

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

[[noreturn]] void RefuseLineBreak(const std::string& setting)
{
    throw InvalidSettingError(setting + " holds a line break, which would split a script line; "
                                        "nothing was written");
}

// Every value is one line of the script at most: a CR or LF inside one would
// start lines, or whole sections, of its own.
void CheckSingleLines(const SetupSettings& s)
{
    const std::initializer_list<std::pair<const char*, const std::string*>> texts = {
        {"ProductShortName", &s.ProductShortName}, {"ProductVersion", &s.ProductVersion},
        {"InstallPath", &s.InstallPath},           {"ShortcutsFolder", &s.ShortcutsFolder},
        {"ShortcutsGroup", &s.ShortcutsGroup},     {"HomePageUrl", &s.HomePageUrl},
        {"LicenseFileName", &s.LicenseFileName},   {"ReadmeFileName", &s.ReadmeFileName},
    };
    for (const auto& [name, text] : texts)
        if (HasLineBreak(*text))
            RefuseLineBreak(name);

    const std::initializer_list<std::pair<const char*, const std::vector<std::string>*>> lists = {
        {"FileEntries", &s.FileEntries},
        {"ShortcutEntries", &s.ShortcutEntries},
        {"ExecuteEntries", &s.ExecuteEntries},
        {"AssociationEntries", &s.AssociationEntries},
    };
    for (const auto& [name, entries] : lists)
        for (std::size_t i = 0; i < entries->size(); ++i)
            if (HasLineBreak((*entries)[i]))
                RefuseLineBreak(std::string(name) + " entry " + std::to_string(i + 1));
    CheckLineLimits(s);
}

std::string_view Digit(bool flag)
{
    return flag ? "1" : "0";
}

void WriteEntries(ScriptFile& file, const std::vector<std::string>& entries)
{
    for (const auto& entry : entries)
        file.WriteLine(entry);
}

void WriteMacros(ScriptFile& file, const SetupSettings& s)
{
    file.WriteLine("[MACROSES]");
    file.WriteLine("%PRODUCTSHORTNAME%=", s.ProductShortName);
    file.WriteLine("%VERSION%=", s.ProductVersion);
    file.WriteLine("%INSTALLPATH%=", s.InstallPath);
    file.WriteLine("%SHORTCUTSFOLDER%=", s.ShortcutsFolder);
    file.WriteLine("%PRODUCTFULLNAME%=%PRODUCTSHORTNAME% %VERSION%");
    file.WriteLine("%SHORTCUTSGROUP%=", s.ShortcutsGroup);
    file.WriteLine("%INSTALLPATHKEY%=HKCU,Software\\%PRODUCTSHORTNAME%,InstallPath");
    file.WriteLine("%UNINSTALLKEY%=HKLM,Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%PRODUCTSHORTNAME%");
    file.WriteLine("");
}

// An entry's [FILES] line in pieces, once its existence test is known.
struct FilesLine {
    std::string_view head;
    std::string_view form;
    std::string name;
    std::string_view tail;
};

FilesLine FormFilesLine(std::string_view entry, bool isFile)
{
    if (isFile) {
        std::string name = ExtractFileName(entry);
        // The folder part loses its last character: the delimiter it ends with.
        std::string_view folder = entry.substr(0, entry.size() - name.size());
        if (!folder.empty())
            folder.remove_suffix(1);
        return {folder, ",0,", std::move(name), ",,,"};
    }
    return {entry, ",1,*.*,,%INSTALLPATH%\\", ExtractLastPathSegment(entry), ""};
}

void WriteFiles(ScriptFile& file, const SetupSettings& s)
{
    file.WriteLine("[FILES]");
    // All entries are searched together, so that a folder several patterns
    // search is read once. The script file exists by now: an entry may name it.
    const std::vector<bool> found = FileSearchFindsFiles(s.FileEntries);
    file.CheckKeepSaving();
    for (std::size_t i = 0; i < s.FileEntries.size(); ++i) {
        const FilesLine line = FormFilesLine(s.FileEntries[i], found[i]);
        file.WriteLine(line.head, line.form, line.name, line.tail);
    }
    file.WriteLine("");
}

void WriteBuild(ScriptFile& file, const SetupSettings& s)
{
    file.WriteLine("[BUILD]");
    file.WriteLine("OutputFolder=_install");
    file.WriteLine("SetupFileName=setup.exe");
    file.WriteLine("DoNotCompress=");
    file.WriteLine("Languages=all");
    file.WriteLine("VerifyUserLanguage=");
    file.WriteLine("Sfx=");
    file.WriteLine("Uninstall=");
    file.WriteLine("Compact=");
    file.WriteLine("ReadmePath=", s.ReadmeFileName);
    file.WriteLine("LicensePath=", s.LicenseFileName);
    file.WriteLine(s.CreateProgramGroup ? "GroupCheckBox=1" : "GroupCheckBox= ");
    file.WriteLine(s.CreateDesktopShortcuts ? "DesktopCheckBox=1" : "DesktopCheckBox=");
    file.WriteLine(s.CreateQuickLaunchShortcut ? "OuickLaunchCheckBox=1" : "OuickLaunchCheckBox=");
    file.WriteLine("OpenReadme=");
    file.WriteLine("LaunchProgram=");
    file.WriteLine("Reboot=");
    file.WriteLine("ColorHeader=");
    file.WriteLine("ColorBase=");
    file.WriteLine("ColorBottom=");
    file.WriteLine("WelcomeColorAsHeader=1");
    file.WriteLine("FontBase=");
    file.WriteLine("FontHeader=,0x700000");
    file.WriteLine("RightColor=");
    file.WriteLine("BGEnabled=");
    file.WriteLine("BGWithCaption=");
    file.WriteLine("BGColorTop=");
    file.WriteLine("BGColorBottom=");
    file.WriteLine("");
}

void WriteDialogs(ScriptFile& file, const DialogPageFlags& pages)
{
    file.WriteLine("[DIALOGS]");
    file.WriteLine("Language=", Digit(pages.Language));
    file.WriteLine("InstallWelcome=", Digit(pages.InstallWelcome));
    file.WriteLine("LicenseAgreement=", Digit(pages.LicenseAgreement));
    file.WriteLine("Readme=", Digit(pages.Readme));
    file.WriteLine("DestinationFolder=", Digit(pages.DestinationFolder));
    file.WriteLine("ShortcutsFolder=", Digit(pages.ShortcutsFolder));
    file.WriteLine("ReadyToInstall=", Digit(pages.ReadyToInstall));
    file.WriteLine("SetupComplete=", Digit(pages.SetupComplete));
    file.WriteLine("");
}

void WriteRegistry(ScriptFile& file, const SetupSettings& s)
{
    file.WriteLine("[REGISTRY]");
    file.WriteLine("%INSTALLPATHKEY%,1,%INSTALLPATH%");
    file.WriteLine("%UNINSTALLKEY%,Publisher,1,", s.ProductShortName);
    file.WriteLine("%UNINSTALLKEY%,URLInfoAbout,1,", s.HomePageUrl);
    file.WriteLine("%UNINSTALLKEY%,Contact,1,");
    file.WriteLine("%UNINSTALLKEY%,HelpLink,1,", s.HomePageUrl);
    file.WriteLine("%UNINSTALLKEY%,URLUpdateInfo,1,", s.HomePageUrl);
    file.WriteLine("%UNINSTALLKEY%,DisplayVersion,1,%VER%");
    file.WriteLine("%UNINSTALLKEY%,Comments,1,Uninstalling? Please tell us why");
    file.WriteLine("");
}

void WriteIniFiles(ScriptFile& file, const SetupSettings& s)
{
    if (!s.AddUrl)
        return;
    file.WriteLine("[INIFILES]");
    file.WriteLine("%INSTALLPATH%\\", s.ProductShortName, "_home_page.url,InternetShortcut,URL,", s.HomePageUrl);
    file.WriteLine("");
}

}  // namespace

std::string FilesSectionLine(const std::string& entry)
{
    const FilesLine line = FormFilesLine(entry, FileSearchFindsFile(entry));
    std::string text(line.head);
    text += line.form;
    text += line.name;
    text += line.tail;
    return text;
}

void WriteSetupScript(const std::filesystem::path& fileName, const SetupSettings& settings)
{
    WriteSetupScript(fileName, settings, {});
}

void WriteSetupScript(const std::filesystem::path& fileName, const SetupSettings& settings,
                      const SaveProgress& progress)
{
    CheckSingleLines(settings);

    // 66 lines with empty lists and no [INIFILES], which takes three.
    const std::size_t total = 66 + (settings.AddUrl ? 3 : 0) + settings.FileEntries.size()
                              + settings.ShortcutEntries.size() + settings.ExecuteEntries.size()
                              + settings.AssociationEntries.size();
    ScriptFile file(fileName, progress ? KeepSaving([&progress, total](std::size_t done) {
        return progress(done, total);
    })
                                       : KeepSaving());
    WriteMacros(file, settings);
    WriteFiles(file, settings);
    WriteBuild(file, settings);
    WriteDialogs(file, settings.DialogPages);
    file.WriteLine("[SHORTCUTS]");
    WriteEntries(file, settings.ShortcutEntries);
    file.WriteLine("");
    WriteRegistry(file, settings);
    WriteIniFiles(file, settings);
    file.WriteLine("[ASSOCIATIONS]");
    WriteEntries(file, settings.AssociationEntries);
    file.WriteLine("");
    file.WriteLine("[EXECUTE]");
    WriteEntries(file, settings.ExecuteEntries);
    file.Close();
}

}  // namespace script
