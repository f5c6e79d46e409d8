#include "script/script_writer.h"

#include <string_view>
#include <vector>

#include "script/file_search.h"
#include "script/script_file.h"
#include "script/script_line_limits.h"
#include "script/settings_table.h"

namespace script {

namespace {

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

[[noreturn]] void RefuseLineBreak(const std::string& setting)
{
    throw InvalidSettingError(setting + " holds a line break, which would split a script line; "
                                        "nothing was written");
}

// Every value is one line of the script at most: a CR or LF inside one would
// start lines, or whole sections, of its own. The texts are checked first,
// then the lists' entries.
void CheckSingleLines(const SetupSettings& s)
{
    for (const SettingRow* row : AllSettings())
        if (row->kind == SettingKind::Text && HasLineBreak(TextOf(*row, s)))
            RefuseLineBreak(std::string(row->name));
    for (const SettingRow* row : AllSettings()) {
        if (row->kind != SettingKind::List)
            continue;
        const std::vector<std::string>& entries = ListOf(*row, s);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (HasLineBreak(entries[i]))
                RefuseLineBreak(std::string(row->name) + " entry " + std::to_string(i + 1));
    }
    CheckLineLimits(s);
}

// An entry's [FILES] line in pieces, once its existence test is known.
struct FilesLine {
    std::string_view head;
    std::string_view form;
    std::string name;
    std::string_view tail;
};

FilesLine FormFilesLine(std::string_view entry, bool isFile)
{
    if (isFile) {
        std::string name = ExtractFileName(entry);
        // The folder part loses its last character: the delimiter it ends with.
        std::string_view folder = entry.substr(0, entry.size() - name.size());
        if (!folder.empty())
            folder.remove_suffix(1);
        return {folder, ",0,", std::move(name), ",,,"};
    }
    return {entry, ",1,*.*,,%INSTALLPATH%\\", ExtractLastPathSegment(entry), ""};
}

void WriteFileLines(ScriptFile& file, const std::vector<std::string>& entries)
{
    // All entries are searched together, so that a folder several patterns
    // search is read once. The script file exists by now: an entry may name it.
    const std::vector<bool> found = FileSearchFindsFiles(entries);
    file.CheckKeepSaving();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FilesLine line = FormFilesLine(entries[i], found[i]);
        file.WriteLine(line.head, line.form, line.name, line.tail);
    }
}

void WriteRow(ScriptFile& file, const SettingRow& row, const SetupSettings& s)
{
    switch (row.form) {
    case LineForm::Fixed:
        file.WriteLine(row.key);
        break;
    case LineForm::Text:
        file.WriteLine(row.key, TextOf(row, s));
        break;
    case LineForm::Flag:
        file.WriteLine(row.key, FlagOf(row, s) ? "1" : row.off);
        break;
    case LineForm::Entries:
        for (const std::string& entry : ListOf(row, s))
            file.WriteLine(entry);
        break;
    case LineForm::FileLines:
        WriteFileLines(file, ListOf(row, s));
        break;
    case LineForm::Switch:
        break;
    case LineForm::Copy:
        file.WriteLine(row.key, s.*row.text, row.middle, row.text2 ? std::string_view(s.*row.text2) : "");
        break;
    }
}

// The sections in their order, each after an empty line but the first; a
// section whose Switch is off is left out with its empty line.
void WriteSections(ScriptFile& file, const SetupSettings& s)
{
    bool first = true;
    bool skipping = false;
    const SettingRow* previous = nullptr;
    for (const SettingRow& row : ScriptRows()) {
        if (!previous || previous->section != row.section) {
            skipping = row.form == LineForm::Switch && !FlagOf(row, s);
            if (!skipping) {
                if (!first)
                    file.WriteLine("");
                file.WriteLine(HeaderOf(row.section));
                first = false;
            }
        }
        previous = &row;
        if (!skipping)
            WriteRow(file, row, s);
    }
}

}  // namespace

std::string FilesSectionLine(const std::string& entry)
{
    const FilesLine line = FormFilesLine(entry, FileSearchFindsFile(entry));
    std::string text(line.head);
    text += line.form;
    text += line.name;
    text += line.tail;
    return text;
}

void WriteSetupScript(const std::filesystem::path& fileName, const SetupSettings& settings)
{
    WriteSetupScript(fileName, settings, {});
}

void WriteSetupScript(const std::filesystem::path& fileName, const SetupSettings& settings,
                      const SaveProgress& progress)
{
    CheckSingleLines(settings);

    // 66 lines with empty lists and no [INIFILES], which takes three.
    const std::size_t total = 66 + (settings.AddUrl ? 3 : 0) + settings.FileEntries.size()
                              + settings.ShortcutEntries.size() + settings.ExecuteEntries.size()
                              + settings.AssociationEntries.size();
    ScriptFile file(fileName, progress ? KeepSaving([&progress, total](std::size_t done) {
        return progress(done, total);
    })
                                       : KeepSaving());
    WriteSections(file, settings);
    file.Close();
}

}  // namespace script
