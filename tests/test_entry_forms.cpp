// The entries the window forms from a chosen program and typed values.
#include <QtTest>

#include "script/entry_forms.h"
#include "script/file_names.h"

// Checks, as whole strings, the script entries formed from a program path and typed text, and the
// path routines that cut out a name, a folder or an extension. Qt Test runs each slot once per row
// of the table filled by the slot of the same name ending in _data. The slots share no state, so
// their order does not matter. Paths are only text here: no file is created or opened. Expected
// entries are written out in full, so a change in an entry's format has to be made in these tables
// too.
class TestEntryForms : public QObject {
    Q_OBJECT

private slots:
    // One path gives three entries that differ only in the place before the link name. The link
    // name is the file name with its last extension replaced by .lnk, while the target after the
    // comma keeps the file name whole.
    void shortcutEntries_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("startMenu");
        QTest::addColumn<QString>("quickLaunch");
        QTest::newRow("plain") << R"(C:\Build\tool.exe)" << R"(<Desktop>\tool.lnk,%INSTALLPATH%\tool.exe)"
                               << R"(%SHORTCUTSFOLDER%\tool.lnk,%INSTALLPATH%\tool.exe)"
                               << R"(<QuickLaunch>\tool.lnk,%INSTALLPATH%\tool.exe)";
        // The search for an extension has to stop at the last separator. Otherwise the dot in
        // My.Tools would be taken for it and runme would be lost, instead of becoming runme.lnk.
        QTest::newRow("no extension, dot in the folder") << R"(C:\My.Tools\runme)" << R"(<Desktop>\runme.lnk,%INSTALLPATH%\runme)"
                                                         << R"(%SHORTCUTSFOLDER%\runme.lnk,%INSTALLPATH%\runme)"
                                                         << R"(<QuickLaunch>\runme.lnk,%INSTALLPATH%\runme)";
        // Only the last extension goes: tool.new.exe becomes tool.new.lnk.
        QTest::newRow("two dots") << R"(D:\a\tool.new.exe)" << R"(<Desktop>\tool.new.lnk,%INSTALLPATH%\tool.new.exe)"
                                  << R"(%SHORTCUTSFOLDER%\tool.new.lnk,%INSTALLPATH%\tool.new.exe)"
                                  << R"(<QuickLaunch>\tool.new.lnk,%INSTALLPATH%\tool.new.exe)";
        QTest::newRow("percent sign") << R"(C:\x\100%.exe)" << R"(<Desktop>\100%.lnk,%INSTALLPATH%\100%.exe)"
                                      << R"(%SHORTCUTSFOLDER%\100%.lnk,%INSTALLPATH%\100%.exe)"
                                      << R"(<QuickLaunch>\100%.lnk,%INSTALLPATH%\100%.exe)";
        // The comma that parts link and target is neither quoted nor escaped inside a name, so
        // this entry holds three commas. The %s has to come through as it is, which it would not
        // if the name were used as a format string.
        QTest::newRow("comma and format text") << R"(C:\x\a,b%s.exe)" << R"(<Desktop>\a,b%s.lnk,%INSTALLPATH%\a,b%s.exe)"
                                               << R"(%SHORTCUTSFOLDER%\a,b%s.lnk,%INSTALLPATH%\a,b%s.exe)"
                                               << R"(<QuickLaunch>\a,b%s.lnk,%INSTALLPATH%\a,b%s.exe)";
        // A drive colon ends the folder part just as a slash does.
        QTest::newRow("drive colon only") << "C:tool.exe" << R"(<Desktop>\tool.lnk,%INSTALLPATH%\tool.exe)"
                                          << R"(%SHORTCUTSFOLDER%\tool.lnk,%INSTALLPATH%\tool.exe)"
                                          << R"(<QuickLaunch>\tool.lnk,%INSTALLPATH%\tool.exe)";
        QTest::newRow("POSIX path") << "/usr/local/bin/tool.exe" << R"(<Desktop>\tool.lnk,%INSTALLPATH%\tool.exe)"
                                    << R"(%SHORTCUTSFOLDER%\tool.lnk,%INSTALLPATH%\tool.exe)"
                                    << R"(<QuickLaunch>\tool.lnk,%INSTALLPATH%\tool.exe)";
        // The name's only dot is its first character, so all of .profile counts as extension and
        // the link name is a bare .lnk.
        QTest::newRow("hidden file, dot in folder") << "/home/a.b/.profile" << R"(<Desktop>\.lnk,%INSTALLPATH%\.profile)"
                                                    << R"(%SHORTCUTSFOLDER%\.lnk,%INSTALLPATH%\.profile)"
                                                    << R"(<QuickLaunch>\.lnk,%INSTALLPATH%\.profile)";
    }

    void shortcutEntries()
    {
        QFETCH(QString, program);
        const std::string path = program.toStdString();
        // QTEST compares with the current row's column of the given name, so these names must
        // match those added in shortcutEntries_data.
        QTEST(QString::fromStdString(script::DesktopShortcutEntry(path)), "desktop");
        QTEST(QString::fromStdString(script::StartMenuShortcutEntry(path)), "startMenu");
        QTEST(QString::fromStdString(script::QuickLaunchShortcutEntry(path)), "quickLaunch");
    }

    // The program is the same for every row; only the typed link name varies.
    void sendToEntries_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::newRow("default name") << "name of your description" << R"(<SentTo>\name of your description.lnk,%INSTALLPATH%\tool.exe)";
        QTest::newRow("typed") << "My Tool" << R"(<SentTo>\My Tool.lnk,%INSTALLPATH%\tool.exe)";
        // Here .lnk is appended to the typed text and replaces nothing, unlike in the entries
        // named after the program.
        QTest::newRow("typed .lnk doubles") << "x.lnk" << R"(<SentTo>\x.lnk.lnk,%INSTALLPATH%\tool.exe)";
        // An emptied name stays empty; the default text is not put back.
        QTest::newRow("emptied") << "" << R"(<SentTo>\.lnk,%INSTALLPATH%\tool.exe)";
        // A typed backslash stays a separator in the link's path, and the doubled percent sign is
        // not reduced to one.
        QTest::newRow("backslash and percent stay") << R"(sub\50%%s)" << R"(<SentTo>\sub\50%%s.lnk,%INSTALLPATH%\tool.exe)";
    }

    void sendToEntries()
    {
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QCOMPARE(QString::fromStdString(script::SendToShortcutEntry(R"(C:\Build\tool.exe)", typed.toStdString())), entry);
    }

    void uninstallEntryIsTheDefaultShortcut()
    {
        // The length is passed along, so the comparison covers the constant's full size and does
        // not rely on a closing zero byte.
        QCOMPARE(QString::fromUtf8(script::UninstallShortcutEntry.data(), script::UninstallShortcutEntry.size()),
                 QString(R"(%SHORTCUTSFOLDER%\Uninstall.lnk,%INSTALLPATH%\uninstall.exe)"));
        // Newly made settings hold exactly this one shortcut, so the constant and the default list
        // have to change together.
        QVERIFY(script::SetupSettings{}.ShortcutEntries ==
                std::vector<std::string>{R"(%SHORTCUTSFOLDER%\Uninstall.lnk,%INSTALLPATH%\uninstall.exe)"});
    }

    void executeEntries_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("entry");
        QTest::newRow("plain") << R"(C:\Build\tool.exe)" << R"(%INSTALLPATH%\tool.exe)";
        QTest::newRow("no extension, dot in the folder") << R"(C:\My.Tools\runme)" << R"(%INSTALLPATH%\runme)";
        QTest::newRow("percent sign") << R"(C:\x\100%.exe)" << R"(%INSTALLPATH%\100%.exe)";
        QTest::newRow("no folder") << "tool.exe" << R"(%INSTALLPATH%\tool.exe)";
    }

    void executeEntries()
    {
        QFETCH(QString, program);
        QTEST(QString::fromStdString(script::ExecuteEntry(program.toStdString())), "entry");
    }

    // The description fills two neighbouring fields, and the quotation marks in the raw strings
    // are part of the entry.
    void associationEntries_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("entry");
        QTest::newRow("defaults") << ".zip" << "My program"
                                  << R"(.zip,YourName.YourProgram.1,,My program,My program,"%INSTALLPATH%\tool.exe" "%1",0)";
        // An extension typed without a dot is not given one.
        QTest::newRow("typed") << "txt" << "Text document"
                               << R"(txt,YourName.YourProgram.1,,Text document,Text document,"%INSTALLPATH%\tool.exe" "%1",0)";
        // Empty values leave their fields empty but keep the commas, so the later fields stay in
        // position.
        QTest::newRow("both emptied") << "" << "" << R"(,YourName.YourProgram.1,,,,"%INSTALLPATH%\tool.exe" "%1",0)";
        QTest::newRow("comma and percent stay") << "%s" << "a,b 100%"
                                                << R"(%s,YourName.YourProgram.1,,a,b 100%,a,b 100%,"%INSTALLPATH%\tool.exe" "%1",0)";
    }

    void associationEntries()
    {
        QFETCH(QString, extension);
        QFETCH(QString, description);
        QTEST(QString::fromStdString(script::AssociationEntry(extension.toStdString(), description.toStdString(),
                                                              R"(C:\Build\tool.exe)")),
              "entry");
    }

    // In each row folder and fileName joined give the path again: the separator, or the drive
    // colon, stays with the folder.
    void fileNameRoutines_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("withLnk");
        QTest::newRow("windows path") << R"(C:\Build\tool.exe)" << "tool.exe" << R"(C:\Build\)" << R"(C:\Build\tool.lnk)";
        QTest::newRow("drive colon") << "C:tool" << "tool" << "C:" << "C:tool.lnk";
        QTest::newRow("no folder") << "a.b.c" << "a.b.c" << "" << "a.b.lnk";
        QTest::newRow("dot only in folder") << R"(C:\My.Tools\runme)" << "runme" << R"(C:\My.Tools\)" << R"(C:\My.Tools\runme.lnk)";
        QTest::newRow("posix") << "/a.b/c" << "c" << "/a.b/" << "/a.b/c.lnk";
        // With nothing after the last separator the name is empty, and the new extension follows
        // the separator directly.
        QTest::newRow("trailing separator") << R"(C:\dir\)" << "" << R"(C:\dir\)" << R"(C:\dir\.lnk)";
        QTest::newRow("empty") << "" << "" << "" << ".lnk";
    }

    void fileNameRoutines()
    {
        QFETCH(QString, path);
        const std::string p = path.toStdString();
        QTEST(QString::fromStdString(script::ExtractFileName(p)), "fileName");
        QTEST(QString::fromStdString(script::ExtractFilePath(p)), "folder");
        // The new extension is passed with its dot.
        QTEST(QString::fromStdString(script::ChangeFileExt(p, ".lnk")), "withLnk");
    }
};

// No application object is created, so a slot added here that needs an event loop would need
// another main macro.
QTEST_APPLESS_MAIN(TestEntryForms)
#include "test_entry_forms.moc"
