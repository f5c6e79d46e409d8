// The script file, line by line: defaults, settings, sections and [FILES] lines.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <functional>

#include "script/script_writer.h"
#include "current_folder.h"
#include "test_support.h"

using script::SetupSettings;

namespace {

using Mutation = std::function<void(SetupSettings&)>;
using Replacements = QList<QPair<QByteArray, QByteArray>>;

// Runs a test body with the current folder set to `folder`.
}  // namespace

// The macro lets a Mutation travel through addColumn and QFETCH, which look column types up in
// Qt's metatype system. It has to stand at global scope, so it follows the unnamed namespace.
// Replacements needs no such line, because Qt registers QList and QPair of known types by itself.
Q_DECLARE_METATYPE(Mutation)

class TestScriptWriter : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // One temporary folder serves the whole run, so calls that keep the default name overwrite the
    // same out.zbrx. Pass another name when a test depends on which files exist.
    QByteArray Save(const SetupSettings& settings, const QString& name = "out.zbrx")
    {
        return SavedScript(dir_.filePath(name), settings);
    }

private slots:
    // Compares raw bytes with the fixture, so line endings and trailing blanks count too. The
    // eachSettingLandsOnItsLines rows build on this same fixture: if the defaults change, the
    // fixture, the line count and the "from" texts in those rows have to change together.
    void defaultsGiveTheDefaultScript()
    {
        const QByteArray first = Save(SetupSettings{});
        QCOMPARE(first, ReadFixture("default.zbrx"));
        QCOMPARE(ScriptLines(first).size(), 71);
        QVERIFY(!first.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(Save(SetupSettings{}), first);  // saving again gives the same bytes
    }

    // With both lists empty and the URL off, the script shrinks from 71 lines to 66. The
    // [INIFILES] header goes away with the URL, while [SHORTCUTS] and [EXECUTE] keep their headers
    // with nothing under them.
    void emptyListsWithoutUrlGiveSixtySixLines()
    {
        SetupSettings s;
        s.ShortcutEntries.clear();
        s.ExecuteEntries.clear();
        s.AddUrl = false;
        const QByteArray bytes = Save(s);
        const auto lines = ScriptLines(bytes);
        QCOMPARE(lines.size(), 66);
        // [EXECUTE] is the last section, so no blank separator line follows it, unlike the
        // sections before it.
        QVERIFY(bytes.endsWith("\r\n\r\n[EXECUTE]\r\n"));
        QVERIFY(!bytes.contains("[INIFILES]"));
        QVERIFY(bytes.contains("Uninstalling? Please tell us why\r\n\r\n[ASSOCIATIONS]\r\n\r\n[EXECUTE]"));
        QVERIFY(bytes.contains("[SHORTCUTS]\r\n\r\n[REGISTRY]"));
    }

    // Each setting changes exactly its own lines of the default script.
    void eachSettingLandsOnItsLines_data()
    {
        QTest::addColumn<Mutation>("mutate");
        QTest::addColumn<Replacements>("replacements");

        const QByteArray url = "http://www.yourcompany.example";
        // The switched-off group box is written as a single blank after the equals sign, while the
        // switched-off desktop and quick launch boxes have nothing there. The trailing blank in
        // the expected text is therefore significant.
        QTest::newRow("program group off")
            << Mutation([](SetupSettings& s) { s.CreateProgramGroup = false; })
            << Replacements{{"GroupCheckBox=1", "GroupCheckBox= "}};
        QTest::newRow("desktop on, quick launch off")
            << Mutation([](SetupSettings& s) { s.CreateDesktopShortcuts = true; })
            << Replacements{{"DesktopCheckBox=", "DesktopCheckBox=1"}};
        QTest::newRow("quick launch on, desktop off")
            << Mutation([](SetupSettings& s) { s.CreateQuickLaunchShortcut = true; })
            << Replacements{{"OuickLaunchCheckBox=", "OuickLaunchCheckBox=1"}};
        // By default four of the eight page flags are 1 and four are 0. This row lists just the
        // four that drop to 0 and the next row the four that rise to 1, so together they cover all
        // eight.
        QTest::newRow("all page flags off")
            << Mutation([](SetupSettings& s) { s.DialogPages = {false, false, false, false, false, false, false, false}; })
            << Replacements{{"Language=1", "Language=0"}, {"InstallWelcome=1", "InstallWelcome=0"},
                            {"DestinationFolder=1", "DestinationFolder=0"}, {"ShortcutsFolder=1", "ShortcutsFolder=0"}};
        QTest::newRow("all page flags on")
            << Mutation([](SetupSettings& s) { s.DialogPages = {true, true, true, true, true, true, true, true}; })
            << Replacements{{"LicenseAgreement=0", "LicenseAgreement=1"}, {"Readme=0", "Readme=1"},
                            {"ReadyToInstall=0", "ReadyToInstall=1"}, {"SetupComplete=0", "SetupComplete=1"}};
        QTest::newRow("empty version")
            << Mutation([](SetupSettings& s) { s.ProductVersion.clear(); })
            << Replacements{{"%VERSION%=1.0", "%VERSION%="}};
        // The name must come through byte for byte: %s, %d and %% are not treated as format codes,
        // commas are not quoted and outer blanks are not trimmed. Only three lines change, since
        // other values such as the install path refer to it through %PRODUCTSHORTNAME%.
        QTest::newRow("product name with format characters, commas and blanks")
            << Mutation([](SetupSettings& s) { s.ProductShortName = " 100%s, <a>\\%d %% "; })
            << Replacements{{"%PRODUCTSHORTNAME%=My Setup", "%PRODUCTSHORTNAME%= 100%s, <a>\\%d %% "},
                            {"%UNINSTALLKEY%,Publisher,1,My Setup", "%UNINSTALLKEY%,Publisher,1, 100%s, <a>\\%d %% "},
                            {"%INSTALLPATH%\\My Setup_home_page.url,InternetShortcut,URL," + url,
                             "%INSTALLPATH%\\ 100%s, <a>\\%d %% _home_page.url,InternetShortcut,URL," + url}};
        // The address is repeated on four lines, three under the uninstall key and one for the
        // .url file, and its comma and %20 are written unescaped on each.
        QTest::newRow("home page with percent and comma")
            << Mutation([](SetupSettings& s) { s.HomePageUrl = "http://x.example/a,b?q=%20"; })
            << Replacements{{"%UNINSTALLKEY%,URLInfoAbout,1," + url, "%UNINSTALLKEY%,URLInfoAbout,1,http://x.example/a,b?q=%20"},
                            {"%UNINSTALLKEY%,HelpLink,1," + url, "%UNINSTALLKEY%,HelpLink,1,http://x.example/a,b?q=%20"},
                            {"%UNINSTALLKEY%,URLUpdateInfo,1," + url, "%UNINSTALLKEY%,URLUpdateInfo,1,http://x.example/a,b?q=%20"},
                            {"%INSTALLPATH%\\My Setup_home_page.url,InternetShortcut,URL," + url,
                             "%INSTALLPATH%\\My Setup_home_page.url,InternetShortcut,URL,http://x.example/a,b?q=%20"}};
        // The bytes E9 and FF here are not valid UTF-8, so the row would fail if the writer
        // converted the text between encodings. An empty group still keeps its key, with nothing
        // after the equals sign.
        QTest::newRow("macros and 8-bit bytes")
            << Mutation([](SetupSettings& s) {
                   s.InstallPath = "<Windows>";
                   s.ShortcutsFolder = "\xE9t\xE9 \xFF";
                   s.ShortcutsGroup = "";
               })
            << Replacements{{"%INSTALLPATH%=<ProgramFiles>\\%PRODUCTSHORTNAME%", "%INSTALLPATH%=<Windows>"},
                            {"%SHORTCUTSFOLDER%=<Programs>\\%SHORTCUTSGROUP%", "%SHORTCUTSFOLDER%=\xE9t\xE9 \xFF"},
                            {"%SHORTCUTSGROUP%=%PRODUCTSHORTNAME%", "%SHORTCUTSGROUP%="}};
        // Both paths are written even though the LicenseAgreement and Readme flags stay 0; setting
        // a file name does not switch its page on.
        QTest::newRow("licence and readme files, flags off")
            << Mutation([](SetupSettings& s) {
                   s.LicenseFileName = "C:\\Docs\\license.txt";
                   s.ReadmeFileName = "/home/me/read me.txt";
               })
            << Replacements{{"ReadmePath=", "ReadmePath=/home/me/read me.txt"},
                            {"LicensePath=", "LicensePath=C:\\Docs\\license.txt"}};
    }

    // Applies the row's replacements to the fixture's lines and compares the complete list, so a
    // setting that also disturbs an unrelated line fails the row.
    void eachSettingLandsOnItsLines()
    {
        QFETCH(Mutation, mutate);
        QFETCH(Replacements, replacements);
        SetupSettings s;
        mutate(s);

        auto expected = ScriptLines(ReadFixture("default.zbrx"));
        for (const auto& [from, to] : replacements) {
            // Matches whole lines, not parts of them. Exactly one hit is required, because indexOf
            // below would return -1 for a missing line and would pick just the first of several.
            QCOMPARE(expected.count(from), 1);
            expected[expected.indexOf(from)] = to;
        }
        QCOMPARE(ScriptLines(Save(s)), expected);
    }

    // An empty entry becomes a blank line of its own. For "a,b", "", "a,b" the first blank line is
    // the entry and the second is the separator before [REGISTRY]. In [EXECUTE], which has no
    // separator, the final blank line is the empty entry itself.
    void listEntriesAreCopiedInOrderWithDuplicatesAndEmptyLines()
    {
        SetupSettings s;
        s.ShortcutEntries = {"a,b", "", "a,b"};
        s.AssociationEntries = {".zip,YourName.YourProgram.1,,x,x,\"%INSTALLPATH%\\t.exe\" \"%1\",0"};
        s.ExecuteEntries = {"first", ""};
        const QByteArray bytes = Save(s);
        QVERIFY(bytes.contains("[SHORTCUTS]\r\na,b\r\n\r\na,b\r\n\r\n[REGISTRY]\r\n"));
        QVERIFY(bytes.contains("[ASSOCIATIONS]\r\n.zip,YourName.YourProgram.1,,x,x,\"%INSTALLPATH%\\t.exe\" \"%1\",0\r\n\r\n[EXECUTE]"));
        QVERIFY(bytes.endsWith("[EXECUTE]\r\nfirst\r\n\r\n"));
    }

    // Entries are tested relative to a folder holding the literal names the
    // lines are about: on POSIX "C:\Data\readme.txt" is one file name.
    void filesSectionLines_data()
    {
        // An "@" in either column stands for the temporary folder, whose path is known only at run
        // time. A file gives its folder, 0 and its name; anything else gives the whole entry, 1,
        // *.* and a target under %INSTALLPATH% named after the last path segment.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("line");
        QTest::newRow("file") << R"(C:\Data\readme.txt)" << R"(C:\Data,0,readme.txt,,,)";
        QTest::newRow("file in a root") << R"(C:\readme.txt)" << R"(C:,0,readme.txt,,,)";
        // The split also happens at a colon, and the separator is dropped: "C:readme.txt" becomes
        // folder "C" and file "readme.txt".
        QTest::newRow("split at a colon") << R"(C:readme.txt)" << R"(C,0,readme.txt,,,)";
        QTest::newRow("folder") << R"(C:\Data\Docs)" << R"(C:\Data\Docs,1,*.*,,%INSTALLPATH%\Docs)";
        // Nothing follows the last backslash, so the segment is empty and the target ends at
        // %INSTALLPATH%\.
        QTest::newRow("trailing backslash") << R"(C:\Data\Docs\)" << R"(C:\Data\Docs\,1,*.*,,%INSTALLPATH%\)";
        QTest::newRow("slash path") << "D:/Work/Images" << R"(D:/Work/Images,1,*.*,,%INSTALLPATH%\Images)";
        QTest::newRow("missing") << "Docs" << R"(Docs,1,*.*,,%INSTALLPATH%\Docs)";
        QTest::newRow("empty") << "" << R"(,1,*.*,,%INSTALLPATH%\)";
        QTest::newRow("wildcard, first match a file") << R"(C:\Data\*.txt)" << R"(C:\Data,0,*.txt,,,)";
        // A pattern that matches nothing is handled like a missing path: it gets a folder line,
        // with the pattern itself as the last segment.
        QTest::newRow("wildcard, no match") << R"(C:\Data\*.doc)" << R"(C:\Data\*.doc,1,*.*,,%INSTALLPATH%\*.doc)";
        QTest::newRow("relative file without folder") << "plain.txt" << ",0,plain.txt,,,";
        QTest::newRow("native file") << "@/sub/readme.txt" << "@/sub,0,readme.txt,,,";
        QTest::newRow("native folder") << "@/sub" << R"(@/sub,1,*.*,,%INSTALLPATH%\sub)";
        QTest::newRow("native folder with slash") << "@/sub/" << R"(@/sub/,1,*.*,,%INSTALLPATH%\)";
        // The trailing slash decides: readme.txt exists as a file, yet the entry gets a folder
        // line with an empty last segment.
        QTest::newRow("native file with slash") << "@/sub/readme.txt/" << R"(@/sub/readme.txt/,1,*.*,,%INSTALLPATH%\)";
        QTest::newRow("relative file with slash") << "./plain.txt/" << R"(./plain.txt/,1,*.*,,%INSTALLPATH%\)";
        QTest::newRow("native wildcard") << "@/sub/*.txt" << "@/sub,0,*.txt,,,";
        // In this tree only the folder sub matches s*, so the result does not depend on the order
        // in which the directory is listed.
        QTest::newRow("wildcard whose first match is a folder") << "@/s*" << R"(@/s*,1,*.*,,%INSTALLPATH%\s*)";
    }

    void filesSectionLines()
    {
        QFETCH(QString, entry);
        QFETCH(QString, line);
        QTemporaryDir tree;
        QDir root(tree.path());
        WriteAll(tree.filePath(R"(C:\Data\readme.txt)"), "r");
        WriteAll(tree.filePath(R"(C:\readme.txt)"), "r");
        WriteAll(tree.filePath(R"(C:readme.txt)"), "r");
        WriteAll(tree.filePath("plain.txt"), "p");
        QVERIFY(root.mkdir(R"(C:\Data\Docs)"));
        QVERIFY(root.mkpath("sub"));
        WriteAll(tree.filePath("sub/readme.txt"), "r");
        entry.replace("@", tree.path());
        line.replace("@", tree.path());

        // Relative entries such as "plain.txt" are looked up from here. Declared after tree, this
        // object is destroyed first, before the temporary folder is removed.
        CurrentFolder here(tree.path().toStdString());
        QCOMPARE(QString::fromStdString(script::FilesSectionLine(entry.toStdString())), line);
    }

    // Lists the script's own path as an entry. The expected 0 means the output file already exists
    // when its line is made; a missing path would get a 1 and *.* instead. The separate name
    // matters, as no other test creates self.zbrx.
    void theScriptFileItselfIsAFile()
    {
        SetupSettings s;
        const QString path = dir_.filePath("self.zbrx");
        s.FileEntries = {path.toStdString()};
        const QByteArray bytes = Save(s, "self.zbrx");
        QVERIFY(bytes.contains("[FILES]\r\n" + dir_.path().toUtf8() + ",0,self.zbrx,,,\r\n\r\n[BUILD]"));
    }

    void extractLastPathSegment_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("segment");
        QTest::newRow("backslash") << R"(C:\Data\Docs)" << "Docs";
        QTest::newRow("slash") << "D:/Work/Images" << "Images";
        QTest::newRow("mixed, slash last") << R"(C:\a/b)" << "b";
        QTest::newRow("mixed, backslash last") << R"(C:/a\b)" << "b";
        // Unlike the split in FilesSectionLine, only slash and backslash count as separators here,
        // so "C:name" stays whole.
        QTest::newRow("colon does not stop") << "C:name" << "C:name";
        QTest::newRow("no separator") << "Docs" << "Docs";
        QTest::newRow("ends with backslash") << R"(C:\Data\)" << "";
        QTest::newRow("ends with slash") << "a/" << "";
        QTest::newRow("empty") << "" << "";
        // The UTF-8 bytes after the backslash must survive the search for the separator unchanged.
        QTest::newRow("8-bit bytes kept") << "x\\\xC3\xA9t\xC3\xA9" << "\xC3\xA9t\xC3\xA9";
    }

    void extractLastPathSegment()
    {
        QFETCH(QString, path);
        QFETCH(QString, segment);
        QCOMPARE(QString::fromStdString(script::ExtractLastPathSegment(path.toStdString())), segment);
    }
};

// These tests need no event loop, so the main function is generated without an application object.
// The .moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestScriptWriter)
#include "test_script_writer.moc"
