#include "script/script_line_numbers.h"

namespace script {

ScriptLineNumbers::ScriptLineNumbers(const SetupSettings& settings)
{
    const std::span<const SettingRow> rows = ScriptRows();
    lines_.assign(rows.size(), 0);
    std::size_t line = 0;  // the last line counted
    std::size_t header = 0;
    bool skipping = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SettingRow& row = rows[i];
        if (i == 0 || rows[i - 1].section != row.section) {
            // A section whose Switch is off is left out with its empty line;
            // every other section but the first follows an empty line.
            skipping = row.form == LineForm::Switch && !FlagOf(row, settings);
            if (!skipping) {
                line += line == 0 ? 1 : 2;
                header = line;
            }
        }
        if (skipping)
            continue;
        switch (row.form) {
        case LineForm::Switch:
            lines_[i] = header;
            break;
        case LineForm::Entries:
        case LineForm::FileLines:
            lines_[i] = line + 1;
            line += ListOf(row, settings).size();
            break;
        default:
            lines_[i] = ++line;
            break;
        }
    }
    count_ = line;
}

std::size_t ScriptLineNumbers::Of(const SettingRow& row) const
{
    const std::span<const SettingRow> rows = ScriptRows();
    return lines_[std::size_t(&row - rows.data())];
}

}  // namespace script
