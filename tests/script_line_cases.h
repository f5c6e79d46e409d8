// Script lines in every form the reader knows, for the tests of the core, the
// command line and the window: [FILES] entries whose lines take each form
// (those listed in script_reader.cpp as not coming back exactly included),
// and flag lines holding values the writer does not write.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "script/settings_table.h"
#include "script/setup_settings.h"
#include "test_support.h"

// Makes, under `tree`, the files and folders the entries name, and returns
// the entries: relative to `tree` (to be saved from there), but for one
// absolute one. Saved from `tree` on POSIX they give FileFormLines lines in
// the file form, among them those of entries that come back changed
// ("C:readme.txt" comes back "C\readme.txt"), and folder lines.
inline std::vector<std::string> MakeFilesLineCases(const std::filesystem::path& tree)
{
    std::filesystem::create_directories(tree / "docs");
    std::filesystem::create_directories(tree / "C:\\Data");
    std::filesystem::create_directories(tree / "folder");
    std::vector<std::string> entries = {"plain.txt",          "docs/readme.txt",       "docs/a:b.txt",
                                        "C:readme.txt",       "C:\\Data/readme.txt",   "docs/sub\\readme.txt",
                                        "\\readme.txt",       "C:\\a,0,b\\c.txt"};
    for (const std::string& file : entries)
        std::ofstream(tree / file) << "x";
    // "both,0,x,,," names nothing: its folder line reads as both forms.
    entries.insert(entries.end(),
                   {"./plain.txt", (tree / "plain.txt").string(), "*.txt", "folder", "gone", "both,0,x,,,", ""});
    return entries;
}

// [FILES] lines that only a save on Windows gives (a name holding a slash).
inline const QByteArrayList WindowsFilesLines = {",0,docs/a.txt,,,", "C:\\a,0,b/c.txt,,,"};

// The lines in the file form of a script saved from MakeFilesLineCases'
// entries, with WindowsFilesLines added.
inline constexpr int FileFormLines = 13;

// The script with WindowsFilesLines first in its [FILES] section.
inline QByteArray WithWindowsFilesLines(QByteArray script)
{
    return script.replace("[FILES]\r\n", "[FILES]\r\n" + WindowsFilesLines.join("\r\n") + "\r\n");
}

// The lines of a script in the file form.
inline qsizetype FileFormLinesIn(const QByteArray& script)
{
    qsizetype count = 0;
    for (const QByteArray& line : ScriptLines(script))
        count += line.endsWith(",,,") && !line.contains(",1,*.*,,%INSTALLPATH%\\");
    return count;
}

// The default script with every flag line (the folder options of [BUILD],
// the pages of [DIALOGS]) holding `value` after its key, and the licence
// and readme files named, so that the window ticks their page boxes exactly
// when their pages are on.
inline QByteArray ScriptWithFlagValues(const QByteArray& value)
{
    QList<QByteArray> lines = ScriptLines(ReadFixture("default.zbrx"));
    for (const script::SettingRow& row : script::ScriptRows()) {
        if (row.form != script::LineForm::Flag)
            continue;
        const QByteArray key(row.key.data(), qsizetype(row.key.size()));
        for (QByteArray& line : lines)
            if (line.startsWith(key))
                line = key + value;
    }
    for (QByteArray& line : lines)
        if (line == "ReadmePath=" || line == "LicensePath=")
            line += "/docs/" + line.left(line.indexOf('=')) + ".txt";
    QByteArray script;
    for (const QByteArray& line : lines)
        script += line + "\r\n";
    return script;
}

// What reading ScriptWithFlagValues(value) gives the flags: on for 1, off
// for nothing, blanks or 0 (padded or not), the start values for any other
// value; the other settings as the script has them.
inline script::SetupSettings SettingsWithFlagValues(const QByteArray& value)
{
    script::SetupSettings s;
    s.ReadmeFileName = "/docs/ReadmePath.txt";
    s.LicenseFileName = "/docs/LicensePath.txt";
    const QByteArray trimmed = value.trimmed();
    if (trimmed != "1" && trimmed != "0" && !trimmed.isEmpty())
        return s;
    for (const script::SettingRow& row : script::ScriptRows())
        if (row.form == script::LineForm::Flag)
            FlagOf(row, s) = trimmed == "1";
    return s;
}

// The values of a flag line the reader is asked to read, as a column
// "value" of QTest data rows: nothing, blanks, 0 and 1 bare and padded, and
// a value that is none of them.
inline void AddFlagValueRows()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("spaces") << QByteArray("   ");
    QTest::newRow("0") << QByteArray("0");
    QTest::newRow("0 padded") << QByteArray(" 0 ");
    QTest::newRow("1") << QByteArray("1");
    QTest::newRow("1 padded") << QByteArray("\t1  ");
    QTest::newRow("junk") << QByteArray("yes");
}
