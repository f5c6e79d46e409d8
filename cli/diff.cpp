// diff: what changes for the person who installs, from one script to another,
// in words or as JSON.
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/settings_listing.h"
#include "script/settings_diff.h"

namespace cli {

namespace {

using script::EntryChange;
using script::EntryChangeKind;

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string_view KindName(EntryChangeKind kind)
{
    switch (kind) {
    case EntryChangeKind::Removed:
        return "removed";
    case EntryChangeKind::Added:
        return "added";
    case EntryChangeKind::Moved:
        return "moved";
    }
    return {};
}

// The lines of each script that its settings do not hold, as texts.
std::vector<std::string> Texts(const std::vector<script::UnkeptLine>& lines)
{
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const script::UnkeptLine& line : lines)
        texts.push_back(line.Text);
    return texts;
}

std::string SettingInWords(const script::SettingChange& change)
{
    const script::SettingRow& row = *change.Setting;
    const std::string name(row.name);
    const std::string caption = Quoted(row.caption);
    switch (row.kind) {
    case script::SettingKind::Text:
        return name + " changed from " + Quoted(change.Old) + " to " + Quoted(change.New);
    case script::SettingKind::Page:
        return "The page " + caption + " (" + name + ") is " + (change.NewOn ? "now shown" : "no longer shown");
    default:
        return caption + " (" + name + ") is now " + (change.NewOn ? "on" : "off");
    }
}

std::string EntryInWords(const EntryChange& change)
{
    const std::string where = change.List ? std::string(change.List->name) : "the lines the settings do not hold";
    switch (change.Kind) {
    case EntryChangeKind::Removed:
        return "Removed from " + where + ": " + Quoted(change.Entry);
    case EntryChangeKind::Added:
        return "Added to " + where + ": " + Quoted(change.Entry);
    case EntryChangeKind::Moved:
        return "Moved in " + where + ": " + Quoted(change.Entry) + " from entry " + std::to_string(change.OldIndex + 1) +
               " to entry " + std::to_string(change.NewIndex + 1);
    }
    return {};
}

// One sentence a line, its control characters written as \xHH as `show`
// writes them.
std::string InWords(const script::SettingsDiff& diff, const std::vector<EntryChange>& others)
{
    std::string text;
    for (const script::SettingChange& change : diff.Settings)
        text += Printable(SettingInWords(change)) + "\n";
    for (const EntryChange& change : diff.Entries)
        text += Printable(EntryInWords(change)) + "\n";
    for (const EntryChange& change : others)
        text += Printable(EntryInWords(change)) + "\n";
    return text;
}

nlohmann::ordered_json Index(std::size_t index)
{
    return index == EntryChange::NoIndex ? nlohmann::ordered_json() : nlohmann::ordered_json(index);
}

nlohmann::ordered_json Line(std::size_t index, const std::vector<script::UnkeptLine>& lines)
{
    return index == EntryChange::NoIndex ? nlohmann::ordered_json() : nlohmann::ordered_json(lines[index].LineNumber);
}

std::string AsJson(const script::SettingsDiff& diff, const std::vector<EntryChange>& others,
                   const script::ReadScriptResult& older, const script::ReadScriptResult& newer)
{
    using json = nlohmann::ordered_json;
    json settings = json::array();
    for (const script::SettingChange& change : diff.Settings) {
        json setting = {{"name", change.Setting->name}};
        if (change.Setting->kind == script::SettingKind::Text) {
            setting["old"] = AsUtf8(std::string(change.Old));
            setting["new"] = AsUtf8(std::string(change.New));
        } else {
            setting["old"] = change.OldOn;
            setting["new"] = change.NewOn;
        }
        settings.push_back(std::move(setting));
    }
    json entries = json::array();
    for (const EntryChange& change : diff.Entries)
        entries.push_back({{"list", change.List->name},
                           {"change", KindName(change.Kind)},
                           {"entry", AsUtf8(std::string(change.Entry))},
                           {"oldIndex", Index(change.OldIndex)},
                           {"newIndex", Index(change.NewIndex)}});
    json lines = json::array();
    for (const EntryChange& change : others)
        lines.push_back({{"change", KindName(change.Kind)},
                         {"line", AsUtf8(std::string(change.Entry))},
                         {"oldLine", Line(change.OldIndex, older.UnkeptLines)},
                         {"newLine", Line(change.NewIndex, newer.UnkeptLines)}});
    json report = {{"same", diff.Same() && others.empty()},
                   {"settings", std::move(settings)},
                   {"entries", std::move(entries)},
                   {"otherLines", std::move(lines)}};
    return report.dump(2, ' ', true) + "\n";
}

}  // namespace

int RunDiff(const Invocation& invocation)
{
    const script::ReadScriptResult older = Read(invocation.file);
    const script::ReadScriptResult newer = Read(invocation.newFile);
    const script::SettingsDiff diff = script::CompareSettings(older.Settings, newer.Settings);
    // Lines the settings do not hold reach the engine all the same.
    const std::vector<std::string> oldLines = Texts(older.UnkeptLines);
    const std::vector<std::string> newLines = Texts(newer.UnkeptLines);
    const std::vector<EntryChange> others = script::CompareEntries(oldLines, newLines, nullptr, false);
    PrintToStandardOutput(invocation.json ? AsJson(diff, others, older, newer) : InWords(diff, others));
    return diff.Same() && others.empty() ? 0 : 1;
}

}  // namespace cli
