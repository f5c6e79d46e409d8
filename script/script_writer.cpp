#include "script/script_writer.h"

#include <cstring>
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
    // A search for one byte runs over whole words at once; find_first_of
    // with two looks at each byte on its own.
    return std::memchr(text.data(), '\r', text.size()) || std::memchr(text.data(), '\n', text.size());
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

// An entry's [FILES] line in pieces, once its form is known.
struct FilesLine {
    std::string_view head;
    std::string_view form;
    std::string_view name;
    std::string_view tail;
};

FilesLine FormFilesLine(std::string_view entry, FilesLineForm form)
{
    if (form.IsFile()) {
        // The folder part loses its last character: the delimiter the name
        // follows.
        const std::size_t nameStart = form.NameStart();
        return {entry.substr(0, nameStart == 0 ? 0 : nameStart - 1), ",0,", entry.substr(nameStart), ",,,"};
    }
    const auto separator = FindLastOf(entry, "\\/");
    return {entry, ",1,*.*,,%INSTALLPATH%\\", separator == std::string_view::npos ? entry : entry.substr(separator + 1),
            ""};
}

// The form the existence test gives: a file splits at its last file-name
// delimiter (ExtractFileName).
FilesLineForm JudgedForm(std::string_view entry, bool isFile)
{
    if (!isFile)
        return FilesLineForm::Folder();
    const auto delimiter = FindLastOf(entry, FileNameDelimiters);
    return FilesLineForm::File(delimiter == std::string_view::npos ? 0 : delimiter + 1);
}

// A form that fits its entry, or none.
FilesLineForm KnownForm(std::span<const FilesLineForm> forms, std::size_t i, const std::string& entry)
{
    if (i >= forms.size() || (forms[i].IsFile() && forms[i].NameStart() > entry.size()))
        return {};
    return forms[i];
}

void WriteFileLines(ScriptFile& file, const std::vector<std::string>& entries, std::span<const FilesLineForm> forms)
{
    // The entries whose form is not known are searched together, so that a
    // folder several patterns search is read once. The script file exists by
    // now: an entry may name it.
    std::vector<bool> found;
    std::size_t unknown = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        unknown += !KnownForm(forms, i, entries[i]).Known();
    if (unknown == entries.size()) {
        found = FileSearchFindsFiles(entries);
    } else if (unknown > 0) {
        std::vector<std::string> searched;
        searched.reserve(unknown);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!KnownForm(forms, i, entries[i]).Known())
                searched.push_back(entries[i]);
        found = FileSearchFindsFiles(searched);
    }
    file.CheckKeepSaving();
    std::size_t next = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        FilesLineForm form = KnownForm(forms, i, entries[i]);
        if (!form.Known())
            form = JudgedForm(entries[i], found[next++]);
        const FilesLine line = FormFilesLine(entries[i], form);
        file.WriteLine(line.head, line.form, line.name, line.tail);
    }
}

void WriteRow(ScriptFile& file, const SettingRow& row, const SetupSettings& s, std::span<const FilesLineForm> fileForms)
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
        WriteFileLines(file, ListOf(row, s), fileForms);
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
void WriteSections(ScriptFile& file, const SetupSettings& s, std::span<const FilesLineForm> fileForms)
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
            WriteRow(file, row, s, fileForms);
    }
}

}  // namespace

std::string FilesSectionLine(const std::string& entry)
{
    return FilesSectionLine(entry, FilesLineForm());
}

std::string FilesSectionLine(const std::string& entry, FilesLineForm form)
{
    form = KnownForm(std::span(&form, 1), 0, entry);
    if (!form.Known())
        form = JudgedForm(entry, FileSearchFindsFile(entry));
    const FilesLine line = FormFilesLine(entry, form);
    std::string text(line.head);
    text += line.form;
    text += line.name;
    text += line.tail;
    return text;
}

void WriteSetupScript(const std::filesystem::path& fileName, const SetupSettings& settings)
{
    WriteSetupScript(fileName, settings, std::span<const FilesLineForm>());
}

void WriteSetupScript(const std::filesystem::path& fileName, const SetupSettings& settings,
                      const SaveProgress& progress)
{
    WriteSetupScript(fileName, settings, std::span<const FilesLineForm>(), progress);
}

void WriteSetupScript(const std::filesystem::path& fileName, const SetupSettings& settings,
                      std::span<const FilesLineForm> fileForms, const SaveProgress& progress)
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
    WriteSections(file, settings, fileForms);
    file.Close();
}

}  // namespace script
