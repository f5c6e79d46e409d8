// Where each line stands in the script that given settings are written as:
// the same walk over the settings table that the writer makes, counting
// lines instead of writing them.
#pragma once

#include <cstddef>
#include <vector>

#include "script/settings_table.h"
#include "script/setup_settings.h"

namespace script {

class ScriptLineNumbers {
public:
    explicit ScriptLineNumbers(const SetupSettings& settings);

    // The 1-based line of a row of ScriptRows(): a Fixed, Text, Flag or Copy
    // row's own line; for a list row the line its first entry stands on (or
    // would stand on); for a Switch row its section's header. 0 for a row
    // whose section is left out.
    std::size_t Of(const SettingRow& row) const;

    // The line of entry `index` (0-based) of a list row.
    std::size_t OfEntry(const SettingRow& listRow, std::size_t index) const { return Of(listRow) + index; }

    // How many lines the script has.
    std::size_t Count() const { return count_; }

private:
    std::vector<std::size_t> lines_;  // by the row's place in ScriptRows()
    std::size_t count_ = 0;
};

}  // namespace script
