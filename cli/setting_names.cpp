/*
 * Ties each setting's name to a pointer to the member that holds it, in one constant table. A
 * caller gets a row from FindSetting or AllSettings and passes it with a settings object to
 * TextOf, FlagOf or ListOf, choosing by the row's kind. The rows hold no values, so one table
 * serves any number of settings objects.
 */
#include "cli/setting_names.h"

#include <array>

namespace cli {

namespace {

using script::DialogPageFlags;
using script::SetupSettings;

// This and the next three helpers fill SettingName by position, so the nulls they pass must follow
// the order of its fields.
constexpr SettingName Text(std::string_view name, std::string SetupSettings::*member)
{
    return {name, SettingKind::Text, member};
}

constexpr SettingName Flag(std::string_view name, bool SetupSettings::*member)
{
    return {name, SettingKind::Flag, nullptr, member};
}

// Has the kind Flag as well; only the non-null `page` tells that the member lies one level deeper,
// in DialogPages.
constexpr SettingName Page(std::string_view name, bool DialogPageFlags::*member)
{
    return {name, SettingKind::Flag, nullptr, nullptr, member};
}

constexpr SettingName List(std::string_view name, std::vector<std::string> SetupSettings::*member)
{
    return {name, SettingKind::List, nullptr, nullptr, nullptr, member};
}

// The order of the rows is the order AllSettings hands out. The array's length is deduced, so a
// new row needs no count changed.
constexpr std::array Settings = {
    Text("ProductShortName", &SetupSettings::ProductShortName),
    Text("ProductVersion", &SetupSettings::ProductVersion),
    Text("InstallPath", &SetupSettings::InstallPath),
    Text("ShortcutsFolder", &SetupSettings::ShortcutsFolder),
    Text("ShortcutsGroup", &SetupSettings::ShortcutsGroup),
    Text("HomePageUrl", &SetupSettings::HomePageUrl),
    Flag("AddUrl", &SetupSettings::AddUrl),
    Page("DialogPages.Language", &DialogPageFlags::Language),
    Page("DialogPages.InstallWelcome", &DialogPageFlags::InstallWelcome),
    Page("DialogPages.LicenseAgreement", &DialogPageFlags::LicenseAgreement),
    Page("DialogPages.Readme", &DialogPageFlags::Readme),
    Page("DialogPages.DestinationFolder", &DialogPageFlags::DestinationFolder),
    Page("DialogPages.ShortcutsFolder", &DialogPageFlags::ShortcutsFolder),
    Page("DialogPages.ReadyToInstall", &DialogPageFlags::ReadyToInstall),
    Page("DialogPages.SetupComplete", &DialogPageFlags::SetupComplete),
    Flag("CreateProgramGroup", &SetupSettings::CreateProgramGroup),
    Flag("CreateDesktopShortcuts", &SetupSettings::CreateDesktopShortcuts),
    Flag("CreateQuickLaunchShortcut", &SetupSettings::CreateQuickLaunchShortcut),
    List("FileEntries", &SetupSettings::FileEntries),
    List("ShortcutEntries", &SetupSettings::ShortcutEntries),
    List("ExecuteEntries", &SetupSettings::ExecuteEntries),
    List("AssociationEntries", &SetupSettings::AssociationEntries),
    Text("LicenseFileName", &SetupSettings::LicenseFileName),
    Text("ReadmeFileName", &SetupSettings::ReadmeFileName),
};

}  // namespace

std::span<const SettingName> AllSettings()
{
    return Settings;
}

// Compares whole names, case included: "DialogPages.Readme" is found, "Readme" is not. The pointer
// leads into the constant table and stays valid for the whole run.
const SettingName* FindSetting(std::string_view name)
{
    for (const SettingName& setting : Settings)
        if (setting.name == name)
            return &setting;
    return nullptr;
}

// Only for rows of kind Text: in others `text` is null, and going through it is undefined
// behaviour.
std::string& TextOf(const SettingName& setting, SetupSettings& settings)
{
    return settings.*setting.text;
}

const std::string& TextOf(const SettingName& setting, const SetupSettings& settings)
{
    return settings.*setting.text;
}

// Tests `page` first because a page row's `flag` is null. Both branches are lvalues, so the result
// refers to the member itself and can be assigned to.
bool& FlagOf(const SettingName& setting, SetupSettings& settings)
{
    return setting.page ? settings.DialogPages.*setting.page : settings.*setting.flag;
}

bool FlagOf(const SettingName& setting, const SetupSettings& settings)
{
    return setting.page ? settings.DialogPages.*setting.page : settings.*setting.flag;
}

// Only for rows of kind List, the ones where `list` is set.
std::vector<std::string>& ListOf(const SettingName& setting, SetupSettings& settings)
{
    return settings.*setting.list;
}

const std::vector<std::string>& ListOf(const SettingName& setting, const SetupSettings& settings)
{
    return settings.*setting.list;
}

}  // namespace cli
