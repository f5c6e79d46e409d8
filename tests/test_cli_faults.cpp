// zebrix-script against real faults: pipes with nothing at their other end,
// endless response files, scripts cut short or left by a killed save, two
// saves and a read at once, other users' files with ACLs and extended
// attributes, a script too large for memory. Every run has a time limit,
// so that a run that waits forever fails instead of hanging the suite.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "cli_test_support.h"
#include "script/script_writer.h"
#include "test_support.h"

using script::SetupSettings;

namespace {

// A program traced by strace runs without the leak check of a sanitizer
// build, which cannot work under ptrace and would end the program.
const QString NoLeakCheckUnderTrace = QStringLiteral("ASAN_OPTIONS=detect_leaks=0");

constexpr int Limit = 20;  // seconds for one run

// Runs a shell command line, in which $P is the program.
Outcome Sh(const QString& commandLine, int seconds = Limit)
{
    return RunProgram({"-c", "P='" ZEBRIX_SCRIPT_PROGRAM "'; " + commandLine}, {}, seconds, "/bin/sh");
}

QByteArray Written(const QString& path, const SetupSettings& settings)
{
    script::WriteSetupScript(path.toStdString(), settings);
    return ReadAll(path);
}

SetupSettings ManyEntries(int count, char letter)
{
    SetupSettings s;
    s.ExecuteEntries.clear();
    for (int i = 0; i < count; ++i)
        s.ExecuteEntries.push_back("open,%INSTALLPATH%\\" + std::string(30, letter) + std::to_string(i));
    return s;
}

bool HasTool(const char* tool)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
}

// What a file carries beside its bytes: owner, group and mode, its ACL and
// its extended attributes as getfacl and getfattr print them, its link count.
QByteArray Metadata(const QString& path)
{
    const auto run = [&](const QString& program, const QStringList& arguments) {
        const Outcome o = RunProgram(arguments, {}, Limit, program);
        return o.exitCode == 0 ? o.out : "<" + program.toUtf8() + " failed: " + o.err + ">";
    };
    return run("stat", {"-c", "%u:%g %a links=%h", path}) + run("getfacl", {"-c", path}) +
           run("getfattr", {"-d", "-m", "-", "--absolute-names", path}).replace(path.toUtf8(), "FILE");
}

}  // namespace

class TestCliFaults : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(::chmod(dir_.path().toLocal8Bit(), 0755) == 0);
    }

    // Nothing waits on a pipe with no process at its other end; pipelines
    // through /dev/stdin and /dev/stdout work.
    void pipesNeverWait_data()
    {
        QTest::addColumn<QString>("commandLine");  // {fifo} a FIFO nothing has open
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        const QString none = "zebrix-script: {fifo}: No process has the other end of the pipe open\n";
        QTest::newRow("new to a pipe nobody reads") << "\"$P\" new {fifo}" << 1 << none;
        QTest::newRow("edit -o to a pipe nobody reads") << "\"$P\" edit {script} -o {fifo}" << 1 << none;
        QTest::newRow("show of a pipe nobody writes") << "\"$P\" show {fifo}" << 1 << none;
        QTest::newRow("response file nobody writes") << "\"$P\" new {target} @{fifo}" << 1 << none;
        QTest::newRow("new to /dev/stdout") << "\"$P\" new /dev/stdout | cmp - {script}" << 0 << "";
        QTest::newRow("show of /dev/stdin") << "cat {script} | \"$P\" show /dev/stdin | cmp - {shown}" << 0 << "";
        QTest::newRow("a response file on /dev/stdin")
            << "printf -- '--set\\nProductVersion=7\\n' | \"$P\" new {target} @/dev/stdin && grep -q '^%VERSION%=7' {target}"
            << 0 << "";
    }

    void pipesNeverWait()
    {
        QFETCH(QString, commandLine);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        const QString fifo = Path("fifo");
        QFile::remove(fifo);
        QVERIFY(::mkfifo(fifo.toLocal8Bit(), 0600) == 0);
        const QByteArray script = Written(Path("script.zbrx"), SetupSettings{});
        WriteAll(Path("shown"), RunProgram({"show", Path("script.zbrx")}).out);
        const auto fill = [&](QString text) {
            return text.replace("{fifo}", fifo)
                .replace("{script}", Path("script.zbrx"))
                .replace("{shown}", Path("shown"))
                .replace("{target}", Path("target.zbrx"));
        };
        const Outcome run = Sh(fill(commandLine));
        QCOMPARE(run.err, fill(err).toUtf8());
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(ReadAll(Path("script.zbrx")), script);
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    }

    // A response file that never ends is refused past a stated limit.
    void endlessResponseFilesEnd_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("err");
        QTest::newRow("/dev/zero: one endless line")
            << "\"$P\" new {target} @/dev/zero" << "zebrix-script: /dev/zero: line 1 is longer than 16 MiB\n";
        QTest::newRow("endless short lines")
            << "yes | \"$P\" new {target} @/dev/stdin"
            << "zebrix-script: /dev/stdin: the file holds more than 16777216 lines\n";
    }

    void endlessResponseFilesEnd()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, err);
        const QString target = Path("target.zbrx");
        WriteAll(target, "former content\r\n");
        const Outcome run = Sh(QString(commandLine).replace("{target}", target), 60);
        QCOMPARE(run.err, err.toUtf8());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(ReadAll(target), QByteArray("former content\r\n"));
    }

    // A script cut short is refused, never shown with fewer entries: cut in
    // its last line, between the CR and the LF of its end, before its last
    // section, or left by a save in place that was killed while it wrote
    // over the former script.
    void cutScriptsAreRefused_data()
    {
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("err");
        const QString cutLine = "line {last}: the last line has no line end, so the file may have been cut short "
                                "(if it is whole, end its last line)";
        QTest::newRow("in an entry of the last section") << "entry" << cutLine;
        QTest::newRow("between CR and LF") << "CR" << cutLine;
        QTest::newRow("before the last section") << "section" << "line {last}: the file ends without section [EXECUTE]";
        QTest::newRow("a killed save in place")
            << "killed" << "line 1: a save to this file did not finish, so the script in it is incomplete";
    }

    void cutScriptsAreRefused()
    {
        QFETCH(QString, cut);
        QFETCH(QString, err);
        const QString path = Path("cut.zbrx");
        const QByteArray whole = Written(path, ManyEntries(20000, 'c'));
        if (cut == "entry") {
            WriteAll(path, whole.left(whole.size() - 100));
        } else if (cut == "CR") {
            WriteAll(path, whole.chopped(1));
        } else if (cut == "section") {
            WriteAll(path, whole.left(whole.indexOf("[EXECUTE]")));
        } else {
            if (!HasTool("strace"))
                QSKIP("strace kills the save at its third write: not installed");
            // A second name makes the save write in place; the kill falls
            // while the former bytes are written over.
            QVERIFY(::link(path.toLocal8Bit(), Path("second.zbrx").toLocal8Bit()) == 0);
            QByteArray changes;
            for (int i = 0; i < 30000; ++i)
                changes += "--add\nExecuteEntries=run " + QByteArray::number(i) + "\n";
            WriteAll(Path("changes.txt"), changes);
            // Only the writes to the script count (-P): a sanitizer build
            // writes to pipes of its own too.
            const Outcome killed = RunProgram({"-E", NoLeakCheckUnderTrace, "-o", "/dev/null", "-P", path, "-e",
                                               "trace=write,pwrite64", "-e",
                                               "inject=write,pwrite64:signal=SIGKILL:when=3", ZEBRIX_SCRIPT_PROGRAM,
                                               "edit", path, "@" + Path("changes.txt")},
                                              {}, Limit, "strace");
            QFile::remove(Path("second.zbrx"));
            QVERIFY2(killed.exitCode != 0, killed.err);
            QVERIFY(ReadAll(path) != whole);
        }
        const QByteArray left = ReadAll(path);
        err.replace("{last}", QString::number(left.count('\n') + (left.endsWith('\n') ? 0 : 1)));
        const Outcome shown = RunProgram({"show", path}, {}, Limit);
        QCOMPARE(shown.out, QByteArray());
        QCOMPARE(shown.err, "zebrix-script: " + path.toUtf8() + ": Not a setup script: " + err.toUtf8() + "\n");
        QCOMPARE(shown.exitCode, 1);
    }

    // Two saves of one file at once, and a read beside them, never
    // interleave: the file is one whole script, the read shows a whole one.
    // The saves write in place (they run as a user whose folder takes no new
    // names), and each looks up its files list on disk after it has opened
    // the file, which leaves the other time to write meanwhile.
    void concurrentSavesNeverInterleave()
    {
        if (::geteuid() != 0 || !HasTool("setpriv"))
            QSKIP("saves as a second user (setpriv): runs as root only");
        QTemporaryDir scratch;
        QVERIFY(::chmod(scratch.path().toLocal8Bit(), 0755) == 0);
        const QString path = scratch.filePath("shared.zbrx");
        QByteArray scripts[2];
        for (const int count : {20000, 30000}) {
            SetupSettings s;
            QByteArray changes;
            for (int i = 0; i < count; ++i) {
                s.FileEntries.push_back("/nowhere/" + std::to_string(count) + "/" + std::to_string(i) + "/x");
                changes += "--add\nFileEntries=" + QByteArray::fromStdString(s.FileEntries.back()) + "\n";
            }
            scripts[count / 10000 - 2] = Written(scratch.filePath("expected.zbrx"), s);
            WriteAll(scratch.filePath(QString::number(count) + ".txt"), changes);
        }
        QFile::remove(scratch.filePath("expected.zbrx"));
        WriteAll(path, scripts[0]);
        QVERIFY(::chmod(path.toLocal8Bit(), 0666) == 0);
        const QString user = "setpriv --reuid=4242 --regid=4242 --clear-groups";
        for (int round = 0; round < 10; ++round) {
            const Outcome run = Sh(QString("%1 \"$P\" new %2 @%3 & A=$!; %1 \"$P\" new %2 @%4 & B=$!; "
                                           "\"$P\" show %2 > %5; s=$?; wait $A && wait $B && [ $s -eq 0 ]")
                                       .arg(user, path, scratch.filePath("20000.txt"), scratch.filePath("30000.txt"),
                                            scratch.filePath("shown")),
                                   60);
            QVERIFY2(run.exitCode == 0, run.err.constData());
            const QByteArray now = ReadAll(path);
            QVERIFY2(now == scripts[0] || now == scripts[1],
                     qPrintable(QString("round %1: %2 bytes").arg(round).arg(now.size())));
            const qsizetype shown = ReadAll(scratch.filePath("shown")).count("\nFileEntries[");
            QVERIFY2(shown == 20000 || shown == 30000, qPrintable(QString::number(shown)));
        }
        QCOMPARE(Entries(scratch.path()),
                 (QStringList{"20000.txt", "30000.txt", "shared.zbrx", "shown"}));
    }

    // What a save keeps of a file that others share, saved as another user
    // (setpriv): the owner, group and mode, the ACL, the extended attributes
    // and the other names of the file. The content is the new script.
    void metadataIsKept_data()
    {
        QTest::addColumn<QString>("owner");    // chown of the former file
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("acl");      // setfacl -m, or empty
        QTest::addColumn<QString>("attribute");  // setfattr NAME=VALUE, or empty
        QTest::addColumn<bool>("secondName");
        QTest::addColumn<bool>("setgidFolder");  // the folder: 2777, group 5555
        QTest::addColumn<QString>("saver");    // setpriv's --reuid/--regid/--groups, or root
        QTest::newRow("another user's group-writable script") << "7777:5555" << 0660 << "" << "" << false << false << "4242:4242:5555";
        QTest::newRow("setgid folder, file of another group") << "4242:6666" << 0664 << "" << "" << false << true << "4242:4242:5555";
        QTest::newRow("ACL on the saver's own file") << "4242:4242" << 0640 << "u:5555:rw,g::r--" << "" << false << false << "4242:4242:4242";
        QTest::newRow("ACL granting the saver") << "7777:7777" << 0640 << "u:4242:rw,g::r--" << "" << false << false << "4242:4242:4242";
        QTest::newRow("extended attribute") << "4242:4242" << 0644 << "" << "user.origin=build 42" << false << false << "4242:4242:4242";
        QTest::newRow("second name") << "4242:4242" << 0644 << "" << "" << true << false << "4242:4242:4242";
        QTest::newRow("root saves all of it") << "7777:5555" << 0640 << "u:4242:rw" << "user.origin=x" << false << false << "root";
    }

    void metadataIsKept()
    {
        QFETCH(QString, owner);
        QFETCH(int, mode);
        QFETCH(QString, acl);
        QFETCH(QString, attribute);
        QFETCH(bool, secondName);
        QFETCH(bool, setgidFolder);
        QFETCH(QString, saver);
        if (::geteuid() != 0)
            QSKIP("makes files of other users and saves as them: runs as root only");
        if (!HasTool("setpriv") || !HasTool("getfacl") || !HasTool("getfattr"))
            QSKIP("needs setpriv, getfacl and getfattr (util-linux, acl, attr)");
        QTemporaryDir scratch;
        QVERIFY(::chmod(scratch.path().toLocal8Bit(), 0755) == 0);
        const QString folder = scratch.filePath("shared");
        QVERIFY(QDir(scratch.path()).mkdir("shared"));
        QVERIFY(::chown(folder.toLocal8Bit(), 0, setgidFolder ? 5555 : 0) == 0);
        QVERIFY(::chmod(folder.toLocal8Bit(), setgidFolder ? 02777 : 0777) == 0);
        const QString path = folder + "/s.zbrx";
        WriteAll(path, "former content\r\n");
        const QStringList ids = owner.split(':');
        QVERIFY(::chown(path.toLocal8Bit(), ids[0].toUInt(), ids[1].toUInt()) == 0);
        QVERIFY(::chmod(path.toLocal8Bit(), mode_t(mode)) == 0);
        if (!acl.isEmpty())
            QCOMPARE(RunProgram({"-m", acl, path}, {}, Limit, "setfacl").exitCode, 0);
        if (!attribute.isEmpty())
            QCOMPARE(RunProgram({"-n", attribute.section('=', 0, 0), "-v", attribute.section('=', 1), path}, {}, Limit,
                                "setfattr").exitCode, 0);
        if (secondName)
            QVERIFY(::link(path.toLocal8Bit(), (folder + "/other.zbrx").toLocal8Bit()) == 0);
        const QByteArray before = Metadata(path);
        QVERIFY2(acl.isEmpty() || before.contains("user:" + acl.section(',', 0, 0).section(':', 1).toUtf8()),
                 before.constData());

        QStringList arguments{"new", path, "--set", "ProductVersion=9"};
        Outcome saved;
        if (saver == "root") {
            saved = RunProgram(arguments);
        } else {
            const QStringList s = saver.split(':');
            saved = RunProgram(QStringList{"--reuid=" + s[0], "--regid=" + s[1], "--groups=" + s[2], ZEBRIX_SCRIPT_PROGRAM} +
                                   arguments,
                               {}, Limit, "setpriv");
        }
        QCOMPARE(saved.err, QByteArray());
        QCOMPARE(saved.exitCode, 0);
        SetupSettings expected;
        expected.ProductVersion = "9";
        QCOMPARE(ReadAll(path), Written(scratch.filePath("expected.zbrx"), expected));
        QCOMPARE(Metadata(path), before);
        if (secondName)
            QCOMPARE(ReadAll(folder + "/other.zbrx"), ReadAll(path));
        QStringList names = Entries(folder);
        QCOMPARE(names, secondName ? (QStringList{"other.zbrx", "s.zbrx"}) : (QStringList{"s.zbrx"}));
    }

    // A script larger than the memory there is ends with an error that names
    // it. A sparse file of 8 TiB after a script's first line stands for it.
    void scriptTooLargeForMemory()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("AddressSanitizer ends the program where an allocation fails, instead of throwing");
#endif
        const QString path = Path("huge.zbrx");
        WriteAll(path, "[MACROSES]\r\n");
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::ReadWrite));
        if (!huge.resize(qint64(8) << 40))
            QSKIP("this file system holds no sparse file of 8 TiB");
        huge.close();
        const Outcome run = RunProgram({"show", path});
        QFile::remove(path);
        QCOMPARE(run.err, "zebrix-script: " + path.toUtf8() + ": Not enough memory\n");
        QCOMPARE(run.exitCode, 1);
    }

    // A folder near the length limit of a path: the file is replaced all the
    // same, through names relative to the folder.
    void pathNearTheLengthLimit()
    {
        // A folder of 4083 bytes and a short name: a staging name beside it
        // would pass the limit of 4095.
        QString folder = dir_.path();
        while (folder.size() + 201 <= 4083)
            folder += "/" + QString(200, QChar('d'));
        if (folder.size() < 4082)
            folder += "/" + QString(4083 - folder.size() - 1, QChar('e'));
        QCOMPARE(folder.size(), 4083);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/s.zbrx";
        for (int save = 0; save < 2; ++save) {
            const Outcome run = RunProgram({"new", path, "--set", "ProductVersion=" + QString::number(save)});
            QCOMPARE(run.err, QByteArray());
            QCOMPARE(run.exitCode, 0);
        }
        QVERIFY(ReadAll(path).contains("%VERSION%=1\r\n"));
        QCOMPARE(Entries(folder).size(), 1);
    }

    // The staged script reaches the disk before it replaces the former one,
    // and the folder after: a power cut leaves one whole script.
    void syncedBeforeAndAfterTheRename()
    {
        if (!HasTool("strace"))
            QSKIP("strace shows the system calls: not installed");
        const QString path = Path("synced.zbrx");
        WriteAll(path, "former content\r\n");
        const Outcome run = RunProgram({"-E", NoLeakCheckUnderTrace, "-e",
                                        "trace=fsync,fdatasync,rename,renameat,renameat2,openat", "-o", Path("calls"),
                                        ZEBRIX_SCRIPT_PROGRAM, "new", path},
                                       {}, Limit, "strace");
        QCOMPARE(run.exitCode, 0);
        // The folder opened for reading, and the order of flushes and renames.
        int folderFd = -1;
        QStringList calls;  // "sync N" and "rename"
        const QRegularExpression folderOpen("^openat\\(AT_FDCWD, \"" + QRegularExpression::escape(dir_.path()) +
                                            "\", O_RDONLY\\|.*O_DIRECTORY.*= (\\d+)$");
        const QRegularExpression sync("^f(data)?sync\\((\\d+)\\)");
        for (const QByteArray& bytes : ReadAll(Path("calls")).split('\n')) {
            const QString line = QString::fromUtf8(bytes);
            if (const auto match = folderOpen.match(line); match.hasMatch())
                folderFd = match.captured(1).toInt();
            if (const auto match = sync.match(line); match.hasMatch())
                calls << "sync " + match.captured(2);
            if (line.startsWith("rename"))
                calls << "rename";
        }
        QVERIFY2(folderFd >= 0, "the folder was not opened to be flushed");
        const int rename = int(calls.indexOf("rename"));
        QVERIFY2(rename > 0, qPrintable(calls.join(", ")));
        QVERIFY2(calls[rename - 1].startsWith("sync ") && calls[rename - 1] != QString("sync %1").arg(folderFd),
                 qPrintable(calls.join(", ")));
        QVERIFY2(calls.mid(rename + 1).contains(QString("sync %1").arg(folderFd)), qPrintable(calls.join(", ")));
    }

    // The writer refuses at once what the reader would refuse, in the
    // reader's words: a NUL byte, and a line longer than 16 MiB (a [FILES]
    // folder line holds its entry and the entry's last part; the [INIFILES]
    // line holds two texts). A line of exactly 16 MiB is written and read.
    void writerRefusesWhatTheReaderRefuses_data()
    {
        QTest::addColumn<QByteArray>("changes");  // the response file
        QTest::addColumn<QString>("refusal");     // empty: written and read back
        const int half = (16 << 20) - 22;         // a folder line: 2 x entry + 22
        QTest::newRow("NUL byte in an entry")
            << QByteArray("--add\nExecuteEntries=a\0b\n", 25)
            << "ExecuteEntries entry 2 holds a NUL byte, for which the reader takes a script for a binary file";
        QTest::newRow("files line of exactly 16 MiB") << "--add\nFileEntries=" + QByteArray(half / 2, 'f') + "\n"
                                                       << QString();
        QTest::newRow("files line one byte longer")
            << "--add\nFileEntries=" + QByteArray(half / 2 + 1, 'f') + "\n"
            << "FileEntries entry 1 would make a script line longer than 16 MiB, which the reader refuses";
        QTest::newRow("two texts on the [INIFILES] line")
            << "--set\nProductShortName=" + QByteArray(8 << 20, 'p') + "\n--set\nHomePageUrl=" +
                   QByteArray(8 << 20, 'u') + "\n"
            << "ProductShortName would make a script line longer than 16 MiB, which the reader refuses";
    }

    void writerRefusesWhatTheReaderRefuses()
    {
        QFETCH(QByteArray, changes);
        QFETCH(QString, refusal);
        const QString target = Path("limits.zbrx");
        WriteAll(target, "former content\r\n");
        WriteAll(Path("limits.txt"), changes);
        const Outcome run = RunProgram({"new", target, "@" + Path("limits.txt")}, {}, 60);
        if (refusal.isEmpty()) {
            QCOMPARE(run.err, QByteArray());
            QCOMPARE(run.exitCode, 0);
            const Outcome shown = RunProgram({"show", target}, {}, 60);
            QCOMPARE(shown.err, QByteArray());
            QCOMPARE(shown.exitCode, 0);
            return;
        }
        QCOMPARE(run.err, "zebrix-script: " + target.toUtf8() + ": " + refusal.toUtf8() + "; nothing was written\n");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(ReadAll(target), QByteArray("former content\r\n"));
    }

    // `show` writes control characters as \xHH, so that a script cannot drive
    // the terminal; --json has its own escapes.
    void showEscapesControlCharacters()
    {
        const QString path = Path("controls.zbrx");
        SetupSettings s;
        s.ProductShortName = "red \x1b[31m\x07 tab\tC1 \xc2\x9b" "2J \\x1b";
        s.ExecuteEntries = {"\x1b]0;title\x07"};
        Written(path, s);
        const Outcome run = RunProgram({"show", path});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("ProductShortName=red \\x1b[31m\\x07 tab\\x09C1 \\xc2\\x9b2J \\x1b\n"));
        QVERIFY(run.out.contains("ExecuteEntries[0]=\\x1b]0;title\\x07\n"));
        for (const char c : run.out)
            QVERIFY2(uchar(c) >= 0x20 || c == '\n', "a control character reached the output");
        QVERIFY(RunProgram({"show", path, "--json"}).out.contains("\"red \\u001b[31m\\u0007 tab\\tC1 \\u009b2J \\\\x1b\""));
    }
};

QTEST_APPLESS_MAIN(TestCliFaults)
#include "test_cli_faults.moc"
