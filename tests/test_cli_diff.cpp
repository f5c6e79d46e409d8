// zebrix-script diff: what changes for the person who installs, in words
// and as JSON, with the exit status of diff(1); and Git reading scripts as
// settings, set up as the README shows.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "script/script_writer.h"
#include "cli_test_support.h"
#include "test_support.h"

using script::SetupSettings;

namespace {

using Mutation = std::function<void(SetupSettings&)>;

// Runs `program` to its end in `folder`, with `path` first on PATH.
Outcome Run(const QString& program, const QStringList& arguments, const QString& folder, const QString& path = {})
{
    // Stays default-constructed when no `path` is given, so the overrides below apply to the runs
    // that start git or the shell and not to a plain `diff` run.
    QProcessEnvironment environment;
    if (!path.isEmpty()) {
        environment = QProcessEnvironment::systemEnvironment();
        // The built program's folder goes in front, because git and the shell start
        // `zebrix-script` by its bare name; an installed copy further down PATH would be tested
        // otherwise.
        environment.insert("PATH", path + ":" + environment.value("PATH"));
        // Together with HOME set to the test folder, this keeps the machine's and the user's git
        // settings, such as an external diff or aliases, from changing the expected output.
        environment.insert("GIT_CONFIG_NOSYSTEM", "1");
        environment.insert("HOME", folder);
        environment.insert("GIT_PAGER", "cat");
    }
    return RunProgramIn(folder, arguments, environment, program);
}

Outcome Diff(const QStringList& arguments, const QString& folder)
{
    return Run(QStringLiteral(ZEBRIX_SCRIPT_PROGRAM), QStringList{"diff"} + arguments, folder);
}

}  // namespace

// Lets a Mutation travel through the test table, since addColumn, the row's << and QFETCH need a
// registered metatype. The macro has to stand outside a namespace and before its first use.
Q_DECLARE_METATYPE(Mutation)

class TestCliDiff : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Starts from default settings and writes whatever `mutate` makes of them, so a diff of two
    // saved files shows just what their lambdas set. Saving under the same name replaces the file
    // of the row before.
    void Save(const QString& name, const Mutation& mutate)
    {
        SetupSettings s;
        mutate(s);
        script::WriteSetupScript(dir_.filePath(name).toStdString(), s);
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void changesInWords_data()
    {
        QTest::addColumn<Mutation>("older");
        QTest::addColumn<Mutation>("newer");
        QTest::addColumn<QByteArray>("words");
        // Wrapped as a Mutation because << takes the type it is given: a bare lambda has its own
        // type, which does not match the column.
        const auto none = Mutation([](SetupSettings&) {});

        QTest::newRow("the same") << none << none << QByteArray();
        QTest::newRow("a release")
            << Mutation([](SetupSettings& s) {
                   s.FileEntries = {"C:\\Build\\app.exe", "C:\\Build\\old.dll", "C:\\Build\\docs"};
                   s.ExecuteEntries = {"%INSTALLPATH%\\setup.exe", "open,%SHORTCUTSFOLDER%"};
               })
            << Mutation([](SetupSettings& s) {
                   s.ProductVersion = "1.1";
                   s.AddUrl = false;
                   s.DialogPages.Readme = true;
                   s.ReadmeFileName = "C:\\Build\\readme.txt";
                   s.CreateDesktopShortcuts = true;
                   // docs goes from third to first here, yet the expected words have no "Moved in
                   // FileEntries" line: a new order counts as a change for ExecuteEntries and not
                   // for files.
                   s.FileEntries = {"C:\\Build\\docs", "C:\\Build\\app.exe", "C:\\Build\\new.dll"};
                   // The two entries swap places, and one line is expected for it: moving the
                   // second entry to the front explains the whole new order, so setup.exe is not
                   // reported too.
                   s.ExecuteEntries = {"open,%SHORTCUTSFOLDER%", "%INSTALLPATH%\\setup.exe"};
               })
            << QByteArray("ProductVersion changed from \"1.0\" to \"1.1\"\n"
                          "\"Add URL\" (AddUrl) is now off\n"
                          "The page \"Readme\" (DialogPages.Readme) is now shown\n"
                          "\"Create shortcuts on desktop\" (CreateDesktopShortcuts) is now on\n"
                          "ReadmeFileName changed from \"\" to \"C:\\Build\\readme.txt\"\n"
                          "Removed from FileEntries: \"C:\\Build\\old.dll\"\n"
                          "Added to FileEntries: \"C:\\Build\\new.dll\"\n"
                          "Moved in ExecuteEntries: \"open,%SHORTCUTSFOLDER%\" from entry 2 to entry 1\n");
    }

    void changesInWords()
    {
        QFETCH(Mutation, older);
        QFETCH(Mutation, newer);
        QFETCH(QByteArray, words);
        Save("old.zbrx", older);
        Save("new.zbrx", newer);
        // The names are relative and the program runs in the test folder, so messages and output
        // hold no temporary path.
        const Outcome run = Diff({"old.zbrx", "new.zbrx"}, dir_.path());
        QCOMPARE(run.out, words);
        QCOMPARE(run.err, QByteArray());
        // The status follows from the words: no output means no change and 0, anything else means
        // 1.
        QCOMPARE(run.exitCode, words.isEmpty() ? 0 : 1);
    }

    // The same changes as JSON, the texts as Latin-1 where they are not
    // UTF-8; and a line added to a script by hand is a change too.
    void changesAsJson()
    {
        // The byte 0xE9 at the end of the text is no valid UTF-8, which forces the Latin-1
        // reading. The other file keeps the default, so the name shows up as a changed setting.
        Save("old.zbrx", [](SetupSettings& s) { s.ShortcutsGroup = "Caf\xe9"; });
        // The default list already holds one entry, so this one lands at index 1. JSON indexes
        // count from 0, while the words count entries from 1.
        Save("new.zbrx", [](SetupSettings& s) { s.ExecuteEntries.push_back("b"); });
        QByteArray edited = ReadAll(dir_.filePath("new.zbrx"));
        // Puts a line under the section header that no setting stands for. It has to be done on
        // the bytes, after the save, because SetupSettings cannot express it.
        edited.replace("[REGISTRY]\r\n", "[REGISTRY]\r\nHKLM,A\r\n");
        WriteAll(dir_.filePath("new.zbrx"), edited);
        const int added = ScriptLines(edited).indexOf("HKLM,A") + 1;

        const Outcome run = Diff({"old.zbrx", "new.zbrx", "--json"}, dir_.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray());
        const QJsonObject expected{
            {"same", false},
            {"settings", QJsonArray{QJsonObject{{"name", "ShortcutsGroup"},
                                                {"old", QString::fromLatin1("Caf\xe9")},
                                                {"new", "%PRODUCTSHORTNAME%"}}}},
            {"entries", QJsonArray{QJsonObject{{"list", "ExecuteEntries"},
                                               {"change", "added"},
                                               {"entry", "b"},
                                               {"oldIndex", QJsonValue::Null},
                                               {"newIndex", 1}}}},
            {"otherLines", QJsonArray{QJsonObject{{"change", "added"},
                                                  {"line", "HKLM,A"},
                                                  {"oldLine", QJsonValue::Null},
                                                  {"newLine", added}}}},
        };
        // Compared as parsed objects, so key order and spacing in the output do not matter.
        QCOMPARE(QJsonDocument::fromJson(run.out).object(), expected);

        const Outcome words = Diff({"old.zbrx", "new.zbrx"}, dir_.path());
        QVERIFY(words.out.endsWith("Added to ExecuteEntries: \"b\"\n"
                                   "Added to the lines the settings do not hold: \"HKLM,A\"\n"));
        // The hand-added line is in both sides here and must not count as a difference by itself.
        QCOMPARE(Diff({"new.zbrx", "new.zbrx"}, dir_.path()).exitCode, 0);
    }

    // A control character in a changed text is written as \xHH, as show
    // writes it, and never reaches the terminal as it is.
    void controlCharactersAreEscaped()
    {
        // The escape byte is one character in the setting and the four characters \x1b in the
        // expected output.
        Save("old.zbrx", [](SetupSettings& s) { s.ShortcutsGroup = "Tools\x1b[31m"; });
        Save("new.zbrx", [](SetupSettings& s) { s.ExecuteEntries.push_back("\x1b]0;title\x07"); });
        const Outcome run = Diff({"old.zbrx", "new.zbrx"}, dir_.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray("ShortcutsGroup changed from \"Tools\\x1b[31m\" to \"%PRODUCTSHORTNAME%\"\n"
                                     "Added to ExecuteEntries: \"\\x1b]0;title\\x07\"\n"));
    }

    // Any trouble exits with 2, as diff(1) does.
    void troubleExitsWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("NEW missing") << QStringList{"old.zbrx", "gone.zbrx"}
                                     << QByteArray("zebrix-script: gone.zbrx: File not found\n");
        QTest::newRow("OLD not a script") << QStringList{"junk.txt", "old.zbrx"}
                                          << QByteArray("zebrix-script: junk.txt: Not a setup script: line 1: ");
        QTest::newRow("one file only") << QStringList{"old.zbrx"}
                                       << QByteArray("zebrix-script: NEW.zbrx is required\n");
    }

    void troubleExitsWithTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);
        // Written again for each row as a valid script, so the trouble comes from the other
        // argument or from its absence.
        Save("old.zbrx", [](SetupSettings&) {});
        WriteAll(dir_.filePath("junk.txt"), "junk\n");
        const Outcome run = Diff(arguments, dir_.path());
        QVERIFY2(run.err.startsWith(err), run.err.constData());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.exitCode, 2);
    }

    // The README's Git set-up: with `show` as the textconv, `git diff` and
    // `git log -p` show the changed settings; with `diff` as the diff
    // command, `git diff` says them in words.
    void gitReadsScriptsAsSettings()
    {
        const QString git = QStandardPaths::findExecutable("git");
        if (git.isEmpty())
            QSKIP("git is not installed (tools/setup-debian installs it)");
        QTemporaryDir repository;
        const QString folder = repository.path();
        const QString bin = QFileInfo(QStringLiteral(ZEBRIX_SCRIPT_PROGRAM)).absolutePath();
        // A failed command is logged with git's own error but still returned, so the caller's
        // check fails with a readable cause beside it.
        const auto gitRun = [&](const QStringList& arguments) {
            const Outcome run = Run(git, arguments, folder, bin);
            if (run.exitCode != 0)
                qWarning("git %s: %s", qPrintable(arguments.join(' ')), run.err.constData());
            return run;
        };
        QCOMPARE(gitRun({"init", "-q"}).exitCode, 0);
        // HOME points into the repository folder, so there is no global identity to fall back on;
        // the commits below need this one.
        QCOMPARE(gitRun({"config", "user.email", "test@example.org"}).exitCode, 0);
        QCOMPARE(gitRun({"config", "user.name", "Test"}).exitCode, 0);
        // The two set-up lines as the README gives them.
        QFile readme(QStringLiteral(README_FILE));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QByteArray text = readme.readAll();
        for (const QByteArray& line : {QByteArray("    echo '*.zbrx diff=zbrx' >> .gitattributes\n"),
                                       QByteArray("    git config diff.zbrx.textconv \"zebrix-script show\"\n")}) {
            // Ties the test to the README: the line must stand there word for word before it is
            // run, trimmed of its indent and line end.
            QVERIFY2(text.contains(line), line.constData());
            // Goes through a shell because the lines rely on quotes and on >> redirection.
            const Outcome setUp = Run("/bin/sh", {"-c", QString::fromUtf8(line.trimmed())}, folder, bin);
            QCOMPARE(setUp.exitCode, 0);
        }
        QCOMPARE(ReadAll(repository.filePath(".gitattributes")), QByteArray("*.zbrx diff=zbrx\n"));
        SetupSettings s;
        script::WriteSetupScript(repository.filePath("setup.zbrx").toStdString(), s);
        QCOMPARE(gitRun({"add", "."}).exitCode, 0);
        QCOMPARE(gitRun({"commit", "-q", "-m", "1.0"}).exitCode, 0);
        // Changed after the commit and not staged, so a plain `git diff` has 1.0 on one side and
        // 1.1 on the other.
        s.ProductVersion = "1.1";
        s.FileEntries = {"C:\\Build\\app.exe"};
        script::WriteSetupScript(repository.filePath("setup.zbrx").toStdString(), s);

        const Outcome changed = gitRun({"diff"});
        QCOMPARE(changed.exitCode, 0);
        QVERIFY2(changed.out.contains("\n-ProductVersion=1.0\n+ProductVersion=1.1\n"), changed.out.constData());
        QVERIFY(changed.out.contains("\n+FileEntries[0]=C:\\Build\\app.exe\n"));
        // %VERSION% is the version's name inside the script file. Its absence shows that git
        // compared the output of `show` and not the raw text.
        QVERIFY(!changed.out.contains("%VERSION%"));

        QCOMPARE(gitRun({"commit", "-q", "-a", "-m", "1.1"}).exitCode, 0);
        const Outcome log = gitRun({"log", "-p", "-1"});
        QVERIFY2(log.out.contains("\n+ProductVersion=1.1\n"), log.out.constData());

        // The command as the README gives it, read from there.
        const QByteArray start = "    git config diff.zbrx.command '";
        const qsizetype at = text.indexOf(start);
        QVERIFY(at >= 0);
        // The command ends at the quote that closes the line. With `start` 34 bytes long and found
        // at 100, the command begins at 134; a quote at 150 makes it 16 bytes.
        const qsizetype end = text.indexOf("'\n", at + start.size());
        const QString command = QString::fromUtf8(text.mid(at + start.size(), end - at - start.size()));
        // Passed as one argument without a shell, so the text between the README's quotes is
        // stored unchanged. For `git diff` this command takes precedence over the textconv set
        // earlier.
        QCOMPARE(gitRun({"config", "diff.zbrx.command", command}).exitCode, 0);
        s.ProductVersion = "1.2";
        script::WriteSetupScript(repository.filePath("setup.zbrx").toStdString(), s);
        const Outcome words = gitRun({"diff"});
        // Git gives up when a diff command exits with a non-zero status, and `diff` exits with 1
        // on changes, so the configured command has to end with 0 here.
        QCOMPARE(words.exitCode, 0);
        QCOMPARE(words.out, QByteArray("setup.zbrx\nProductVersion changed from \"1.1\" to \"1.2\"\n"));

        // A script added, and one removed.
        QVERIFY(QFile::copy(repository.filePath("setup.zbrx"), repository.filePath("other.zbrx")));
        QCOMPARE(gitRun({"add", "other.zbrx"}).exitCode, 0);
        // setup.zbrx does not appear, although its working copy says 1.2, because that change was
        // not staged.
        QCOMPARE(gitRun({"diff", "--cached"}).out, QByteArray("other.zbrx\nA new script\n"));
        QCOMPARE(gitRun({"rm", "-q", "--cached", "setup.zbrx"}).exitCode, 0);
        // other.zbrx differs from the removed script by its version alone, so rename detection
        // would pair the two and report a rename instead of an addition and a removal.
        const Outcome staged = gitRun({"diff", "--cached", "--no-renames"});
        QCOMPARE(staged.exitCode, 0);
        QCOMPARE(staged.out, QByteArray("other.zbrx\nA new script\nsetup.zbrx\nThe script is removed\n"));
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestCliDiff)
#include "test_cli_diff.moc"
