// diff: what changes for the person who installs, from one script to another,
// in words or as JSON.
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/settings_listing.h"
#include "script/settings_diff.h"
#include "script/settings_table.h"
#include "script/translation.h"

namespace cli {

namespace {

using script::EntryChange;
using script::EntryChangeKind;

// Gives the value of "change" in the JSON report. The words do not pass through Translate, so a
// program reads the same ones in every language.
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
    // Reached only by a value outside the three kinds. The switch has no default, yet the function
    // must still return something.
    return {};
}

// The lines of each script that its settings do not hold, as texts.
std::vector<std::string> Texts(const std::vector<script::UnkeptLine>& lines)
{
    // Position i here is position i in the lines given. Line relies on that to turn an index from
    // the comparison back into a line number.
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const script::UnkeptLine& line : lines)
        texts.push_back(line.Text);
    return texts;
}

// Builds a sentence whose form depends on the kind of setting. A text needs both its values, while
// a page or an option is told by its new state alone.
std::string SettingInWords(const script::SettingChange& change)
{
    const script::SettingRow& row = *change.Setting;
    switch (row.kind) {
    case script::SettingKind::Text:
        return script::Format(script::Translate("zebrix-script", "%1 changed from \"%2\" to \"%3\""),
                              {row.name, change.Old, change.New});
    case script::SettingKind::Page:
        return script::Format(change.NewOn ? script::Translate("zebrix-script", "The page \"%1\" (%2) is now shown")
                                           : script::Translate("zebrix-script", "The page \"%1\" (%2) is no longer shown"),
                              {script::ShownCaption(row), row.name});
    default:
        return script::Format(change.NewOn ? script::Translate("zebrix-script", "\"%1\" (%2) is now on")
                                           : script::Translate("zebrix-script", "\"%1\" (%2) is now off"),
                              {script::ShownCaption(row), row.name});
    }
}

// A change of an entry of a list, or of a line the settings do not hold
// (no List), whose sentence names no list.
std::string EntryInWords(const EntryChange& change)
{
    // Without a list the sentence has no %1, but the entry is still %2, so one set of arguments
    // serves all six patterns. A translation must keep these numbers.
    const auto pattern = [&change]() -> std::string_view {
        const bool list = change.List != nullptr;
        switch (change.Kind) {
        case EntryChangeKind::Removed:
            return list ? script::Translate("zebrix-script", "Removed from %1: \"%2\"")
                        : script::Translate("zebrix-script", "Removed from the lines the settings do not hold: \"%2\"");
        case EntryChangeKind::Added:
            return list ? script::Translate("zebrix-script", "Added to %1: \"%2\"")
                        : script::Translate("zebrix-script", "Added to the lines the settings do not hold: \"%2\"");
        case EntryChangeKind::Moved:
            return list ? script::Translate("zebrix-script", "Moved in %1: \"%2\" from entry %3 to entry %4")
                        : script::Translate("zebrix-script",
                                            "Moved in the lines the settings do not hold: \"%2\" from entry %3 to entry %4");
        }
        return {};
    };
    const std::string_view list = change.List ? change.List->name : std::string_view();
    // People count from 1, so index 0 reads as "entry 1". Only the sentences for a move use %3 and
    // %4; for an entry added or removed these numbers are not shown.
    return script::Format(pattern(), {list, change.Entry, std::to_string(change.OldIndex + 1),
                                      std::to_string(change.NewIndex + 1)});
}

// One sentence a line, its control characters written as \xHH as `show`
// writes them.
std::string InWords(const script::SettingsDiff& diff, const std::vector<EntryChange>& others)
{
    std::string text;
    // The line end is added after Printable has run. A line feed inside a value is escaped, while
    // the one that ends the sentence stays real, so a change takes exactly one line.
    for (const script::SettingChange& change : diff.Settings)
        text += Printable(SettingInWords(change)) + "\n";
    for (const EntryChange& change : diff.Entries)
        text += Printable(EntryInWords(change)) + "\n";
    for (const EntryChange& change : others)
        text += Printable(EntryInWords(change)) + "\n";
    // Empty when nothing differs: two scripts that install the same print nothing in words.
    return text;
}

// A default-made JSON value is null, so a side on which the entry does not exist reads as null and
// cannot be taken for index 0.
nlohmann::ordered_json Index(std::size_t index)
{
    return index == EntryChange::NoIndex ? nlohmann::ordered_json() : nlohmann::ordered_json(index);
}

// Turns a position among the unkept lines into a line number of the file: with unkept lines at 4
// and 9, index 1 gives 9. The vector must be the one whose texts were compared, old with old and
// new with new, as the index is not checked.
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
            // dump throws on a string that is not valid UTF-8, and a script may hold any bytes, so
            // values from the files go through AsUtf8 first.
            setting["old"] = AsUtf8(std::string(change.Old));
            setting["new"] = AsUtf8(std::string(change.New));
        } else {
            setting["old"] = change.OldOn;
            setting["new"] = change.NewOn;
        }
        settings.push_back(std::move(setting));
    }
    json entries = json::array();
    // List is read here without a null check, so changes of unkept lines, which have no list, must
    // stay in the loop for the other lines.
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
    // Must stay the same condition as the exit status in RunDiff, or the report and the status
    // would disagree.
    json report = {{"same", diff.Same() && others.empty()},
                   {"settings", std::move(settings)},
                   {"entries", std::move(entries)},
                   {"otherLines", std::move(lines)}};
    return report.dump(2, ' ', true) + "\n";
}

}  // namespace

int RunDiff(const Invocation& invocation)
{
    // Both files are read before anything is printed, so a file that fails leaves standard output
    // empty. The failure passes through to main, which exits with 2 for diff.
    const script::ReadScriptResult older = Read(invocation.file);
    const script::ReadScriptResult newer = Read(invocation.newFile);
    const script::SettingsDiff diff = script::CompareSettings(older.Settings, newer.Settings);
    // Lines the settings do not hold reach the engine all the same.
    const std::vector<std::string> oldLines = Texts(older.UnkeptLines);
    const std::vector<std::string> newLines = Texts(newer.UnkeptLines);
    // The null list marks these changes as belonging to no list, which is what EntryInWords looks
    // at to choose its sentence.
    const std::vector<EntryChange> others = script::CompareEntries(oldLines, newLines, nullptr, false);
    PrintToStandardOutput(invocation.json ? AsJson(diff, others, older, newer) : InWords(diff, others));
    // Unkept lines count too: scripts with equal settings, one of them with an extra unkept line,
    // give 1.
    return diff.Same() && others.empty() ? 0 : 1;
}

}  // namespace cli
