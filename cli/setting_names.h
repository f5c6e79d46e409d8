// The names by which the command line and `show` refer to the settings: the
// members of SetupSettings, the page flags as DialogPages.<flag>.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/setup_settings.h"

namespace cli {

enum class SettingKind { Text, Flag, List };

// One member of SetupSettings; exactly one of the member pointers is set,
// the one that matches `kind`.
struct SettingName {
    std::string_view name;
    SettingKind kind;
    std::string script::SetupSettings::*text = nullptr;
    bool script::SetupSettings::*flag = nullptr;
    bool script::DialogPageFlags::*page = nullptr;  // a flag of DialogPages
    std::vector<std::string> script::SetupSettings::*list = nullptr;
};

// Every member, in the order of the settings table: the order `show` prints.
std::span<const SettingName> AllSettings();

// The member of that name, or nullptr.
const SettingName* FindSetting(std::string_view name);

std::string& TextOf(const SettingName& setting, script::SetupSettings& settings);
const std::string& TextOf(const SettingName& setting, const script::SetupSettings& settings);
bool& FlagOf(const SettingName& setting, script::SetupSettings& settings);
bool FlagOf(const SettingName& setting, const script::SetupSettings& settings);
std::vector<std::string>& ListOf(const SettingName& setting, script::SetupSettings& settings);
const std::vector<std::string>& ListOf(const SettingName& setting, const script::SetupSettings& settings);

}  // namespace cli
