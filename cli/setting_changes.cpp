/*
 * Turns command-line changes into edits of the settings in two passes. CheckChanges resolves each
 * name to its row of the settings table and cuts the text down to the value; ApplyChanges then
 * relies on that row and writes without checking again. The passes share nothing but the Change
 * objects, so the check must have returned normally before the changes are applied.
 */
#include "cli/setting_changes.h"

#include <string_view>

#include "cli/failures.h"
#include "script/translation.h"

namespace cli {

namespace {

// Matches the exact spelling, so "True" and an empty value are refused. On false, `flag` keeps
// what it held.
bool ParseFlag(std::string_view value, bool& flag)
{
    if (value == "1" || value == "true" || value == "on")
        flag = true;
    else if (value == "0" || value == "false" || value == "off")
        flag = false;
    else
        return false;
    return true;
}

void CheckSet(Change& change)
{
    std::string& argument = change.text;
    const auto equals = argument.find('=');
    if (equals == std::string::npos)
        throw UsageError(
            script::Format(script::Translate("zebrix-script", "--set \"%1\": missing '=' (give NAME=VALUE)"), {argument}));
    // A view into `argument`, not a copy: the messages below must be built before the erase at the
    // end, which shifts the bytes it points to.
    const std::string_view name(argument.data(), equals);
    const script::SettingRow* setting = script::FindSetting(name);
    if (!setting)
        throw UsageError(
            script::Format(script::Translate("zebrix-script", "--set: unknown NAME \"%1\" (see --help for the names)"), {name}));
    if (setting->kind == script::SettingKind::List)
        throw UsageError(script::Format(
            script::Translate("zebrix-script", "--set: %1 is a list: use --add %1=ENTRY or --clear %1"), {name}));
    if (setting->IsFlag() &&
        !ParseFlag(std::string_view(argument).substr(equals + 1), change.flag))
        throw UsageError(script::Format(
            script::Translate("zebrix-script", "--set \"%1\": %2 is a flag: give 1 or 0 (also true/false, on/off)"),
            {argument, name}));
    change.setting = setting;
    // The first '=' divides, so later ones belong to the value: "ProductVersion=1=2" leaves "1=2",
    // and "ProductVersion=" leaves an empty text.
    argument.erase(0, equals + 1);
}

// A name that exists but is no list gets the same error as an unknown one; `option` serves only
// the message.
const script::SettingRow* FindList(std::string_view name, const char* option)
{
    const script::SettingRow* setting = script::FindSetting(name);
    if (!setting || setting->kind != script::SettingKind::List)
        throw UsageError(script::Format(
            script::Translate("zebrix-script",
                              "%1: unknown LIST \"%2\" (FileEntries, ShortcutEntries, ExecuteEntries or AssociationEntries)"),
            {option, name}));
    return setting;
}

void CheckAdd(Change& change)
{
    std::string& argument = change.text;
    const auto equals = argument.find('=');
    if (equals == std::string::npos)
        throw UsageError(
            script::Format(script::Translate("zebrix-script", "--add \"%1\": missing '=' (give LIST=ENTRY)"), {argument}));
    change.setting = FindList(std::string_view(argument.data(), equals), "--add");
    argument.erase(0, equals + 1);
}

}  // namespace

// Rewrites each change in place, so run it once per vector: a second run would look for the name
// in a text that no longer has it. If it throws, the changes before the bad one are already
// rewritten.
void CheckChanges(std::vector<Change>& changes)
{
    for (Change& change : changes) {
        switch (change.kind) {
        case ChangeKind::Set:
            CheckSet(change);
            break;
        case ChangeKind::Add:
            CheckAdd(change);
            break;
        case ChangeKind::Clear:
            change.setting = FindList(change.text, "--clear");
            change.text.clear();
            break;
        }
    }
}

void ApplyChanges(std::vector<Change>&& changes, script::SetupSettings& settings,
                  std::vector<script::FilesLineForm>* fileForms)
{
    // Room for every entry at once: a long list of --add grows no list twice.
    for (const script::SettingRow* setting : script::AllSettings())
        if (setting->kind == script::SettingKind::List) {
            // Counts adds even when a later clear drops them, so the room may exceed the final
            // size: add a, clear, add b reserves two more and ends with b alone.
            std::size_t adds = 0;
            for (const Change& change : changes)
                adds += change.kind == ChangeKind::Add && change.setting == setting;
            auto& list = ListOf(*setting, settings);
            if (adds > 0)
                list.reserve(list.size() + adds);
        }

    for (Change& change : changes) {
        const script::SettingRow& setting = *change.setting;
        switch (change.kind) {
        case ChangeKind::Set:
            if (setting.IsFlag())
                FlagOf(setting, settings) = change.flag;
            else
                TextOf(setting, settings) = std::move(change.text);
            break;
        case ChangeKind::Add:
            ListOf(setting, settings).push_back(std::move(change.text));
            break;
        case ChangeKind::Clear:
            ListOf(setting, settings).clear();
            // The forms go together with the file entries they describe, or old forms would be
            // left beside an empty list. A null `fileForms` means there are none to keep in step.
            if (fileForms && setting.form == script::LineForm::FileLines)
                fileForms->clear();
            break;
        }
    }
    // The texts have been moved from, so the caller's vector is emptied to keep them from being
    // applied again.
    changes.clear();
}

}  // namespace cli
