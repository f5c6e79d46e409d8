#include "cli/lines_in_file.h"

#include <algorithm>
#include <string>

#include "script/script_line_numbers.h"
#include "script/settings_table.h"

namespace cli {

namespace {

// A line of the written script: its text where the settings alone give it,
// none for a [FILES] line, whose form the file system decides.
struct WrittenLine {
    bool known = false;
    std::string text;
};

std::vector<WrittenLine> WrittenLines(const script::SetupSettings& settings)
{
    using script::LineForm;
    const script::ScriptLineNumbers numbers(settings);
    std::vector<WrittenLine> lines;
    const auto put = [&](std::size_t line, bool known, std::string text) {
        if (lines.size() < line)
            lines.resize(line);
        lines[line - 1] = {known, std::move(text)};
    };
    const std::span<const script::SettingRow> rows = script::ScriptRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const script::SettingRow& row = rows[i];
        const std::size_t line = numbers.Of(row);
        if (line == 0)
            continue;  // a section left out
        if (i == 0 || rows[i - 1].section != row.section) {
            const std::size_t header = row.form == LineForm::Switch ? line : line - 1;
            if (header > 1)
                put(header - 1, true, {});
            put(header, true, std::string(script::HeaderOf(row.section)));
        }
        switch (row.form) {
        case LineForm::Switch:
            break;
        case LineForm::Entries: {
            const auto& entries = ListOf(row, settings);
            for (std::size_t k = 0; k < entries.size(); ++k)
                put(line + k, true, entries[k]);
            break;
        }
        case LineForm::FileLines: {
            const std::size_t count = ListOf(row, settings).size();
            for (std::size_t k = 0; k < count; ++k)
                put(line + k, false, {});
            break;
        }
        default:
            put(line, true, script::LineOf(row, settings));
        }
    }
    return lines;
}

// How many lines FileLines gives.
std::size_t FileLineCount(std::string_view bytes)
{
    return std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) + (!bytes.empty() && bytes.back() != '\n');
}

}  // namespace

std::vector<std::string_view> FileLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

LinesInFile::LinesInFile(const script::SetupSettings& settings, std::string_view bytes,
                         const std::vector<script::UnkeptLine>& unkept)
{
    // A file that holds only the lines the settings give holds them where
    // they are written.
    if (unkept.empty() && FileLineCount(bytes) == script::ScriptLineNumbers(settings).Count())
        return;
    const std::vector<WrittenLine> written = WrittenLines(settings);
    const std::vector<std::string_view> file = FileLines(bytes);

    std::vector<bool> isUnkept(file.size(), false);
    for (const script::UnkeptLine& line : unkept)
        if (line.LineNumber >= 1 && line.LineNumber <= file.size())
            isUnkept[line.LineNumber - 1] = true;
    const auto matches = [&](std::size_t w, std::size_t f) {
        return f < file.size() && !isUnkept[f] && (!written[w].known || written[w].text == file[f]);
    };

    // Line by line. A run of lines the settings do not hold stands for the
    // fewest written lines changed by hand after which the file goes on as
    // written, the rest of the run was added; a written line that the file
    // lacks stands where the file goes on.
    const std::size_t count = written.size();
    lines_.resize(count);
    std::size_t f = 0;
    std::size_t w = 0;
    while (w < count) {
        if (f >= file.size()) {
            lines_[w++] = std::max<std::size_t>(file.size(), 1);
        } else if (matches(w, f)) {
            lines_[w++] = ++f;
        } else if (isUnkept[f]) {
            std::size_t run = 0;
            while (f + run < file.size() && isUnkept[f + run])
                ++run;
            std::size_t changed = 0;
            while (changed <= run && w + changed < count && !matches(w + changed, f + run))
                ++changed;
            if (changed > run || w + changed >= count)
                changed = std::min(run, count - w);
            for (std::size_t k = 0; k < changed; ++k)
                lines_[w + k] = f + k + 1;
            w += changed;
            f += run;
        } else if (w + 1 < count && matches(w + 1, f)) {
            lines_[w++] = f + 1;
        } else {
            lines_[w++] = ++f;  // the same line, written otherwise
        }
    }
}

std::size_t LinesInFile::operator()(std::size_t writtenLine) const
{
    if (lines_.empty() || writtenLine == 0 || writtenLine > lines_.size())
        return writtenLine;
    return lines_[writtenLine - 1];
}

}  // namespace cli
