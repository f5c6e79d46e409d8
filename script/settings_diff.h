// What changes for the person who installs between two setups: the settings
// that differ, and the entries added to, removed from and moved within the
// four lists. `zebrix-script diff` prints it in words.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/settings_table.h"
#include "script/setup_settings.h"

namespace script {

// A text or a flag that differs.
struct SettingChange {
    const SettingRow* Setting = nullptr;  // a row of AllSettings()
    std::string_view Old;  // a text's values; views into the settings compared
    std::string_view New;
    bool OldOn = false;  // a flag's values
    bool NewOn = false;
};

enum class EntryChangeKind { Removed, Added, Moved };

struct EntryChange {
    const SettingRow* List = nullptr;  // nullptr for lines that no list holds
    EntryChangeKind Kind = EntryChangeKind::Added;
    std::string_view Entry;  // a view into the entries compared
    static constexpr std::size_t NoIndex = std::size_t(-1);
    std::size_t OldIndex = NoIndex;  // 0-based; none for an added entry
    std::size_t NewIndex = NoIndex;  // none for a removed entry
};

struct SettingsDiff {
    std::vector<SettingChange> Settings;  // in the order of AllSettings()
    std::vector<EntryChange> Entries;     // list by list, in that order

    bool Same() const { return Settings.empty() && Entries.empty(); }
};

// Whether the order of a list's entries changes what is installed: the
// commands run after install run in their order; files, shortcuts and
// associations are made whatever their order.
bool OrderMatters(const SettingRow& list);

// The changes from `older` to `newer`. Entries are matched by their text:
// the k-th of equal entries in one list with the k-th in the other. In a
// list whose order matters, the fewest entries that must move for the
// matched ones to stand in the new order are moved; elsewhere no entry is.
// Within a list the removed entries come first (in their old order), then
// the added, then the moved (both in their new order). The result views the
// texts of both settings: it is valid while they are.
SettingsDiff CompareSettings(const SetupSettings& older, const SetupSettings& newer);

// The same for one sequence of lines, each change with `list` as its List.
std::vector<EntryChange> CompareEntries(std::span<const std::string> older, std::span<const std::string> newer,
                                        const SettingRow* list, bool orderMatters);

}  // namespace script
