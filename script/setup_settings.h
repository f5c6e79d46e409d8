// Every value a setup script is made from, with the values the window starts with.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// The wizard pages the generated installer shows; each flag bears the name
// of its [DIALOGS] key.
struct DialogPageFlags {
    bool Language = true;
    bool InstallWelcome = true;
    bool LicenseAgreement = false;
    bool Readme = false;
    bool DestinationFolder = true;
    bool ShortcutsFolder = true;
    bool ReadyToInstall = false;
    bool SetupComplete = false;

    friend bool operator==(const DialogPageFlags&, const DialogPageFlags&) = default;
};

// The address HomePageUrl starts with: a hint of what belongs in the field.
inline constexpr std::string_view PlaceholderHomePageUrl = "http://www.yourcompany.example";

inline constexpr std::string_view DefaultUninstallShortcut =
    "%SHORTCUTSFOLDER%\\Uninstall.lnk,%INSTALLPATH%\\uninstall.exe";

// Texts are 8-bit strings passed through untouched; lists keep their order
// and their duplicates. A default-constructed value holds the start values.
struct SetupSettings {
    std::string ProductShortName = "My Setup";
    std::string ProductVersion = "1.0";
    std::string InstallPath = "<ProgramFiles>\\%PRODUCTSHORTNAME%";
    std::string ShortcutsFolder = "<Programs>\\%SHORTCUTSGROUP%";
    std::string ShortcutsGroup = "%PRODUCTSHORTNAME%";
    std::string HomePageUrl{PlaceholderHomePageUrl};
    bool AddUrl = true;
    DialogPageFlags DialogPages;
    bool CreateProgramGroup = true;
    bool CreateDesktopShortcuts = false;
    bool CreateQuickLaunchShortcut = false;
    std::vector<std::string> FileEntries;
    std::vector<std::string> ShortcutEntries{std::string(DefaultUninstallShortcut)};
    std::vector<std::string> ExecuteEntries{"open,%SHORTCUTSFOLDER%"};
    std::vector<std::string> AssociationEntries;
    std::string LicenseFileName;
    std::string ReadmeFileName;

    friend bool operator==(const SetupSettings&, const SetupSettings&) = default;
};

// The choices the install-path box offers, in the order it offers them.
inline constexpr std::array<std::string_view, 23> InstallPathPresets = {
    "<AppData>",
    "<CommonDesktop>",
    "<CommonFavorites>",
    "<CommonFiles>",
    "<CommonPrograms>",
    "<CommonStartMenu>",
    "<CommonStartup>",
    "<CommonTemplates>",
    "<Desktop>",
    "<Favorites>",
    "<Fonts>",
    "<Documents>",
    "<ProgramFiles>\\%PRODUCTSHORTNAME%",
    "<ProgramFiles>\\%PRODUCTSHORTNAME% %VERSION%",
    "<Programs>",
    "<QuickLaunch>",
    "<SentTo>",
    "<StartMenu>",
    "<StartUp>",
    "<System>",
    "<Temp>",
    "<Template>",
    "<Windows>",
};

}  // namespace script
