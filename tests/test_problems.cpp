// The problems of a setup, rule by rule, on a small tree of real files; and
// the line each setting is written on.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "script/problems.h"
#include "script/script_line_numbers.h"
#include "script/script_writer.h"
#include "test_support.h"

using script::SetupSettings;

namespace {

// Changes the default settings; `dir` is the tree's folder, with a slash at
// its end.
using Mutation = std::function<void(SetupSettings&, const std::string& dir)>;

// A problem as "LINE error|warning RULE SETTING", the setting followed by
// [INDEX] for a list entry.
QString Described(const script::Problem& p)
{
    // The id and the name are passed with their sizes, so the text does not depend on a
    // terminating zero. A warning on the version becomes "3 warning version ProductVersion", which
    // is exactly the form the rows below expect.
    QString text = QStringLiteral("%1 %2 %3 %4")
                       .arg(p.Line)
                       .arg(p.Level == script::Severity::Error ? "error" : "warning")
                       .arg(QString::fromLatin1(script::InfoOf(p.Rule).id.data(), qsizetype(script::InfoOf(p.Rule).id.size())))
                       .arg(QString::fromLatin1(p.Setting->name.data(), qsizetype(p.Setting->name.size())));
    // The index counts from zero, while the messages count entries from one: "FileEntries[2]" here
    // is "entry 3" in the message text.
    if (p.IsEntry())
        text += QStringLiteral("[%1]").arg(p.Entry);
    return text;
}

}  // namespace

// A std::function needs this to travel through a column of the test table, which stores its cells
// by meta type. The macro specialises a Qt template, so it must stand outside the unnamed
// namespace and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(Mutation)

class TestProblems : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // QTemporaryDir gives its path without a slash at the end. One is added here so that a
    // mutation can append "data/app.exe" directly.
    std::string Dir() const { return dir_.path().toStdString() + "/"; }

private slots:
    // Qt Test runs this once, before the first test function, and a failure here stops the others
    // from running. Every row shares the one tree, so no mutation may change it on disk.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        const QDir root(dir_.path());
        // "Docs" and "DOCS" differ only in case and have different parents, so both can exist even
        // where file names ignore case. They are there to collide once installed side by side.
        for (const char* folder : {"data/Docs", "other/DOCS", "other/Sub"})
            QVERIFY(root.mkpath(folder));
        // readme.txt exists in both folders to give two sources with one target name. The content
        // does not matter to these tests, only that the files exist.
        for (const char* file : {"data/app.exe", "data/readme.txt", "data/licence.txt", "other/readme.txt"})
            WriteAll(root.filePath(file), "x");
    }

    // The default script has no problem; each row changes the defaults and
    // names every problem that must be found, and nothing else. The lines
    // are those of the default script (71 lines), moved on by entries added
    // to a list before them.
    void eachRuleFindsItsProblems_data()
    {
        // The column types must be the very types QFETCH asks for in the test function. A plain
        // string literal streamed into a row is stored as a QString, which is why the messages
        // need no conversion.
        QTest::addColumn<Mutation>("mutate");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("message");  // part of the first problem's message

        const auto none = QStringList{};
        // The baseline for the other rows: a problem in the default settings would also turn up in
        // them and break their exact lists.
        QTest::newRow("defaults") << Mutation([](SetupSettings&, const std::string&) {}) << none << QString();

        // The short name goes into the install path: a folder name.
        QTest::newRow("short name empty")
            << Mutation([](SetupSettings& s, const std::string&) { s.ProductShortName.clear(); })
            << QStringList{"2 error short-name ProductShortName"} << "PRODUCTSHORTNAME is empty";
        QTest::newRow("short name with a question mark")
            << Mutation([](SetupSettings& s, const std::string&) { s.ProductShortName = "What?"; })
            << QStringList{"2 error short-name ProductShortName"} << "holds \"?\", which cannot stand in a folder name";
        // The tab is a real control character in the name, but the message must show it as
        // readable text: a backslash, then x09.
        QTest::newRow("short name with a tab")
            << Mutation([](SetupSettings& s, const std::string&) { s.ProductShortName = "My\tSetup"; })
            << QStringList{"2 error short-name ProductShortName"} << "the control character \\x09";
        // Windows reserves a device name in any case and with any extension, so "Com1.app" is
        // refused just as "COM1" would be.
        QTest::newRow("short name a device")
            << Mutation([](SetupSettings& s, const std::string&) { s.ProductShortName = "Com1.app"; })
            << QStringList{"2 error short-name ProductShortName"} << "a name Windows keeps for a device";
        // Only a warning, so this row also checks that HasErrors stays false when a problem was
        // found.
        QTest::newRow("short name ending with a dot")
            << Mutation([](SetupSettings& s, const std::string&) { s.ProductShortName = "Setup."; })
            << QStringList{"2 warning short-name ProductShortName"} << "ends with a dot";
        // No rule at all may speak here, so the single percent sign must not be taken for the
        // start of a macro name either.
        QTest::newRow("short name quiet: punctuation folders take")
            << Mutation([](SetupSettings& s, const std::string&) { s.ProductShortName = " Acme, Inc. (x64) & co; 100%"; })
            << none << QString();

        QTest::newRow("version empty")
            << Mutation([](SetupSettings& s, const std::string&) { s.ProductVersion.clear(); })
            << QStringList{"3 warning version ProductVersion"} << "Version is empty";
        QTest::newRow("version with a word")
            << Mutation([](SetupSettings& s, const std::string&) { s.ProductVersion = "1.0 beta"; })
            << QStringList{"3 warning version ProductVersion"} << "is not numbers separated by dots";
        // An empty message skips the text check; the line, level, rule and setting are still
        // compared.
        QTest::newRow("version with an empty part")
            << Mutation([](SetupSettings& s, const std::string&) { s.ProductVersion = "1..2"; })
            << QStringList{"3 warning version ProductVersion"} << QString();
        QTest::newRow("version quiet: four numbers")
            << Mutation([](SetupSettings& s, const std::string&) { s.ProductVersion = "10.0.19041.1"; }) << none
            << QString();

        // Line 66: the internet shortcut's line in [INIFILES].
        QTest::newRow("web address without its scheme")
            << Mutation([](SetupSettings& s, const std::string&) { s.HomePageUrl = "www.acme.example"; })
            << QStringList{"66 error web-address HomePageUrl"} << "is not an http:// or https:// address";
        QTest::newRow("web address of another scheme")
            << Mutation([](SetupSettings& s, const std::string&) { s.HomePageUrl = "ftp://acme.example"; })
            << QStringList{"66 error web-address HomePageUrl"} << QString();
        QTest::newRow("web address with a space")
            << Mutation([](SetupSettings& s, const std::string&) { s.HomePageUrl = "https://acme.example/a b"; })
            << QStringList{"66 error web-address HomePageUrl"} << QString();
        // "%20%" looks like a name between percent signs, yet the row expects nothing from any
        // rule, including the one for unknown names.
        QTest::newRow("web address quiet: upper-case scheme, escapes")
            << Mutation([](SetupSettings& s, const std::string&) { s.HomePageUrl = "HTTPS://acme.example/?q=%20%41"; })
            << none << QString();
        // The same address is an error two rows up. With AddUrl off the script has no line for it,
        // so it is not judged.
        QTest::newRow("web address quiet: Add URL off")
            << Mutation([](SetupSettings& s, const std::string&) {
                   s.HomePageUrl = "www.acme.example";
                   s.AddUrl = false;
               })
            << none << QString();

        // [BUILD] line 10 (ReadmePath) is line 22, line 11 (LicensePath) 23.
        QTest::newRow("licence page without a file")
            << Mutation([](SetupSettings& s, const std::string&) { s.DialogPages.LicenseAgreement = true; })
            << QStringList{"23 error page-file LicenseFileName"}
            << "the LicenseAgreement page is on, but the licence file is not chosen";
        // A path that exists is not enough: data/Docs is there, but it is a folder and cannot be
        // shown as a licence text. The message checked is the first one, that of the readme.
        QTest::newRow("readme page with a missing file, licence a folder")
            << Mutation([](SetupSettings& s, const std::string& dir) {
                   s.DialogPages.Readme = true;
                   s.ReadmeFileName = dir + "data/gone.txt";
                   s.DialogPages.LicenseAgreement = true;
                   s.LicenseFileName = dir + "data/Docs";
               })
            << QStringList{"22 error page-file ReadmeFileName", "23 error page-file LicenseFileName"}
            << "does not exist";
        // The missing readme is harmless because its page is off; only files of pages that are on
        // are looked at.
        QTest::newRow("page files quiet: a file, and a page off")
            << Mutation([](SetupSettings& s, const std::string& dir) {
                   s.DialogPages.LicenseAgreement = true;
                   s.LicenseFileName = dir + "data/licence.txt";
                   s.ReadmeFileName = dir + "data/gone.txt";
               })
            << none << QString();

        // [FILES] entries stand from line 12 on.
        QTest::newRow("entries naming nothing")
            << Mutation([](SetupSettings& s, const std::string& dir) {
                   s.FileEntries = {dir + "data/app.exe", dir + "data/gone.exe", "", dir + "data/*.xyz"};
               })
            << QStringList{"13 error entry-not-found FileEntries[1]", "14 error entry-not-found FileEntries[2]",
                           "15 error entry-not-found FileEntries[3]"}
            << "Not found: this entry will be written as a folder line";
        // The relative name is found because the test passes the tree's folder to FindProblems as
        // the base for such names.
        QTest::newRow("entries quiet: a file, a folder, a pattern, a relative name")
            << Mutation([](SetupSettings& s, const std::string& dir) {
                   s.FileEntries = {dir + "data/app.exe", dir + "data/Docs", dir + "other/*.txt", "data/licence.txt"};
               })
            << none << QString();
        // app.exe exists only under data/, so looking for it directly in the base folder must
        // fail; subfolders are not searched.
        QTest::newRow("relative entry not in the folder")
            << Mutation([](SetupSettings& s, const std::string&) { s.FileEntries = {"app.exe"}; })
            << QStringList{"12 error entry-not-found FileEntries[0]"} << QString();

        QTest::newRow("two files of one name, a folder twice")
            << Mutation([](SetupSettings& s, const std::string& dir) {
                   // Two different sources with one target are an error, and case does not tell
                   // Docs from DOCS. The last entry repeats the very same folder, which is only a
                   // warning.
                   s.FileEntries = {dir + "data/readme.txt", dir + "data/Docs", dir + "other/readme.txt",
                                    dir + "other/DOCS", dir + "data/Docs"};
               })
            << QStringList{"14 error same-target FileEntries[2]", "15 error same-target FileEntries[3]",
                           "16 warning same-target FileEntries[4]"}
            << "installs to %INSTALLPATH%\\readme.txt, as entry 1 does";
        // [SHORTCUTS] entries from line 53 on, [ASSOCIATIONS] after line 68.
        QTest::newRow("two links of one name, the uninstall link twice")
            << Mutation([](SetupSettings& s, const std::string&) {
                   s.ShortcutEntries.push_back(std::string(script::DefaultUninstallShortcut));
                   s.ShortcutEntries.push_back("<Desktop>\\a,b.lnk,%INSTALLPATH%\\uninstall.exe");
                   s.ShortcutEntries.push_back("<DESKTOP>\\A,B.LNK,<System>\\notepad.exe");
               })
            << QStringList{"54 warning same-target ShortcutEntries[1]", "56 error same-target ShortcutEntries[3]"}
            << "listed again, as entry 1 is";
        QTest::newRow("one extension registered twice")
            << Mutation([](SetupSettings& s, const std::string&) {
                   s.AssociationEntries = {".zip,A,,a,a,\"<System>\\a.exe\" \"%1\",0",
                                           ".ZIP,B,,b,b,\"<System>\\b.exe\" \"%1\",0"};
               })
            << QStringList{"70 error same-target AssociationEntries[1]"} << "registers .ZIP, as entry 1 does";
        // The whole target counts: the link called Uninstall lies on the desktop, and .zipx merely
        // begins like .zip.
        QTest::newRow("same target quiet: other names, other places")
            << Mutation([](SetupSettings& s, const std::string& dir) {
                   s.FileEntries = {dir + "data/readme.txt", dir + "other/Sub", dir + "data/licence.txt"};
                   s.ShortcutEntries.push_back("<Desktop>\\Uninstall.lnk,%INSTALLPATH%\\uninstall.exe");
                   s.AssociationEntries = {".zip,A,,a,a,\"<System>\\a.exe\" \"%1\",0",
                                           ".zipx,A,,a,a,\"<System>\\a.exe\" \"%1\",0"};
               })
            << none << QString();

        QTest::newRow("programs no entry installs")
            << Mutation([](SetupSettings& s, const std::string&) {
                   s.ShortcutEntries.push_back("<Desktop>\\tool.lnk,%INSTALLPATH%\\tool.exe");
                   s.ExecuteEntries.push_back("%INSTALLPATH%\\bin\\setup.exe");
                   s.AssociationEntries = {".t,YourName.YourProgram.1,,T,T,\"%INSTALLPATH%\\tool.exe\" \"%1\",0"};
               })
            << QStringList{"54 error program-not-installed ShortcutEntries[1]",
                           "70 error program-not-installed AssociationEntries[0]",
                           "74 error program-not-installed ExecuteEntries[1]"}
            << "%INSTALLPATH%\\tool.exe is not installed by any entry of Files or folder in the setup";
        // Each target is quiet for its own reason. APP.EXE matches app.exe without regard to case,
        // and readme.txt comes from the pattern. Docs\manual.pdf does not exist on disk, but a
        // path below an installed folder is accepted. A name holding a macro is not reported, and
        // <System> lies outside the install path.
        QTest::newRow("programs quiet: installed, a folder's, a pattern's, the engine's, a macro")
            << Mutation([](SetupSettings& s, const std::string& dir) {
                   s.FileEntries = {dir + "data/app.exe", dir + "data/Docs", dir + "other/*.txt"};
                   s.ShortcutEntries.push_back("<Desktop>\\App.lnk,%INSTALLPATH%\\APP.EXE");
                   s.ShortcutEntries.push_back("%INSTALLPATH%\\a,b.lnk,%INSTALLPATH%\\Docs\\manual.pdf");
                   s.ExecuteEntries.push_back("open,%INSTALLPATH%\\readme.txt");
                   s.ExecuteEntries.push_back("%INSTALLPATH%\\%PRODUCTSHORTNAME%.exe");
                   s.ExecuteEntries.push_back("<System>\\notepad.exe");
                   s.AssociationEntries = {".a,YourName.YourProgram.1,,A,A,\"%INSTALLPATH%\\app.exe\" \"%1\",0"};
               })
            << none << QString();

        QTest::newRow("unknown names")
            << Mutation([](SetupSettings& s, const std::string&) {
                   // The unknown name stands twice in the path but is reported once for the
                   // setting. The misspelt %INSTALPATH% gives only the unknown name, not a missing
                   // program as well, because the path does not begin with the real macro.
                   s.InstallPath = "<ProgramFiles>\\%PRODUCTNAME%\\%PRODUCTNAME%";
                   s.ExecuteEntries = {"%INSTALPATH%\\tool.exe"};
               })
            << QStringList{"4 warning unknown-name InstallPath", "71 warning unknown-name ExecuteEntries[0]"}
            << "%PRODUCTNAME% is neither a macro of the script nor a folder constant of the engine";
        // Percent signs can pair up by accident, as in "100%.lnk,%INSTALLPATH%" or between "%1"
        // and "%2". The text caught between such signs must not be reported as a name.
        QTest::newRow("names quiet: macros, %VER%, folder constants, percent signs")
            << Mutation([](SetupSettings& s, const std::string&) {
                   s.InstallPath = "%ProgramFiles%\\%PRODUCTSHORTNAME% %VER%";
                   s.ShortcutsGroup = "%PRODUCTFULLNAME%";
                   s.ShortcutEntries = {"<Desktop>\\100%.lnk,%INSTALLPATH%\\uninstall.exe"};
                   s.AssociationEntries = {".a,B,,C,C,\"<Windows>\\x.exe\" \"%1\" \"%2\",0"};
                   s.HomePageUrl = "http://a.example/%41b%20c%";
               })
            << none << QString();
    }

    void eachRuleFindsItsProblems()
    {
        QFETCH(Mutation, mutate);
        QFETCH(QStringList, expected);
        QFETCH(QString, message);
        SetupSettings s;
        // The mutation gets the folder with its slash, while FindProblems below gets the plain
        // path as the base for relative entries.
        mutate(s, Dir());

        const std::vector<script::Problem> problems = script::FindProblems(s, dir_.path().toStdString());
        QStringList found;
        for (const script::Problem& p : problems)
            found << Described(p);
        // The whole list is compared, so a missing, extra or misplaced problem fails the row. A
        // failure leaves the function here, before front() could be called on an empty list.
        QCOMPARE(found, expected);
        // The spaces around the word make it match the level and not part of a rule or setting
        // name. An empty list joins to an empty string, so HasErrors must then be false.
        QCOMPARE(script::HasErrors(problems), expected.join(' ').contains(" error "));
        // Only the first problem's text is checked; rows that expect several problems name the
        // part of the first one.
        if (!message.isEmpty())
            QVERIFY2(QString::fromStdString(problems.front().Message).contains(message),
                     problems.front().Message.c_str());
        // Each message names its setting or entry as the window shows it.
        for (const script::Problem& p : problems) {
            // The opening quote after the number is part of the search, so "entry 1" cannot be
            // satisfied by "entry 12".
            const std::string named = p.IsEntry() ? std::string(p.Setting->caption) + ", entry " +
                                                        std::to_string(p.Entry + 1) + " \""
                                                  : std::string(p.Setting->caption);
            QVERIFY2(p.Message.find(named) != std::string::npos, p.Message.c_str());
        }
    }

    // An entry that names nothing is told whether its line keeps the file
    // form, as a script read keeps it, or is judged on disk and written as
    // a folder line. A name is another entry's only when that entry names
    // something: the first entry found under a name is the one named.
    void entriesKeptAsFileLinesAndNamesOnlyFound()
    {
        const std::string dir = Dir();
        SetupSettings s;
        // The folder "gone" is never made, so every entry under it names nothing. The first
        // readme.txt is among them and must not claim the name: the clash of entry [5] is with
        // [4], which the message calls entry 5.
        s.FileEntries = {dir + "gone/readme.txt", dir + "gone/a.dll",     dir + "gone/b.dll",
                         dir + "gone/c.dll",      dir + "data/readme.txt", dir + "other/readme.txt",
                         dir + "gone/d.dll"};
        // The forms go with the entries by index. "gone/" and "data/" are both five characters
        // long, so dir.size() + 5 is where the file name begins in the entry. The list is one
        // shorter than the entries on purpose: the last entry must then be treated like one with a
        // default form.
        const std::vector<script::FilesLineForm> forms = {
            script::FilesLineForm::File(dir.size() + 5), script::FilesLineForm::File(dir.size() + 5),
            script::FilesLineForm::Folder(),             script::FilesLineForm(),
            script::FilesLineForm::File(dir.size() + 5), script::FilesLineForm(),
        };  // none for the last entry
        // The base folder can stay empty because every entry already begins with the tree's
        // folder.
        const std::vector<script::Problem> problems = script::FindProblems(s, {}, forms);
        QStringList found;
        // The message quotes the entry and then gives its finding, so the cut is made after the
        // closing quote, colon and space, three characters in all. This keeps the changing
        // temporary path out of the comparison.
        for (const script::Problem& p : problems)
            found << Described(p) + ": " + QString::fromStdString(p.Message.substr(p.Message.find("\": ") + 3));
        const QString kept = "Not found here: kept as a file line from the script";
        const QString judged = "Not found: this entry will be written as a folder line";
        QCOMPARE(found, (QStringList{
                            "12 error entry-not-found FileEntries[0]: " + kept,
                            "13 error entry-not-found FileEntries[1]: " + kept,
                            "14 error entry-not-found FileEntries[2]: " + judged,
                            "15 error entry-not-found FileEntries[3]: " + judged,
                            "17 error same-target FileEntries[5]: installs to %INSTALLPATH%\\readme.txt, as entry 5 does",
                            "18 error entry-not-found FileEntries[6]: " + judged,
                        }));
        // Without forms every entry that names nothing is judged on disk.
        for (const script::Problem& p : script::FindProblems(s))
            if (p.Rule == script::ProblemRule::EntryNotFound)
                QCOMPARE(QString::fromStdString(p.Message).endsWith(judged), true);
    }

    // Every line the settings feed stands where the line numbers say, in
    // the script the writer writes from the same settings.
    void lineNumbersMatchTheWrittenScript_data()
    {
        QTest::addColumn<Mutation>("mutate");
        QTest::newRow("defaults") << Mutation([](SetupSettings&, const std::string&) {});
        // With nothing in these lists, the numbers of later sections must move up, and the headers
        // must still be found.
        QTest::newRow("no URL, lists empty") << Mutation([](SetupSettings& s, const std::string&) {
            s.AddUrl = false;
            s.ShortcutEntries.clear();
            s.ExecuteEntries.clear();
        });
        // An empty entry still takes a line of its own; if it were skipped by the writer or by the
        // numbering, every later line would be off by one.
        QTest::newRow("every list filled, empty entries") << Mutation([](SetupSettings& s, const std::string& dir) {
            s.FileEntries = {dir + "data/app.exe", "", dir + "data/Docs"};
            s.ShortcutEntries = {"", "a", "b"};
            s.AssociationEntries = {"x", ""};
            s.ExecuteEntries = {"", "y"};
            s.AddUrl = false;
        });
    }

    void lineNumbersMatchTheWrittenScript()
    {
        QFETCH(Mutation, mutate);
        SetupSettings s;
        mutate(s, Dir());
        // Written in the root of the tree, outside data/ and other/, and written anew for each
        // row.
        const QString file = dir_.filePath("lines.zbrx");
        script::WriteSetupScript(file.toStdString(), s);
        const QList<QByteArray> lines = ScriptLines(ReadAll(file));
        // Lines count from one. Zero, a number past the end, or the huge value that 0 - 1 gives in
        // an unsigned type all yield "<no line>", so a wrong number shows up as a failed
        // comparison and not as a read out of bounds.
        const auto lineAt = [&](std::size_t number) {
            return number >= 1 && number <= std::size_t(lines.size()) ? lines[qsizetype(number - 1)].toStdString()
                                                                      : std::string("<no line>");
        };

        // The numbers are worked out from the settings alone, while the lines come from the
        // written file. Comparing the totals first also catches surplus lines at the end that no
        // setting row would point to.
        const script::ScriptLineNumbers numbers(s);
        QCOMPARE(numbers.Count(), std::size_t(lines.size()));
        for (const script::SettingRow& row : script::ScriptRows()) {
            const std::size_t line = numbers.Of(row);
            // Without the URL there is no line to point to, and zero stands for that.
            if (row.section == script::Section::IniFiles && !s.AddUrl) {
                QCOMPARE(line, std::size_t(0));
                continue;
            }
            switch (row.form) {
            // Such a setting has no line of its own text: the number leads to its section's
            // header.
            case script::LineForm::Switch:
                QCOMPARE(lineAt(line), std::string(script::HeaderOf(row.section)));
                break;
            case script::LineForm::Entries:
            case script::LineForm::FileLines: {
                // For a list, Of gives the line just below the header, where the first entry
                // stands or would stand. An empty list is therefore still checked by its header,
                // and the loop then has nothing to do.
                const auto& entries = ListOf(row, s);
                QCOMPARE(lineAt(line - 1), std::string(script::HeaderOf(row.section)));
                // Entries of the plain form are written as they are, while a Files entry is turned
                // into a line of its section first, so the expected text must go through the same
                // function.
                for (std::size_t i = 0; i < entries.size(); ++i)
                    QCOMPARE(lineAt(numbers.OfEntry(row, i)), row.form == script::LineForm::Entries
                                                                  ? entries[i]
                                                                  : script::FilesSectionLine(entries[i]));
                break;
            }
            // The remaining forms put one setting on one line, and LineOf builds the full text
            // expected there.
            default:
                QCOMPARE(lineAt(line), script::LineOf(row, s));
            }
        }
    }
};

// No application object is made, as nothing here needs an event loop. The class with Q_OBJECT is
// defined in a .cpp file, so the output of moc has to be included after it.
QTEST_APPLESS_MAIN(TestProblems)
#include "test_problems.moc"
