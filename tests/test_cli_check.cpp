// zebrix-script check: the problems of a script on its own lines, in every
// format, and the exit status a build pipeline stops on.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <functional>

#include "script/script_writer.h"
#include "cli_test_support.h"
#include "test_support.h"

using script::SetupSettings;

namespace {

// Runs zebrix-script to its end in `folder`.
Outcome Run(const QStringList& arguments, const QString& folder)
{
    // Only the argument order changes here. The tests pass bare names such as "hand.zbrx" together
    // with the folder that holds them, and expect the output to repeat the name just as it was
    // given.
    return RunProgramIn(folder, arguments);
}

// Returns the top-level object of `json`. This helper returns a value, so QVERIFY, which leaves a
// function with a plain return, cannot be used in it: bad input is logged as a warning and comes
// back as an empty object, and the caller's own comparisons then fail.
QJsonObject ParsedObject(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // The second condition is needed because a top-level array parses without an error and would
    // otherwise turn into an empty object with no word of why.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qWarning("not a JSON object: %s", qPrintable(error.errorString()));
    return document.object();
}

// A problem as every format gives it: "LINE LEVEL RULE MESSAGE".
using Problems = QStringList;

}  // namespace

class TestCliCheck : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A script with an error, a warning and an entry that names nothing,
    // saved as `name` in the test's folder and then changed by hand: a line
    // added to [BUILD], one fixed line changed, one removed, two lines added
    // to [REGISTRY]. Returns the file's lines.
    QList<QByteArray> HandEdited(const QString& name)
    {
        SetupSettings s;
        s.ProductVersion = "1.0 beta";
        s.FileEntries = {dir_.filePath("data/app.exe").toStdString(), "gone"};
        s.ShortcutEntries.push_back("<Desktop>\\tool.lnk,%INSTALLPATH%\\tool.exe");
        s.HomePageUrl = "www.acme.example";
        const QString path = dir_.filePath(name);
        script::WriteSetupScript(path.toStdString(), s);
        QByteArray bytes = ReadAll(path);
        // The patterns include the CRLF, so only a setting with an empty value matches and the
        // file keeps its line endings. This edit leaves the line count alone; removing Reboot
        // moves what follows it up by one, Extra=1 moves what follows it down by one, and the two
        // registry lines move the rest down by two. A pattern that is not found changes nothing
        // and raises no error here.
        bytes.replace("Sfx=\r\n", "Sfx=1\r\n");
        bytes.replace("Reboot=\r\n", "");
        bytes.replace("OutputFolder=_install\r\n", "OutputFolder=_install\r\nExtra=1\r\n");
        bytes.replace("[REGISTRY]\r\n", "[REGISTRY]\r\nHKLM,A\r\nHKLM,B\r\n");
        WriteAll(path, bytes);
        return ScriptLines(bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The folder has to exist before the file can be written into it. The content of app.exe
        // does not matter to these tests, only that the name is found on disk.
        QVERIFY(QDir(dir_.path()).mkpath("data"));
        WriteAll(dir_.filePath("data/app.exe"), "x");
    }

    // Each problem is reported on the line of the file that holds its
    // setting or entry, whatever was added, changed or removed by hand
    // before it; the lines the settings do not hold are warnings.
    void problemsStandOnTheFilesLines()
    {
        const QList<QByteArray> lines = HandEdited("hand.zbrx");
        const auto at = [&](const QByteArray& line) { return QByteArray::number(lines.indexOf(line) + 1); };
        const QByteArray unkept =
            ": warning: this line is not one the settings hold: it is not checked, and saving the script would drop it\n";

        const Outcome run = Run({"check", "hand.zbrx"}, dir_.path());
        QCOMPARE(run.err, QByteArray());
        // The whole output is compared, so this fixes the order of the problems as well as their
        // text, and shows that the removed Reboot line is not reported. Line numbers are looked up
        // in the edited file rather than written out, so they follow changes in the script's
        // layout.
        QCOMPARE(run.out,
                 "hand.zbrx:" + at("%VERSION%=1.0 beta") +
                     ": warning: Version \"1.0 beta\" is not numbers separated by dots, such as 1.2.3\n"
                     "hand.zbrx:" + at("gone,1,*.*,,%INSTALLPATH%\\gone") +
                     ": error: Files or folder in the setup, entry 2 \"gone\": Not found: this entry will be "
                     "written as a folder line\n"
                     "hand.zbrx:" + at("Extra=1") + unkept +
                     "hand.zbrx:" + at("Sfx=1") + unkept +
                     "hand.zbrx:" + at("<Desktop>\\tool.lnk,%INSTALLPATH%\\tool.exe") +
                     ": error: Shortcuts, entry 2 \"<Desktop>\\tool.lnk,%INSTALLPATH%\\tool.exe\": "
                     "%INSTALLPATH%\\tool.exe is not installed by any entry of Files or folder in the setup\n"
                     "hand.zbrx:" + at("HKLM,A") + unkept +
                     "hand.zbrx:" + at("HKLM,B") + unkept +
                     "hand.zbrx:" + at("%INSTALLPATH%\\My Setup_home_page.url,InternetShortcut,URL,www.acme.example") +
                     ": error: the web address \"www.acme.example\" is not an http:// or https:// address, but Add "
                     "URL makes an internet shortcut of it\n");
        // Three errors and five warnings: one error is enough for 3, whatever the number of
        // warnings.
        QCOMPARE(run.exitCode, 3);
    }

    // The exit status: 3 with an error, 0 with warnings alone or nothing;
    // 1 for a file that is not a script, 2 for a usage error.
    void exitStatus_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");

        const QByteArray defaults = ReadFixture("default.zbrx");
        // Saves default settings with one change and returns the bytes of the file. Each row keeps
        // its own copy of those bytes, so the next call can write over the same file.
        const auto written = [&](const std::function<void(SetupSettings&)>& mutate) {
            SetupSettings s;
            mutate(s);
            script::WriteSetupScript(dir_.filePath("written.zbrx").toStdString(), s);
            return ReadAll(dir_.filePath("written.zbrx"));
        };
        const QByteArray warned = written([](SetupSettings& s) { s.ProductVersion.clear(); });
        const QByteArray broken = written([](SetupSettings& s) { s.ProductShortName.clear(); });
        QTest::newRow("nothing wrong") << defaults << QStringList{} << 0 << QByteArray() << QByteArray();
        QTest::newRow("nothing wrong, JSON")
            << defaults << QStringList{"--format", "json"} << 0
            << QByteArray("{\n  \"file\": \"in.zbrx\",\n  \"errors\": 0,\n  \"warnings\": 0,\n  \"problems\": []\n}\n")
            << QByteArray();
        QTest::newRow("a warning") << warned << QStringList{} << 0 << QByteArray("in.zbrx:3: warning: Version is empty\n")
                                   << QByteArray();
        // This row writes the option as one argument with "=", while the other rows with a format
        // give the name and the value as two arguments, so both spellings are covered.
        QTest::newRow("an error") << broken << QStringList{"--format=github"} << 3
                                  << QByteArray("::error file=in.zbrx,line=2,title=short-name::PRODUCTSHORTNAME is "
                                                "empty: the install path and the shortcut group are made from it\n")
                                  << QByteArray();
        QTest::newRow("not a script") << QByteArray("hello\r\n") << QStringList{} << 1 << QByteArray()
                                      << QByteArray("zebrix-script: in.zbrx: Not a setup script: line 1: ");
        // The script itself has nothing wrong, so the status 2 and the message can come only from
        // the option.
        QTest::newRow("an unknown format")
            << defaults << QStringList{"--format", "xml"} << 2 << QByteArray()
            << QByteArray("zebrix-script: --format: xml not in {text,json,sarif,github}\n");
    }

    void exitStatus()
    {
        QFETCH(QByteArray, script);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        // Each row writes its script under the same name, because the expected outputs contain
        // "in.zbrx".
        WriteAll(dir_.filePath("in.zbrx"), script);
        const Outcome run = Run(QStringList{"check", "in.zbrx"} + options, dir_.path());
        QCOMPARE(run.out, out);
        // Only the beginning is compared. Every text starts with an empty one, so for the rows
        // that expect no error output this check passes whatever was printed; the comparison of
        // isEmpty() after it is what catches unexpected output there.
        QVERIFY2(run.err.startsWith(err), run.err.constData());
        QCOMPARE(run.err.isEmpty(), err.isEmpty());
        QCOMPARE(run.exitCode, exitCode);
    }

    // JSON, SARIF and the workflow annotations name the same problems as
    // the text; SARIF describes every rule it names, and the file name is
    // written as each format needs it.
    void everyFormatNamesTheSameProblems()
    {
        // The space and the comma are there to tell the formats apart: text and JSON keep both,
        // SARIF writes %20 and %2C, and the annotations keep the space but write the comma as %2C.
        const QString name = "my setup,1.zbrx";
        HandEdited(name);
        const Outcome text = Run({"check", name}, dir_.path());
        const Outcome json = Run({"check", name, "--format", "json"}, dir_.path());
        const Outcome sarif = Run({"check", name, "--format", "sarif"}, dir_.path());
        const Outcome github = Run({"check", name, "--format", "github"}, dir_.path());
        // The format must not change the verdict: the same script gives status 3 and an empty
        // error stream in all four.
        for (const Outcome* run : {&text, &json, &sarif, &github}) {
            QCOMPARE(run->exitCode, 3);
            QCOMPARE(run->err, QByteArray());
        }

        // The text output is the reference. Each format is reduced to the same "LINE LEVEL
        // RULE-free message" strings in the order printed, so comparing the lists checks content
        // and order together.
        Problems fromText;
        const QRegularExpression textLine("^my setup,1\\.zbrx:(\\d+): (error|warning): (.*)$");
        for (const QByteArray& line : text.out.split('\n')) {
            // The output ends with a newline, so split() gives an empty last element that is not a
            // problem line.
            if (line.isEmpty())
                continue;
            const auto match = textLine.match(QString::fromUtf8(line));
            QVERIFY2(match.hasMatch(), line.constData());
            fromText << match.captured(1) + " " + match.captured(2) + " " + match.captured(3);
        }
        // Four problems from the settings and four from the lines added or changed by hand. A
        // fixed count keeps the later comparisons from passing on lists that are all empty.
        QCOMPARE(fromText.size(), 8);

        const QJsonObject report = ParsedObject(json.out);
        QCOMPARE(report["file"].toString(), name);
        QCOMPARE(report["errors"].toInt(), 3);
        QCOMPARE(report["warnings"].toInt(), 5);
        Problems fromJson;
        for (const QJsonValue& value : report["problems"].toArray()) {
            const QJsonObject p = value.toObject();
            fromJson << QString::number(p["line"].toInt()) + " " + p["severity"].toString() + " " +
                            p["message"].toString();
        }
        QCOMPARE(fromJson, fromText);
        // The second problem is the entry "gone". Its JSON index counts from 0, so it is 1 here
        // where the message of the text format says "entry 2".
        const QJsonObject entry = report["problems"].toArray()[1].toObject();
        QCOMPARE(entry["rule"].toString(), "entry-not-found");
        QCOMPARE(entry["setting"].toString(), "FileEntries");
        QCOMPARE(entry["index"].toInt(), 1);
        // The first problem is about the version, a single setting and not a list entry, so it has
        // no position to give.
        QVERIFY(report["problems"].toArray()[0].toObject()["index"].isNull());

        const QJsonObject log = ParsedObject(sarif.out);
        QCOMPARE(log["version"].toString(), "2.1.0");
        QCOMPARE(log["$schema"].toString(), "https://json.schemastore.org/sarif-2.1.0.json");
        const QJsonObject runObject = log["runs"].toArray()[0].toObject();
        const QJsonObject driver = runObject["tool"].toObject()["driver"].toObject();
        QCOMPARE(driver["name"].toString(), "zebrix-script");
        const QJsonArray rules = driver["rules"].toArray();
        // The ids are kept in the order of the rules array; they are used again below to check the
        // titles of the annotations.
        QStringList ruleIds;
        for (const QJsonValue& rule : rules) {
            ruleIds << rule.toObject()["id"].toString();
            QVERIFY(!rule.toObject()["shortDescription"].toObject()["text"].toString().isEmpty());
        }
        // Nine rules are described while this script has only eight problems, so the list is not
        // limited to the rules broken here. The set of the ids also has nine members, which shows
        // that no id occurs twice.
        QCOMPARE(ruleIds.size(), 9);
        QCOMPARE(QSet<QString>(ruleIds.begin(), ruleIds.end()).size(), 9);
        Problems fromSarif;
        for (const QJsonValue& value : runObject["results"].toArray()) {
            const QJsonObject result = value.toObject();
            // A result names its rule twice, by position in the rules array and by id. Both must
            // lead to the same rule, so adding or reordering rules has to keep the positions in
            // step.
            QCOMPARE(rules[result["ruleIndex"].toInt()].toObject()["id"].toString(), result["ruleId"].toString());
            const QJsonObject location = result["locations"].toArray()[0].toObject()["physicalLocation"].toObject();
            // The name is relative, so it is written as a percent-encoded URI together with a base
            // id; absoluteFileIsAFileUri covers the other case, which has no base id.
            QCOMPARE(location["artifactLocation"].toObject()["uri"].toString(), "my%20setup%2C1.zbrx");
            QCOMPARE(location["artifactLocation"].toObject()["uriBaseId"].toString(), "%SRCROOT%");
            fromSarif << QString::number(location["region"].toObject()["startLine"].toInt()) + " " +
                             result["level"].toString() + " " + result["message"].toObject()["text"].toString();
        }
        QCOMPARE(fromSarif, fromText);

        Problems fromGithub;
        // An annotation puts the level first and the line after the file name, so the captures are
        // put back in the order of the text output below. Commas separate the properties, which is
        // why the one in the file name must arrive as %2C.
        const QRegularExpression annotation("^::(error|warning) file=my setup%2C1\\.zbrx,line=(\\d+),title=([a-z-]+)::(.*)$");
        for (const QByteArray& line : github.out.split('\n')) {
            if (line.isEmpty())
                continue;
            const auto match = annotation.match(QString::fromUtf8(line));
            QVERIFY2(match.hasMatch(), line.constData());
            // The title of an annotation is a rule id, and has to be one that the SARIF output
            // describes.
            QVERIFY(ruleIds.contains(match.captured(3)));
            // A percent sign in a message is written as %25 in this format, so it is turned back
            // before the comparison: "%25INSTALLPATH%25" becomes "%INSTALLPATH%".
            fromGithub << match.captured(2) + " " + match.captured(1) + " " +
                              match.captured(4).replace("%25", "%");
        }
        QCOMPARE(fromGithub, fromText);
        // The comparison above would also pass if the percent signs had not been escaped at all,
        // since there would be nothing to turn back. This looks at the raw output to make sure
        // they were.
        QVERIFY(github.out.contains("%25INSTALLPATH%25\\tool.exe is not installed"));
    }

    // An entry that named a file when the script was saved, and names
    // nothing now, says that it is kept as a file line, as writing the
    // script again keeps it; one saved as a folder line does not.
    void entryKeptAsFileLineSaysSo()
    {
        const QString file = dir_.filePath("data/vanishing.dll");
        // The file must exist while the script is written: that is what makes the writer save it
        // as a file line, where "gone", which never existed, gets a folder line.
        WriteAll(file, "x");
        SetupSettings s;
        s.FileEntries = {file.toStdString(), "gone"};
        script::WriteSetupScript(dir_.filePath("kept.zbrx").toStdString(), s);
        // Removed only after saving, so that the script still holds a file line for a name that is
        // no longer there.
        QVERIFY(QFile::remove(file));
        const QList<QByteArray> lines = ScriptLines(ReadAll(dir_.filePath("kept.zbrx")));
        // A file line holds the folder and the file name in separate fields, unlike the folder
        // line of "gone", so the path is split here in the same way to find it.
        const QByteArray fileLine = QFileInfo(file).path().toUtf8() + ",0,vanishing.dll,,,";
        QVERIFY(lines.contains(fileLine));

        const Outcome run = Run({"check", "kept.zbrx"}, dir_.path());
        QCOMPARE(run.exitCode, 3);
        const QByteArray notFound = ": error: Files or folder in the setup, entry ";
        // Both entries are errors on their own lines, and only the ending differs. The message
        // quotes the full path as it was given in the settings, although the line in the script
        // holds it in two parts.
        QCOMPARE(run.out,
                 "kept.zbrx:" + QByteArray::number(lines.indexOf(fileLine) + 1) + notFound + "1 \"" + file.toUtf8() +
                     "\": Not found here: kept as a file line from the script\n"
                     "kept.zbrx:" + QByteArray::number(lines.indexOf("gone,1,*.*,,%INSTALLPATH%\\gone") + 1) +
                     notFound + "2 \"gone\": Not found: this entry will be written as a folder line\n");
    }

    // A script read from a pipe, which can be read once only, has its
    // problems on the same lines as the file; and control characters in a
    // message are written as \xHH, as show writes them, not sent to the
    // terminal.
    void pipeAndControlCharacters()
    {
        // The run on the file gives the expected output for the run on the pipe, so the hand edits
        // have to give the same line numbers both ways.
        HandEdited("piped.zbrx");
        const Outcome fromFile = Run({"check", "piped.zbrx"}, dir_.path());
        // Started directly rather than through Run, which has no way to pass anything to the
        // program's standard input.
        QProcess process;
        process.setProgram(QStringLiteral(ZEBRIX_SCRIPT_PROGRAM));
        process.setArguments({"check", "/dev/stdin"});
        process.setWorkingDirectory(dir_.path());
        process.setStandardInputFile(dir_.filePath("piped.zbrx"));
        // A file as standard input is no pipe: feed it through one.
        process.setStandardInputFile(QString());
        process.start();
        QVERIFY(process.waitForStarted());
        process.write(ReadAll(dir_.filePath("piped.zbrx")));
        // Closing the channel gives the program its end of file; without it, a program that reads
        // its input to the end would go on waiting until the two minutes below are over.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.exitCode(), 3);
        // The name in front of each line is the only difference allowed. replace() changes the
        // array it is called on, so it works on a copy of the constant output.
        QCOMPARE(process.readAllStandardOutput(), QByteArray(fromFile.out).replace("piped.zbrx:", "/dev/stdin:"));

        SetupSettings s;
        // The hex escape ends at "[", which is no hex digit, so the name holds the byte 0x1b
        // followed by "[2J", the terminal sequence that clears the screen.
        s.ProductShortName = "My\x1b[2JSetup";
        script::WriteSetupScript(dir_.filePath("escape.zbrx").toStdString(), s);
        for (const char* format : {"text", "github"}) {
            const Outcome run = Run({"check", "escape.zbrx", "--format", format}, dir_.path());
            QCOMPARE(run.exitCode, 3);
            // The expected text holds a backslash, an "x" and two digits in place of the byte,
            // both in the quoted name and where the message names the character. The next check
            // makes sure that the raw byte does not also appear anywhere in the output.
            QVERIFY2(run.out.contains("\"My\\x1b[2JSetup\" holds the control character \\x1b"), run.out.constData());
            QVERIFY(!run.out.contains('\x1b'));
        }
    }

    // The pipeline steps of the README, run as written where the script is:
    // the annotations and the SARIF file name the script's lines, and the
    // step fails on an error and passes without one.
    void readmePipelineSteps()
    {
        QFile readme(QStringLiteral(README_FILE));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QByteArray text = readme.readAll();
        const qsizetype section = text.indexOf("### Checking a script");
        QVERIFY(section >= 0);
        // The section runs up to the next heading of the same level. A deeper heading such as
        // "#### " does not end it, because the pattern wants a space after the third "#".
        const QByteArray steps = text.mid(section, text.indexOf("\n### ", section + 1) - section);
        QStringList commands;
        // Finds commands written on the same line as "run:", indented and with or without the list
        // dash. With the multiline option, ^ and $ match at each line and not only at the ends of
        // the section.
        const QRegularExpression run("^ +(?:- )?run: (.*)$", QRegularExpression::MultilineOption);
        for (auto it = run.globalMatch(QString::fromUtf8(steps)); it.hasNext();)
            commands << it.next().captured(1);
        // The commands are used by position below: the first must print the annotations and the
        // second must write setup.sarif. Another step in that section of the README, or a new
        // order, needs a change here.
        QCOMPARE(commands.size(), 2);

        // A folder of its own stands for the checked-out project, because the commands expect
        // installer/setup.zbrx below the directory they run in.
        QTemporaryDir work;
        QVERIFY(QDir(work.path()).mkpath("installer"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The program's folder goes in front of the existing PATH, so the bare name used in the
        // README finds the program under test before any installed one, while the shell's other
        // commands are still found.
        environment.insert("PATH", QFileInfo(QStringLiteral(ZEBRIX_SCRIPT_PROGRAM)).absolutePath() + ":" +
                                       environment.value("PATH"));
        const auto step = [&](const QString& command) {
            QProcess shell;
            shell.setProcessEnvironment(environment);
            shell.setWorkingDirectory(work.path());
            // Run through a shell, so that quoting, redirection and the exit status work as they
            // do in a pipeline step.
            shell.start("/bin/sh", {"-c", command});
            shell.waitForFinished(120000);
            return Outcome{shell.exitCode(), shell.readAllStandardOutput(), shell.readAllStandardError()};
        };
        // The same two commands run on a script with an error and then on one without, so both
        // results of a step are seen.
        for (const bool broken : {true, false}) {
            SetupSettings s;
            if (broken)
                s.ProductShortName = "a/b";
            script::WriteSetupScript(work.filePath("installer/setup.zbrx").toStdString(), s);
            // Removes the report of the round before, so that the second round cannot read the
            // first one's results. In the first round there is nothing to remove, and the result
            // of the call is not needed.
            QFile::remove(work.filePath("setup.sarif"));

            const Outcome annotations = step(commands[0]);
            QCOMPARE(annotations.err, QByteArray());
            QCOMPARE(annotations.exitCode, broken ? 3 : 0);
            QCOMPARE(annotations.out, QByteArray(broken ? "::error file=installer/setup.zbrx,line=2,title=short-name::"
                                                          "PRODUCTSHORTNAME \"a/b\" holds \"/\", which cannot stand "
                                                          "in a folder name\n"
                                                        : ""));

            // The report goes to a file, and the step must still end with the status of the check:
            // 3 for the broken script, 0 for the other.
            const Outcome sarif = step(commands[1]);
            QCOMPARE(sarif.exitCode, broken ? 3 : 0);
            const QJsonArray results =
                ParsedObject(ReadAll(work.filePath("setup.sarif")))["runs"].toArray()[0].toObject()["results"].toArray();
            QCOMPARE(results.size(), broken ? 1 : 0);
            if (broken) {
                const QJsonObject location =
                    results[0].toObject()["locations"].toArray()[0].toObject()["physicalLocation"].toObject();
                // The slash between folder and file stays as it is in the URI; only characters
                // such as spaces and commas are encoded.
                QCOMPARE(location["artifactLocation"].toObject()["uri"].toString(), "installer/setup.zbrx");
                QCOMPARE(location["region"].toObject()["startLine"].toInt(), 2);
            }
        }
    }

    // An absolute file name is a file: URI in SARIF.
    void absoluteFileIsAFileUri()
    {
        HandEdited("absolute.zbrx");
        const QString path = dir_.filePath("absolute.zbrx");
        const Outcome sarif = Run({"check", path, "--format", "sarif"}, dir_.path());
        const QJsonObject location = ParsedObject(sarif.out)["runs"].toArray()[0].toObject()["results"]
                                         .toArray()[0].toObject()["locations"].toArray()[0].toObject()
                                         ["physicalLocation"].toObject()["artifactLocation"].toObject();
        QCOMPARE(location["uri"].toString(), "file://" + QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
        // A base id is for resolving a relative URI, and this one is complete without it.
        QVERIFY(!location.contains("uriBaseId"));
    }
};

// No application object is created. The tests do without an event loop because they wait for their
// processes with the blocking waitFor functions of QProcess.
QTEST_APPLESS_MAIN(TestCliCheck)
#include "test_cli_check.moc"
