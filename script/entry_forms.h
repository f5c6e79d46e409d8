// The list entries the window forms from a chosen program and typed values.
// Values are inserted as they are: nothing in them is read as a format.
#pragma once

#include <string>
#include <string_view>

#include "script/setup_settings.h"

namespace script {

// The program file name: the chosen path without its folder.
std::string ProgramFileName(std::string_view programPath);

// The program file name with its extension replaced by ".lnk".
std::string DerivedLinkName(std::string_view programPath);

// Shortcut entries: "<link folder>\<link name>,%INSTALLPATH%\<program file name>".
std::string DesktopShortcutEntry(std::string_view programPath);
std::string StartMenuShortcutEntry(std::string_view programPath);
std::string QuickLaunchShortcutEntry(std::string_view programPath);
std::string SendToShortcutEntry(std::string_view programPath, std::string_view typedName);

// The fixed uninstall shortcut, the same text as the shortcut list's default.
inline constexpr std::string_view UninstallShortcutEntry = DefaultUninstallShortcut;

// What the send-to name prompt offers and stands for when cancelled.
inline constexpr std::string_view DefaultSendToName = "name of your description";

// "%INSTALLPATH%\<program file name>".
std::string ExecuteEntry(std::string_view programPath);

// Seven comma-separated fields: extension, "YourName.YourProgram.1", empty,
// the description twice, the open command, "0".
std::string AssociationEntry(std::string_view extension, std::string_view description,
                             std::string_view programPath);

inline constexpr std::string_view DefaultAssociationExtension = ".zip";
inline constexpr std::string_view DefaultAssociationDescription = "My program";

}  // namespace script
