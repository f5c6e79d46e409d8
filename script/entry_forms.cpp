/*
 * Builds script entries as plain text from a program path, of which only the file name is kept,
 * behind %INSTALLPATH%. The shortcut functions differ only in link folder and link name and share
 * ShortcutEntry for the layout. No state is kept and no file is looked at.
 */
#include "script/entry_forms.h"

#include "script/file_names.h"

namespace script {

namespace {

std::string ShortcutEntry(std::string_view linkFolder, std::string_view linkName, std::string_view programPath)
{
    std::string entry(linkFolder);
    entry += '\\';
    entry += linkName;
    entry += ",%INSTALLPATH%\\";
    entry += ProgramFileName(programPath);
    return entry;
}

}  // namespace

std::string ProgramFileName(std::string_view programPath)
{
    return ExtractFileName(programPath);
}

std::string DerivedLinkName(std::string_view programPath)
{
    // "C:\App\tool.exe" becomes "C:\App\tool.lnk", then "tool.lnk".
    return ExtractFileName(ChangeFileExt(programPath, ".lnk"));
}

std::string DesktopShortcutEntry(std::string_view programPath)
{
    return ShortcutEntry("<Desktop>", DerivedLinkName(programPath), programPath);
}

std::string StartMenuShortcutEntry(std::string_view programPath)
{
    return ShortcutEntry("%SHORTCUTSFOLDER%", DerivedLinkName(programPath), programPath);
}

std::string QuickLaunchShortcutEntry(std::string_view programPath)
{
    return ShortcutEntry("<QuickLaunch>", DerivedLinkName(programPath), programPath);
}

std::string SendToShortcutEntry(std::string_view programPath, std::string_view typedName)
{
    // The ending is appended, not exchanged, so a typed "Tool 1.2" keeps its ".2" and gives "Tool
    // 1.2.lnk".
    return ShortcutEntry("<SentTo>", std::string(typedName) + ".lnk", programPath);
}

std::string ExecuteEntry(std::string_view programPath)
{
    return "%INSTALLPATH%\\" + ProgramFileName(programPath);
}

std::string AssociationEntry(std::string_view extension, std::string_view description,
                             std::string_view programPath)
{
    std::string entry(extension);
    entry += ",YourName.YourProgram.1,,";
    entry += description;
    entry += ',';
    entry += description;
    entry += ",\"%INSTALLPATH%\\";
    entry += ProgramFileName(programPath);
    // For ".zip", "My program" and "C:\App\tool.exe" the end reads: "%INSTALLPATH%\tool.exe"
    // "%1",0.
    entry += "\" \"%1\",0";
    return entry;
}

}  // namespace script
