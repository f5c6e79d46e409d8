// zebrix-script end to end: the real program, run as a process, against the
// script writer and reader called here with the same settings.
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

#include "script/script_reader.h"
#include "script/script_writer.h"
#include "script/settings_table.h"
#include "cli_test_support.h"
#include "test_support.h"
#include "tests/script_line_cases.h"

using script::SetupSettings;

namespace {

// Changes the settings as the row's arguments should; `dir` is the folder
// that the arguments' "{dir}" stands for.
using Mutation = std::function<void(SetupSettings&, const std::string& dir)>;

// Runs the program to its end. `beforeExec` runs in the child, after the fork.
Outcome Run(const QStringList& arguments, const std::function<void()>& beforeExec = {})
{
    // A change of folder or of limits made in `beforeExec` stays in the child, so one run cannot
    // disturb the next one or the test process itself.
    return RunProgram(arguments, beforeExec);
}

// Takes the arguments by value, so the data row keeps its "{dir}" and the caller gets a filled
// copy. The folder is known only at run time, which is why the rows cannot name it themselves.
QStringList Filled(QStringList arguments, const QString& dir)
{
    for (QString& argument : arguments)
        argument.replace("{dir}", dir);
    return arguments;
}

// Runs the writer in this process, both to make input scripts and to make the bytes a run is
// compared with. File entries are judged on disk during the call, so the files they name must be
// in the state the program sees. `path` is overwritten; callers that need only the file ignore the
// result.
QByteArray Written(const QString& path, const SetupSettings& settings)
{
    script::WriteSetupScript(path.toStdString(), settings);
    return ReadAll(path);
}

// Settings that touch every member, with bytes that are not UTF-8 and entries
// in both [FILES] forms.
SetupSettings Rich(const std::string& dir)
{
    SetupSettings s;
    // A lone \xe9 is not valid UTF-8, while the group below holds the same letter as the UTF-8
    // pair \xc3\xa9. The JSON case needs both, since the two kinds of text are decoded
    // differently.
    s.ProductShortName = " Acme, Inc. \xe9t\xe9 ";
    s.ProductVersion = "";
    s.InstallPath = "<Fonts>";
    s.ShortcutsFolder = "<Desktop>\\%SHORTCUTSGROUP%";
    s.ShortcutsGroup = "Acme \xc3\xa9";
    s.HomePageUrl = "http://acme.example/?a=1&b=%20";
    s.AddUrl = false;
    // The values stand in the order of the listing: Language, InstallWelcome, LicenseAgreement,
    // Readme, DestinationFolder, ShortcutsFolder, ReadyToInstall, SetupComplete.
    s.DialogPages = {false, true, true, true, false, false, true, true};
    s.CreateProgramGroup = false;
    s.CreateDesktopShortcuts = true;
    s.CreateQuickLaunchShortcut = true;
    // initTestCase makes data/readme.txt a file and data/Docs a folder, so the first two entries
    // give one line of each form. The bare "Docs" is relative to the current folder, and the empty
    // entry has to survive as an entry of its own.
    s.FileEntries = {dir + "/data/readme.txt", dir + "/data/Docs", "Docs", ""};
    s.ShortcutEntries = {"", "%SHORTCUTSFOLDER%\\App.lnk,%INSTALLPATH%\\app.exe"};
    s.ExecuteEntries = {"open,%INSTALLPATH%\\readme.txt", ""};
    // The same association twice: duplicates must come through a read and a write as two lines.
    s.AssociationEntries = {".acme,Acme file,%INSTALLPATH%\\app.exe,0", ".acme,Acme file,%INSTALLPATH%\\app.exe,0"};
    s.LicenseFileName = "C:\\Licence \xe9.txt";
    s.ReadmeFileName = "C:\\Readme.txt";
    return s;
}

}  // namespace

// Lets QTest keep a Mutation in a data column and QFETCH take it out again. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace that holds the alias.
Q_DECLARE_METATYPE(Mutation)

class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // Qt Test runs this once before the other cases and skips them all when it fails, so a program
    // that was not built shows up here instead of as a failure in each case. The file and folder
    // made here are what the "{dir}/data" arguments and the entries of Rich point at.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkpath("data/Docs"));
        WriteAll(Path("data/readme.txt"), "read me");
        QVERIFY(QFileInfo(QStringLiteral(ZEBRIX_SCRIPT_PROGRAM)).isExecutable());
    }

    // `new` with changes writes what the writer writes from the changed defaults.
    void newMatchesTheWriter_data()
    {
        // Each row pairs command-line arguments with the same change made directly on the
        // settings. The two are written independently, so a setting that the program puts in the
        // wrong member shows as a difference in the script.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Mutation>("mutate");
        const auto none = Mutation([](SetupSettings&, const std::string&) {});
        QTest::newRow("no change") << QStringList{} << none;
        QTest::newRow("texts byte for byte")
            << QStringList{"--set", "ProductShortName= Acme, Inc. %VERSION% <Programs> ",
                           "--set", "InstallPath=<ProgramFiles>\\%PRODUCTSHORTNAME% %VERSION%",
                           "--set", "ShortcutsFolder=\"quoted\" 'too' [a,b] {c} $HOME *.*",
                           "--set", "ShortcutsGroup=  ",
                           "--set", "HomePageUrl=http://acme.example/?a=b=c&d=%20"}
            << Mutation([](SetupSettings& s, const std::string&) {
                   s.ProductShortName = " Acme, Inc. %VERSION% <Programs> ";
                   s.InstallPath = "<ProgramFiles>\\%PRODUCTSHORTNAME% %VERSION%";
                   s.ShortcutsFolder = "\"quoted\" 'too' [a,b] {c} $HOME *.*";
                   s.ShortcutsGroup = "  ";
                   s.HomePageUrl = "http://acme.example/?a=b=c&d=%20";
               });
        QTest::newRow("empty version, --set=NAME=VALUE")
            << QStringList{"--set=ProductVersion="}
            << Mutation([](SetupSettings& s, const std::string&) { s.ProductVersion.clear(); });
        QTest::newRow("the later --set wins")
            << QStringList{"--set", "ProductVersion=1.1", "--set", "ProductVersion=1.2"}
            << Mutation([](SetupSettings& s, const std::string&) { s.ProductVersion = "1.2"; });
        // Naming the files must leave DialogPages alone: the mutation sets just the two names, so
        // a page flag switched on along with them would make the scripts differ.
        QTest::newRow("licence file leaves its page flag")
            << QStringList{"--set", "LicenseFileName=C:\\Licence.txt", "--set", "ReadmeFileName=C:\\Readme.txt"}
            << Mutation([](SetupSettings& s, const std::string&) {
                   s.LicenseFileName = "C:\\Licence.txt";
                   s.ReadmeFileName = "C:\\Readme.txt";
               });
        QTest::newRow("folder options, every spelling")
            << QStringList{"--set", "CreateProgramGroup=0", "--set", "CreateDesktopShortcuts=on",
                           "--set", "CreateQuickLaunchShortcut=true", "--set", "AddUrl=false"}
            << Mutation([](SetupSettings& s, const std::string&) {
                   s.CreateProgramGroup = false;
                   s.CreateDesktopShortcuts = true;
                   s.CreateQuickLaunchShortcut = true;
                   s.AddUrl = false;
               });
        // The flags start as 1, 1, 0, 0, 1, 1, 0, 0 in this order, so the row gives each one its
        // opposite. A name tied to the wrong flag would leave two of them wrong.
        QTest::newRow("every page flag turned over")
            << QStringList{"--set", "DialogPages.Language=0", "--set", "DialogPages.InstallWelcome=off",
                           "--set", "DialogPages.LicenseAgreement=1", "--set", "DialogPages.Readme=on",
                           "--set", "DialogPages.DestinationFolder=false", "--set", "DialogPages.ShortcutsFolder=0",
                           "--set", "DialogPages.ReadyToInstall=true", "--set", "DialogPages.SetupComplete=1"}
            << Mutation([](SetupSettings& s, const std::string&) {
                   s.DialogPages = {false, false, true, true, false, false, true, true};
               });
        // AddUrl ends at the value it started with, so the mutation changes CreateProgramGroup
        // alone.
        QTest::newRow("a flag set back and forth")
            << QStringList{"--set", "AddUrl=0", "--set", "AddUrl=1", "--set", "CreateProgramGroup=off"}
            << Mutation([](SetupSettings& s, const std::string&) { s.CreateProgramGroup = false; });
        // readme.txt is a file on disk, Docs under data is a folder and missing.txt is neither.
        // The writer called here judges the same paths, so the row checks that the entries reach
        // it unchanged and in order.
        QTest::newRow("file entries in both forms")
            << QStringList{"--add", "FileEntries={dir}/data/readme.txt", "--add", "FileEntries={dir}/data/Docs",
                           "--add", "FileEntries={dir}/data/missing.txt", "--add", "FileEntries=Docs",
                           "--add", "FileEntries="}
            << Mutation([](SetupSettings& s, const std::string& dir) {
                   s.FileEntries = {dir + "/data/readme.txt", dir + "/data/Docs", dir + "/data/missing.txt",
                                    "Docs", ""};
               });
        // Changes to a list apply in the order given. The starting entry and "a" are both gone
        // after --clear, then "b" and "--c" are added, leaving exactly two. The joined form
        // --add=LIST=ENTRY is used for the entry that begins with dashes.
        QTest::newRow("--clear before the --add that follow it")
            << QStringList{"--add", "ExecuteEntries=a", "--clear", "ExecuteEntries", "--add", "ExecuteEntries=b",
                           "--add=ExecuteEntries=--c", "--clear", "ShortcutEntries"}
            << Mutation([](SetupSettings& s, const std::string&) {
                   s.ExecuteEntries = {"b", "--c"};
                   s.ShortcutEntries.clear();
               });
        // ShortcutEntries and ExecuteEntries start with one entry each, so the empty ones become
        // their second entries. An --add that replaced the list, or passed over empty text, would
        // lose a line.
        QTest::newRow("duplicates and empty entries stay")
            << QStringList{"--add", "AssociationEntries=.a,A,x.exe,0", "--add", "AssociationEntries=.a,A,x.exe,0",
                           "--add", "ShortcutEntries=", "--add", "ExecuteEntries="}
            << Mutation([](SetupSettings& s, const std::string&) {
                   s.AssociationEntries = {".a,A,x.exe,0", ".a,A,x.exe,0"};
                   s.ShortcutEntries.push_back("");
                   s.ExecuteEntries.push_back("");
               });
        QTest::newRow("all lists emptied, no URL")
            << QStringList{"--clear", "ShortcutEntries", "--clear", "ExecuteEntries", "--clear", "FileEntries",
                           "--clear", "AssociationEntries", "--set", "AddUrl=0"}
            << Mutation([](SetupSettings& s, const std::string&) {
                   s.ShortcutEntries.clear();
                   s.ExecuteEntries.clear();
                   s.AddUrl = false;
               });
    }

    // Applies the row's mutation to fresh settings, lets the program build a script from the row's
    // arguments, and compares the two files byte for byte.
    void newMatchesTheWriter()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Mutation, mutate);
        SetupSettings settings;
        mutate(settings, dir_.path().toStdString());
        const QString out = Path("new.zbrx");
        // The output exists beforehand, so the run has to replace its content whole; text left
        // over from the former file would show in the comparison.
        WriteAll(out, "former content");

        const Outcome run = Run(QStringList{"new", out} + Filled(arguments, dir_.path()));
        // Standard error is compared before the exit status so that a failing row reports the
        // program's own message and not just a number.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        const QByteArray expected = Written(Path("expected.zbrx"), settings);
        QCOMPARE(ReadAll(out), expected);
    }

    // Arguments from a response file reach the script byte for byte, bytes
    // that are not UTF-8 included, in their place among the others.
    void responseFilesKeepEveryByte()
    {
        const QString changes = Path("changes.txt");
        // Each line is one argument. Both CR LF and LF end a line, empty lines are passed over,
        // and the last line counts though no line end follows it. The blank before the first CR LF
        // belongs to the value. An '@' inside an argument does not name another response file.
        WriteAll(changes, "--set\r\n"
                          "ProductShortName= Caf\xe9 \xff\\ \r\n"
                          "\n"
                          "--add=ExecuteEntries=@not a response file\n"
                          "\r\n"
                          "--set=ProductVersion=from the file\n"
                          "--add\n"
                          "FileEntries=" + dir_.path().toUtf8() + "/data/readme.txt");
        const QString out = Path("response.zbrx");
        // The file stands between the two groups of arguments. Its ProductVersion therefore beats
        // "before", and its ExecuteEntries entry comes ahead of "after".
        const Outcome run = Run({"new", out, "--set", "ProductVersion=before", "@" + changes,
                                 "--add", "ExecuteEntries=after"});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);

        SetupSettings s;
        s.ProductShortName = " Caf\xe9 \xff\\ ";
        s.ProductVersion = "from the file";
        // The first entry is the one the defaults hold; --add appends to it.
        s.ExecuteEntries = {"open,%SHORTCUTSFOLDER%", "@not a response file", "after"};
        s.FileEntries = {dir_.path().toStdString() + "/data/readme.txt"};
        QCOMPARE(ReadAll(out), Written(Path("expected.zbrx"), s));
    }

    // Reading and writing again changes nothing, in place or to -o; a change
    // touches only its own lines.
    void editWithoutChangeIsByteIdentical_data()
    {
        QTest::addColumn<Mutation>("mutate");
        QTest::newRow("defaults") << Mutation([](SetupSettings&, const std::string&) {});
        QTest::newRow("every member changed") << Mutation([](SetupSettings& s, const std::string& dir) { s = Rich(dir); });
        QTest::newRow("empty lists, no URL") << Mutation([](SetupSettings& s, const std::string&) {
            s.ShortcutEntries.clear();
            s.ExecuteEntries.clear();
            s.AddUrl = false;
        });
    }

    // Uses the writer's own output as the input, so reading it must find nothing to list. Three
    // edits follow on the same file: in place, to another file, and with one change. The first two
    // must leave the input as it was, since the third starts from it.
    void editWithoutChangeIsByteIdentical()
    {
        QFETCH(Mutation, mutate);
        SetupSettings s;
        mutate(s, dir_.path().toStdString());
        const QString in = Path("edit.zbrx");
        const QByteArray original = Written(in, s);

        Outcome run = Run({"edit", in});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(ReadAll(in), original);

        const QString out = Path("edited.zbrx");
        // The name is shared by all rows. Without the removal, a run that wrote nothing could pass
        // on the file of an earlier row.
        QFile::remove(out);
        run = Run({"edit", in, "-o", out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(ReadAll(out), original);

        // The pipeline's case: bump the version.
        run = Run({"edit", in, "--set", "ProductVersion=2.0.1"});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // The expected script is written afresh from the changed settings, so the comparison
        // covers the lines that should stay as well as the one that should change.
        s.ProductVersion = "2.0.1";
        QCOMPARE(ReadAll(in), Written(Path("expected.zbrx"), s));
    }

    // Lines the settings cannot hold are listed; without --drop-unkept
    // nothing is written, with it the script is written without them.
    void editListsUnkeptLines()
    {
        const QString in = Path("hand.zbrx");
        // Starts from a script the writer made and alters two places by hand: a value for Sfx, and
        // a line in [REGISTRY]. The settings have no member for either, so those two are the lines
        // to be listed.
        QByteArray script = Written(in, SetupSettings{});
        script.replace("Sfx=\r\n", "Sfx=1\r\n");
        script.replace("[REGISTRY]\r\n", "[REGISTRY]\r\nHKLM,Software\\Acme,Extra,1,x\r\n");
        WriteAll(in, script);
        const auto lines = ScriptLines(script);
        // The messages count lines from 1 and indexOf from 0, hence the added 1. Looking the lines
        // up keeps the test free of fixed line numbers.
        const QByteArray sfx = QByteArray::number(lines.indexOf("Sfx=1") + 1);
        const QByteArray extra = QByteArray::number(lines.indexOf("HKLM,Software\\Acme,Extra,1,x") + 1);
        const QByteArray listed = "zebrix-script: " + in.toUtf8() + ": line " + sfx + " cannot be kept: Sfx=1\n" +
                                  "zebrix-script: " + in.toUtf8() + ": line " + extra +
                                  " cannot be kept: HKLM,Software\\Acme,Extra,1,x\n";

        const QString out = Path("dropped.zbrx");
        QFile::remove(out);
        // Tries both ways of giving the output, since each has something to protect: in place the
        // input must keep its bytes, and with -o the new file must not appear at all. The version
        // change given along with them must not be written either.
        for (const QStringList& arguments : {QStringList{"edit", in}, QStringList{"edit", in, "-o", out}}) {
            const Outcome run = Run(arguments + QStringList{"--set", "ProductVersion=9"});
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.err, listed + "zebrix-script: " + in.toUtf8() +
                                  ": 2 lines cannot be kept; nothing was written "
                                  "(--drop-unkept writes the script without them)\n");
            QCOMPARE(ReadAll(in), script);
            QVERIFY(!QFileInfo::exists(out));
        }

        // show has nothing to lose, so it lists the same lines and still ends with 0.
        const Outcome shown = Run({"show", in});
        QCOMPARE(shown.exitCode, 0);
        QCOMPARE(shown.err, listed);

        // The lines are listed here too, so dropping them is never silent. Because the output goes
        // to `out`, the input still holds them afterwards, as the last check confirms.
        const Outcome run = Run({"edit", in, "-o", out, "--drop-unkept", "--set", "ProductVersion=9"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, listed);
        SetupSettings expected;
        expected.ProductVersion = "9";
        QCOMPARE(ReadAll(out), Written(Path("expected.zbrx"), expected));
        QCOMPARE(ReadAll(in), script);
    }

    // Saved where the files are, the script is edited from another folder
    // after the files are gone: every [FILES] line keeps its form, byte for
    // byte. --recheck-files, or an entry cleared and added again, is judged
    // on disk.
    void editKeepsTheFilesLinesForms()
    {
        const QString where = Path("where");
        // Adds the entries through the program itself, one --add each. Most of them are relative
        // to the tree, so the run has to start there for the files to be found.
        QStringList arguments{"new", Path("forms.zbrx")};
        for (const std::string& entry : MakeFilesLineCases(where.toStdString()))
            arguments << "--add" << QString::fromStdString("FileEntries=" + entry);
        const std::string tree = where.toStdString();
        // The folder is changed in the child, so this process stays where it is. The path is
        // turned into a std::string before the fork, which leaves only the chdir call to do in the
        // child.
        QCOMPARE(Run(arguments, [tree] { (void)::chdir(tree.c_str()); }).exitCode, 0);
        // The two Windows lines are put in by hand, since a save on POSIX does not give them. They
        // bring the count to 13: 11 lines from the saved entries and 2 from WindowsFilesLines.
        const QByteArray script = WithWindowsFilesLines(ReadAll(Path("forms.zbrx")));
        QCOMPARE(FileFormLinesIn(script), FileFormLines);
        WriteAll(Path("forms.zbrx"), script);
        // With the files gone, the disk can no longer tell which entries were files. A line in the
        // file form can then come back only if the form read from the script is carried along to
        // the writer.
        QVERIFY(QDir(where).removeRecursively());

        // From the root, where no relative entry names anything.
        const auto runAtRoot = [](const QStringList& arguments) {
            return Run(arguments, [] { (void)::chdir("/"); });
        };
        Outcome run = runAtRoot({"edit", Path("forms.zbrx"), "-o", Path("kept.zbrx")});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(ReadAll(Path("kept.zbrx")), script);

        QCOMPARE(runAtRoot({"edit", Path("forms.zbrx"), "--set", "ProductVersion=2.0"}).exitCode, 0);
        // The replacement is made on a copy, since `script` is the yardstick for the whole case.
        // Only the version line may differ; the [FILES] lines must match byte for byte although
        // another setting was changed.
        QCOMPARE(ReadAll(Path("forms.zbrx")), QByteArray(script).replace("%VERSION%=1.0\r\n", "%VERSION%=2.0\r\n"));

        // With --recheck-files the form read from the script no longer counts. None of the entries
        // names a file from the root, so all 13 file-form lines become folder lines and the count
        // falls to 0.
        run = runAtRoot({"edit", Path("forms.zbrx"), "-o", Path("rechecked.zbrx"), "--recheck-files"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(FileFormLinesIn(ReadAll(Path("rechecked.zbrx"))), 0);

        // The first entry cleared with the rest and added again: judged.
        const auto read = script::ReadSetupScript(Path("forms.zbrx").toStdString());
        // The first line of the section is ",0,docs/a.txt,,,", which reads as the entry
        // "docs/a.txt". Adding the very same text after --clear must not bring the old form back:
        // a cleared list takes its remembered forms with it.
        run = runAtRoot({"edit", Path("forms.zbrx"), "-o", Path("again.zbrx"), "--clear", "FileEntries", "--add",
                         QString::fromStdString("FileEntries=" + read.Settings.FileEntries[0])});
        QCOMPARE(run.exitCode, 0);
        // The empty line at the end of the searched text closes the section, so the match also
        // shows that this entry is the only one left.
        QVERIFY(ReadAll(Path("again.zbrx")).contains("[FILES]\r\ndocs/a.txt,1,*.*,,%INSTALLPATH%\\a.txt\r\n\r\n"));
    }

    // Every flag line with a value the writer does not write: show --json
    // reads 1 as on; nothing, blanks or 0 as off; anything else as the start
    // value. The lines saving changes are listed.
    void flagLinesReadAsOnOrOff_data()
    {
        AddFlagValueRows();
    }

    // Checks two sides of one reading: the flags that show --json prints, and the lines it lists
    // as not coming back the same when saved.
    void flagLinesReadAsOnOrOff()
    {
        QFETCH(QByteArray, value);
        const QByteArray script = ScriptWithFlagValues(value);
        const QString in = Path("flags.zbrx");
        WriteAll(in, script);
        const SetupSettings expected = SettingsWithFlagValues(value);

        const Outcome run = Run({"show", in, "--json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        // Goes through the table of script rows, so a flag added to the table is covered here
        // without a change to the test. The JSON keys are the row names.
        for (const script::SettingRow& row : script::ScriptRows())
            if (row.form == script::LineForm::Flag)
                QVERIFY2(json[QString::fromLatin1(row.name.data(), qsizetype(row.name.size()))].toBool() ==
                             FlagOf(row, expected),
                         row.name.data());

        // Saving writes each flag line as the writer does: the lines it
        // changes are those listed.
        const QList<QByteArray> lines = ScriptLines(script);
        // ScriptWithFlagValues replaces lines one for one and SettingsWithFlagValues names the
        // same two files, so both scripts have the same number of lines. That lets the loop pair
        // them by index.
        const QList<QByteArray> saved = ScriptLines(Written(Path("expected.zbrx"), expected));
        QByteArray listed;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i] == saved[i])
                continue;
            const QByteArray start = "zebrix-script: " + in.toUtf8() + ": line " + QByteArray::number(i + 1);
            // "yes" has no meaning as a flag, so its text is lost and the start value is written.
            // The other values do have one and are merely respelled: "\t1  " after the key becomes
            // "1". A line that is already spelled as the writer does it is not listed.
            if (value.trimmed() == "yes")
                listed += start + " cannot be kept: " + lines[i] + "\n";
            else
                listed += start + " will be written changed: \"" + lines[i] + "\" becomes \"" + saved[i] + "\"\n";
        }
        QCOMPARE(run.err, listed);
    }

    // A byte-order mark before the first line: the script is read, and the
    // mark is listed like a line that cannot be kept.
    void byteOrderMarkIsListed()
    {
        const QString in = Path("marked.zbrx");
        // The three bytes are put in front of the section name on the first line, which the reader
        // otherwise requires at the very start of a script.
        const QByteArray script = "\xEF\xBB\xBF" + ReadFixture("default.zbrx");
        WriteAll(in, script);
        const QByteArray listed =
            "zebrix-script: " + in.toUtf8() + ": line 1 cannot be kept: the UTF-8 byte-order mark at its start\n";

        Outcome run = Run({"show", in});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, listed);
        // The first setting comes out with its usual value, so the mark has not spoilt the reading
        // of the lines that follow it.
        QVERIFY(run.out.startsWith("ProductShortName=My Setup\n"));

        run = Run({"edit", in});
        // The mark counts as a line that cannot be kept, so edit refuses just as it does for a
        // hand-written one. The message uses the singular for a count of 1.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, listed + "zebrix-script: " + in.toUtf8() +
                              ": 1 line cannot be kept; nothing was written "
                              "(--drop-unkept writes the script without them)\n");
        QCOMPARE(ReadAll(in), script);

        QCOMPARE(Run({"edit", in, "--drop-unkept"}).exitCode, 0);
        // Dropping the mark must be the only change, so the result is compared with the fixture
        // and not with the marked script.
        QCOMPARE(ReadAll(in), ReadFixture("default.zbrx"));
    }

    void showPrintsNameValueLines()
    {
        const QString in = Path("show.zbrx");
        SetupSettings s;
        s.ProductShortName = "Caf\xe9";
        // Neither name has to exist: the listing shows the entries as texts, whichever form their
        // lines take in the script.
        s.FileEntries = {"Docs", "C:\\Data\\Images"};
        // A list with one empty entry prints "AssociationEntries[0]=", which keeps it apart from
        // an empty list, for which no line is printed.
        s.AssociationEntries = {""};
        s.CreateDesktopShortcuts = true;
        Written(in, s);
        const Outcome run = Run({"show", in});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // The whole output is compared, which fixes the names, their order, the flags as 1 and 0,
        // and the entry numbers from 0. The \xe9 byte comes out raw, unlike in the JSON, and
        // macros such as %PRODUCTSHORTNAME% are not expanded.
        QCOMPARE(run.out, QByteArray("ProductShortName=Caf\xe9\n"
                                     "ProductVersion=1.0\n"
                                     "InstallPath=<ProgramFiles>\\%PRODUCTSHORTNAME%\n"
                                     "ShortcutsFolder=<Programs>\\%SHORTCUTSGROUP%\n"
                                     "ShortcutsGroup=%PRODUCTSHORTNAME%\n"
                                     "HomePageUrl=http://www.yourcompany.example\n"
                                     "AddUrl=1\n"
                                     "DialogPages.Language=1\n"
                                     "DialogPages.InstallWelcome=1\n"
                                     "DialogPages.LicenseAgreement=0\n"
                                     "DialogPages.Readme=0\n"
                                     "DialogPages.DestinationFolder=1\n"
                                     "DialogPages.ShortcutsFolder=1\n"
                                     "DialogPages.ReadyToInstall=0\n"
                                     "DialogPages.SetupComplete=0\n"
                                     "CreateProgramGroup=1\n"
                                     "CreateDesktopShortcuts=1\n"
                                     "CreateQuickLaunchShortcut=0\n"
                                     "FileEntries[0]=Docs\n"
                                     "FileEntries[1]=C:\\Data\\Images\n"
                                     "ShortcutEntries[0]=%SHORTCUTSFOLDER%\\Uninstall.lnk,%INSTALLPATH%\\uninstall.exe\n"
                                     "ExecuteEntries[0]=open,%SHORTCUTSFOLDER%\n"
                                     "AssociationEntries[0]=\n"
                                     "LicenseFileName=\n"
                                     "ReadmeFileName=\n"));
    }

    // `show --json` read back by Qt's JSON reader gives every setting: UTF-8
    // texts as they are, other texts byte by byte as Latin-1. The names are
    // those of the plain listing, each of which --set or --add takes.
    void showJsonReadsBack()
    {
        const std::string dir = dir_.path().toStdString();
        const SetupSettings s = Rich(dir);
        const QString in = Path("json.zbrx");
        Written(in, s);
        const Outcome run = Run({"show", in, "--json"});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // The cast matters where char is signed: there a byte such as 0xe9 is negative and would
        // count as less than 0x80.
        for (const char c : run.out)
            QVERIFY2(uchar(c) < 0x80, "the JSON is not ASCII");
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        QVERIFY(document.isObject());
        const QJsonObject json = document.object();

        // Decoding and encoding again gives the same bytes only for valid UTF-8, because Qt puts a
        // replacement character in place of what it cannot decode. "Acme \xc3\xa9" survives and
        // stays as decoded; "\xe9t\xe9" does not, so its bytes are taken as Latin-1.
        const auto text = [](const std::string& bytes) {
            const QByteArray b = QByteArray::fromStdString(bytes);
            const QString utf8 = QString::fromUtf8(b);
            return utf8.toUtf8() == b ? utf8 : QString::fromLatin1(b);
        };
        const auto list = [&](const std::vector<std::string>& entries) {
            QJsonArray array;
            for (const auto& entry : entries)
                array.append(text(entry));
            return array;
        };
        // Every member is written out by name here, not taken from the settings table, so a
        // mistake in the table cannot hide in both sides of the comparison.
        const QJsonObject expected{
            {"ProductShortName", text(s.ProductShortName)},
            {"ProductVersion", text(s.ProductVersion)},
            {"InstallPath", text(s.InstallPath)},
            {"ShortcutsFolder", text(s.ShortcutsFolder)},
            {"ShortcutsGroup", text(s.ShortcutsGroup)},
            {"HomePageUrl", text(s.HomePageUrl)},
            {"AddUrl", s.AddUrl},
            {"DialogPages.Language", s.DialogPages.Language},
            {"DialogPages.InstallWelcome", s.DialogPages.InstallWelcome},
            {"DialogPages.LicenseAgreement", s.DialogPages.LicenseAgreement},
            {"DialogPages.Readme", s.DialogPages.Readme},
            {"DialogPages.DestinationFolder", s.DialogPages.DestinationFolder},
            {"DialogPages.ShortcutsFolder", s.DialogPages.ShortcutsFolder},
            {"DialogPages.ReadyToInstall", s.DialogPages.ReadyToInstall},
            {"DialogPages.SetupComplete", s.DialogPages.SetupComplete},
            {"CreateProgramGroup", s.CreateProgramGroup},
            {"CreateDesktopShortcuts", s.CreateDesktopShortcuts},
            {"CreateQuickLaunchShortcut", s.CreateQuickLaunchShortcut},
            {"FileEntries", list(s.FileEntries)},
            {"ShortcutEntries", list(s.ShortcutEntries)},
            {"ExecuteEntries", list(s.ExecuteEntries)},
            {"AssociationEntries", list(s.AssociationEntries)},
            {"LicenseFileName", text(s.LicenseFileName)},
            {"ReadmeFileName", text(s.ReadmeFileName)},
        };
        QCOMPARE(json, expected);
        // The product name holds the bytes \xe9 and the group \xc3\xa9, yet both read back as the
        // same letter. A reader of the JSON therefore cannot tell which bytes the script has.
        QCOMPARE(json["ProductShortName"].toString(), QString::fromUtf8(" Acme, Inc. \xc3\xa9t\xc3\xa9 "));
        QCOMPARE(json["ShortcutsGroup"].toString(), QString::fromUtf8("Acme \xc3\xa9"));
        QVERIFY(run.out.contains("\"ProductShortName\": \" Acme, Inc. \\u00e9t\\u00e9 \""));

        // The same names as the plain listing, in the same order.
        QStringList plainNames;
        // Cuts each line down to the setting's name and folds neighbouring repeats:
        // "ExecuteEntries[0]=..." and "ExecuteEntries[1]=..." give one ExecuteEntries. This works
        // because Rich puts at least one entry in every list; an empty list prints no line and its
        // name would be missing here.
        for (const QByteArray& line : Run({"show", in}).out.split('\n')) {
            const QString name = QString::fromLatin1(line.left(line.indexOf('=')));
            // For a name without '[' indexOf gives -1, and QString::left then returns the whole
            // name.
            const QString member = name.left(name.indexOf('['));
            if (!line.isEmpty() && (plainNames.isEmpty() || plainNames.last() != member))
                plainNames << member;
        }
        QStringList jsonNames;
        // The names are taken from the text because QJsonObject does not keep the order they were
        // written in. The pattern wants exactly two blanks before the key, which is the indent of
        // the outermost object.
        const QRegularExpression key(QStringLiteral("^  \"([^\"]+)\": "));
        for (const QByteArray& line : run.out.split('\n'))
            if (const auto match = key.match(QString::fromLatin1(line)); match.hasMatch())
                jsonNames << match.captured(1);
        QCOMPARE(jsonNames, plainNames);
        // A parsed object holds each name once, so a name printed twice would make the text's
        // count larger than the object's.
        QCOMPARE(jsonNames.size(), json.size());
    }

    // Every exit status with its message; a failing command leaves its
    // output file as it was.
    void exitStatusAndMessage_data()
    {
        // Status 2 is for a command line that cannot be understood, 1 for a command that failed
        // while working, and 0 for success. The placeholders "{target}", "{script}" and "{dir}"
        // are filled in by the test, in the arguments and in the message alike.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");  // the first line of standard error
        const QString usage = "zebrix-script: ";
        QTest::newRow("no command") << QStringList{} << 2 << usage + "A subcommand is required";
        QTest::newRow("unknown option")
            << QStringList{"new", "{target}", "--sett", "ProductVersion=2"} << 2
            << usage + "The following arguments were not expected: ProductVersion=2 --sett";
        QTest::newRow("unknown NAME")
            << QStringList{"new", "{target}", "--set", "Version=2"} << 2
            << usage + "--set: unknown NAME \"Version\" (see --help for the names)";
        QTest::newRow("a list for --set")
            << QStringList{"new", "{target}", "--set", "FileEntries=a"} << 2
            << usage + "--set: FileEntries is a list: use --add FileEntries=ENTRY or --clear FileEntries";
        QTest::newRow("unknown LIST to --add")
            << QStringList{"new", "{target}", "--add", "Files=a"} << 2
            << usage + "--add: unknown LIST \"Files\" (FileEntries, ShortcutEntries, ExecuteEntries or AssociationEntries)";
        QTest::newRow("a text to --clear")
            << QStringList{"edit", "{script}", "--clear", "ProductVersion"} << 2
            << usage + "--clear: unknown LIST \"ProductVersion\" (FileEntries, ShortcutEntries, ExecuteEntries or AssociationEntries)";
        QTest::newRow("missing = in --set")
            << QStringList{"edit", "{script}", "--set", "ProductVersion"} << 2
            << usage + "--set \"ProductVersion\": missing '=' (give NAME=VALUE)";
        QTest::newRow("missing = in --add")
            << QStringList{"new", "{target}", "--add", "FileEntries"} << 2
            << usage + "--add \"FileEntries\": missing '=' (give LIST=ENTRY)";
        QTest::newRow("a flag given yes")
            << QStringList{"new", "{target}", "--set", "AddUrl=yes"} << 2
            << usage + "--set \"AddUrl=yes\": AddUrl is a flag: give 1 or 0 (also true/false, on/off)";
        QTest::newRow("no output file") << QStringList{"new"} << 2 << usage + "OUT.zbrx is required";
        QTest::newRow("two output files") << QStringList{"new", "{target}", "other.zbrx"} << 2
                                          << usage + "The following argument was not expected: other.zbrx";
        QTest::newRow("-o to new") << QStringList{"new", "{target}", "-o", "x.zbrx"} << 2
                                   << usage + "The following arguments were not expected: x.zbrx -o";
        // The input is missing as well, but the answer is 2 and not 1: the names are checked
        // before any file is opened, so a typing mistake is reported whatever the state of the
        // disk.
        QTest::newRow("a usage error before a missing input")
            << QStringList{"edit", "{dir}/missing.zbrx", "--set", "Nope=1"} << 2
            << usage + "--set: unknown NAME \"Nope\" (see --help for the names)";

        QTest::newRow("input missing") << QStringList{"edit", "{dir}/missing.zbrx", "-o", "{target}"} << 1
                                       << "zebrix-script: {dir}/missing.zbrx: File not found";
        QTest::newRow("input is a folder") << QStringList{"show", "{dir}/data"} << 1
                                           << "zebrix-script: {dir}/data: File access denied";
        QTest::newRow("input is not a script")
            << QStringList{"edit", "{dir}/data/readme.txt", "-o", "{target}"} << 1
            << "zebrix-script: {dir}/data/readme.txt: Not a setup script: line 1: the file does not begin with [MACROSES]";
        QTest::newRow("output folder missing") << QStringList{"new", "{dir}/nowhere/out.zbrx"} << 1
                                               << "zebrix-script: {dir}/nowhere/out.zbrx: File not found";
        QTest::newRow("output is a folder") << QStringList{"edit", "{script}", "-o", "{dir}/data"} << 1
                                            << "zebrix-script: {dir}/data: File access denied";
        // On Linux, writing to /dev/full fails as if no space were left, which gives a full disk
        // without having to fill one.
        QTest::newRow("disk full") << QStringList{"new", "/dev/full"} << 1 << "zebrix-script: /dev/full: Disk full";
        QTest::newRow("response file missing")
            << QStringList{"new", "{target}", "@{dir}/missing.txt"} << 1
            << "zebrix-script: {dir}/missing.txt: File not found";
        // The last item is a mark for the test and is not passed to the program. It asks for
        // standard output to be connected to /dev/full, so the failure comes from printing and not
        // from reading the script.
        QTest::newRow("standard output full") << QStringList{"show", "{script}", "--json", ">/dev/full"} << 1
                                              << "zebrix-script: standard output: Disk full";

        QTest::newRow("help") << QStringList{"--help"} << 0 << QString();
        QTest::newRow("help after a command") << QStringList{"edit", "--help"} << 0 << QString();
        QTest::newRow("version") << QStringList{"--version"} << 0 << QString();
    }

    void exitStatusAndMessage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const QString target = Path("target.zbrx");
        const QString script = Path("script.zbrx");
        WriteAll(target, "former content\r\n");
        // The script is written anew for each row, so a row that changed it could not affect the
        // next one.
        const QByteArray original = Written(script, SetupSettings{});
        // Listed after the target and the script are made, so that any extra name found later was
        // left by the program, a temporary file for instance.
        const QStringList before = Entries(dir_.path());

        // Takes the text by value and works on the copy, since replace changes a string in place
        // and the rows' texts are still needed.
        const auto fill = [&](QString text) {
            return text.replace("{target}", target).replace("{script}", script).replace("{dir}", dir_.path());
        };
        QStringList filled;
        bool fullOutput = false;
        for (const QString& argument : arguments) {
            if (argument == ">/dev/full")
                fullOutput = true;
            else
                filled << fill(argument);
        }
        // Starts the process directly instead of through Run, because one row has to redirect
        // standard output before the start.
        QProcess process;
        process.setProgram(QStringLiteral(ZEBRIX_SCRIPT_PROGRAM));
        process.setArguments(filled);
        if (fullOutput)
            process.setStandardOutputFile("/dev/full");
        process.start();
        QVERIFY(process.waitForFinished(60000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QByteArray err = process.readAllStandardError();
        const QByteArray out = process.readAllStandardOutput();

        // Only the first line is compared; the counts below account for the rest. For a successful
        // command both sides are empty.
        QCOMPARE(err.left(err.indexOf('\n')), fill(message).toUtf8());
        QCOMPARE(process.exitCode(), exitCode);
        if (exitCode == 2)
            QVERIFY(err.endsWith("\nTry 'zebrix-script --help' for more information.\n"));
        if (exitCode != 0) {
            // A usage error has two lines, the message and the hint about --help; any other
            // failure has just its message. Further output, such as a second report of the same
            // error, would raise the count.
            QCOMPARE(err.count('\n'), exitCode == 2 ? 2 : 1);
            QCOMPARE(ReadAll(target), QByteArray("former content\r\n"));
            QCOMPARE(ReadAll(script), original);
            // A failing command must neither leave a new file behind nor remove one.
            QCOMPARE(Entries(dir_.path()), before);
        } else {
            // The help and version texts belong on standard output, which leaves standard error
            // empty when nothing went wrong.
            QVERIFY(err.isEmpty());
            QVERIFY(out.startsWith(arguments.contains("--version") ? "zebrix-script (GUI_ZEBRIX) " : "Usage: "));
        }
    }

    // A VALUE or ENTRY with a CR or LF is refused in the writer's words, and
    // the target keeps its bytes: `new` over a file, `edit` in place.
    void lineBreaksAreRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QByteArray>("responseFile");
        QTest::addColumn<QByteArray>("setting");
        QTest::newRow("LF in a text") << "new" << QStringList{"--set", "ProductVersion=1\n2"} << QByteArray()
                                      << QByteArray("ProductVersion");
        QTest::newRow("CR in a text") << "edit" << QStringList{"--set", "HomePageUrl=http://a\r"} << QByteArray()
                                      << QByteArray("HomePageUrl");
        // Entries are counted from 1 in the message and the default one is included: the default
        // is 1, "a" is 2, and the entry with the break is 3. The sound entry added before it must
        // not be written either.
        QTest::newRow("CR LF in an entry")
            << "edit" << QStringList{"--add", "ExecuteEntries=a", "--add", "ExecuteEntries=b\r\nc"} << QByteArray()
            << QByteArray("ExecuteEntries entry 3");
        // A CR ends a response-file line only together with LF. In "FileEntries=a\rb\n" it stands
        // alone, so it stays in the entry and has to be caught there. FileEntries starts empty,
        // which makes this entry 1.
        QTest::newRow("CR inside a response-file line")
            << "new" << QStringList{} << QByteArray("--add\nFileEntries=a\rb\n") << QByteArray("FileEntries entry 1");
    }

    void lineBreaksAreRefused()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, changes);
        QFETCH(QByteArray, responseFile);
        QFETCH(QByteArray, setting);
        const QString target = Path("kept.zbrx");
        // edit has to be given a real script or it would fail on reading, before the line break
        // matters. For new any bytes will do, as the old content is not read.
        const QByteArray original = command == "new" ? QByteArray("former content") : Written(target, SetupSettings{});
        WriteAll(target, original);
        QStringList arguments{command, target};
        arguments += changes;
        if (!responseFile.isEmpty()) {
            WriteAll(Path("breaks.txt"), responseFile);
            arguments << "@" + Path("breaks.txt");
        }
        // Taken after the response file is written, so that file is part of the expected listing.
        const QStringList before = Entries(dir_.path());

        const Outcome run = Run(arguments);
        // The message names the output file and the setting but does not repeat the value, which
        // would break the message over two lines.
        QCOMPARE(run.err, "zebrix-script: " + target.toUtf8() + ": " + setting +
                              " holds a line break, which would split a script line; nothing was written\n");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(ReadAll(target), original);
        QCOMPARE(Entries(dir_.path()), before);
    }

    // A disk that fills while the script is written (the file-size limit of
    // the program's process stands for it): the former script stays whole.
    void fillingUpKeepsTheFormerScript()
    {
        // Has a folder of its own so that the files in it can be listed exactly at the end,
        // whatever the other cases have left in the shared one.
        QTemporaryDir folder;
        const QString in = folder.filePath("big.zbrx");
        const QByteArray original = Written(in, SetupSettings{});
        const QString changes = folder.filePath("changes.txt");
        QByteArray lines;
        // Each entry takes at least 35 bytes as a script line: 33 for the shortest text, with a
        // one-digit number, and 2 for its line end. The 2000 entries thus come to 70000 bytes or
        // more, well over the limit of 20000 set below.
        for (int i = 0; i < 2000; ++i)
            lines += "--add\nExecuteEntries=open,%INSTALLPATH%\\document " + QByteArray::number(i) + ".txt\n";
        WriteAll(changes, lines);
        // Makes sure the response file was built at a size that fits the purpose. The limit does
        // not affect it, as it applies to what a process writes and the program only reads this
        // file.
        QVERIFY(lines.size() > 40000);

        const Outcome run = Run({"edit", in, "@" + changes}, [] {
            const rlimit size{20000, 20000};
            ::setrlimit(RLIMIT_FSIZE, &size);
            // Going over the file-size limit raises SIGXFSZ, which by default ends the process.
            // Ignored, it lets the write fail with an error the program can report. An ignored
            // signal stays ignored across exec, so setting it in the child before the program
            // starts is enough.
            std::signal(SIGXFSZ, SIG_IGN);
        });
        QCOMPARE(run.err, "zebrix-script: " + in.toUtf8() + ": Disk full\n");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(ReadAll(in), original);
        // Just the two files made above may remain: a half-written script under another name would
        // show here.
        QCOMPARE(Entries(folder.path()), (QStringList{"big.zbrx", "changes.txt"}));

        // Without the limit the same command goes through.
        QCOMPARE(Run({"edit", in, "@" + changes}).exitCode, 0);
        // The result is larger than the limit was, which shows that the limit and nothing in the
        // arguments made the first run fail.
        QVERIFY(ReadAll(in).size() > 20000);
    }

    // --help names every setting that `show` prints, and says what
    // --set LicenseFileName does not do.
    void helpNamesEverySetting()
    {
        const Outcome help = Run({"--help"});
        QCOMPARE(help.exitCode, 0);
        const QString in = Path("names.zbrx");
        SetupSettings s;
        // FileEntries and AssociationEntries start empty, and an empty list prints no line in
        // show. One entry in each makes their names appear; the other two lists already hold one
        // by default.
        s.FileEntries = {"x"};
        s.AssociationEntries = {"y"};
        Written(in, s);
        // The help text is wrapped over lines. Joining them and reducing runs of blanks to one
        // lets the sentences below be found wherever the wrapping falls.
        const QByteArray text = QByteArray(help.out).replace("\n", " ").simplified();
        int names = 0;
        for (const QByteArray& line : Run({"show", in}).out.split('\n')) {
            if (line.isEmpty())
                continue;
            QByteArray name = line.left(line.indexOf('='));
            name = name.left(name.indexOf('['));
            QVERIFY2(text.contains(name), name.constData());
            ++names;
        }
        // Each list holds exactly one entry here, so the listing has one line per setting: 8
        // texts, 12 flags and 4 lists. A new setting changes this number.
        QCOMPARE(names, 24);
        QVERIFY(text.contains("--set LicenseFileName=... does not change the page flag DialogPages.LicenseAgreement"));
        QVERIFY(text.contains("not valid UTF-8 is written with \\u escapes of its bytes as Latin-1"));
    }
};

// No application object is needed: the child processes are waited for with blocking calls, which
// do not depend on a running event loop.
QTEST_APPLESS_MAIN(TestCli)
#include "test_cli.moc"
