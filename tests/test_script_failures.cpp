// What saving does when the file cannot be created, written or closed, and
// when a setting would not fit on one script line.
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "other_user.h"
#include "script/script_file.h"
#include "script/script_writer.h"
#include "test_support.h"

using script::InOutError;
using script::SetupSettings;

namespace {

using Mutation = std::function<void(SetupSettings&)>;

// The message and code of the InOutError a save raises, or "no error".
QPair<QString, int> SaveError(const QString& path, const SetupSettings& settings = {})
{
    try {
        script::WriteSetupScript(path.toStdString(), settings);
    } catch (const InOutError& e) {
        return {QString::fromStdString(e.what()), e.ErrorCode()};
    }
    return {"no error", 0};
}

struct stat StatOf(const QString& path)
{
    struct stat info {};
    if (::lstat(path.toLocal8Bit(), &info) != 0)
        info.st_mode = 0;
    return info;
}

QByteArray LinkText(const QString& path)
{
    char text[4096];
    const ssize_t size = ::readlink(path.toLocal8Bit(), text, sizeof text);
    return size < 0 ? QByteArray("<not a link>") : QByteArray(text, int(size));
}

// Restores the staging of regular files after a test that forced the named one.
struct NamedStaging {
    explicit NamedStaging(bool on) { script::UseNamedStagingForTesting(on); }
    ~NamedStaging() { script::UseNamedStagingForTesting(false); }
};

}  // namespace

Q_DECLARE_METATYPE(Mutation)

class TestScriptFailures : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << ENOENT << "File not found";
        QTest::newRow("bad name") << ENAMETOOLONG << "Invalid filename";
        QTest::newRow("not a folder on the way") << ENOTDIR << "Invalid filename";
        QTest::newRow("too many files") << EMFILE << "Too many open files";
        QTest::newRow("no permission") << EACCES << "File access denied";
        QTest::newRow("read-only file system") << EROFS << "File access denied";
        QTest::newRow("a folder") << EISDIR << "File access denied";
        QTest::newRow("disk full") << ENOSPC << "Disk full";
        QTest::newRow("any other code") << EIO << QString("I/O error %1").arg(EIO);
    }

    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        const InOutError error(code);
        QCOMPARE(QString::fromStdString(error.what()), text);
        QCOMPARE(error.ErrorCode(), code);
    }

    void missingFolderCreatesNothing()
    {
        const QString path = dir_.filePath("absent/out.zbrx");
        QCOMPARE(SaveError(path), qMakePair(QString("File not found"), ENOENT));
        QVERIFY(!QFileInfo::exists(dir_.filePath("absent")));
    }

    void folderAsTargetIsAccessDenied()
    {
        QVERIFY(QDir(dir_.path()).mkdir("folder.zbrx"));
        QCOMPARE(SaveError(dir_.filePath("folder.zbrx")).first, QString("File access denied"));
    }

    void existingFileIsReplaced()
    {
        const QString path = dir_.filePath("old.zbrx");
        WriteAll(path, QByteArray(100000, 'x'));
        QCOMPARE(SaveError(path).first, QString("no error"));
        QCOMPARE(ReadAll(path), ReadFixture("default.zbrx"));
    }

    // Root writes through a read-only bit, so the save runs in a child process
    // that has dropped to an unprivileged user whenever the test runs as root.
    void readOnlyFileKeepsItsContent()
    {
        QTemporaryDir open;
        QVERIFY(::chmod(open.path().toLocal8Bit(), 0755) == 0);
        const QString path = open.filePath("locked.zbrx");
        WriteAll(path, "former content\r\n");
        QVERIFY(::chmod(path.toLocal8Bit(), 0444) == 0);
        const bool root = ::geteuid() == 0;
        if (root)
            QVERIFY(::chown(path.toLocal8Bit(), Nobody, Nobody) == 0);

        const int status = InChild([&path] {
            if (const int refused = DropPrivileges())
                return refused;  // still privileged: the case would prove nothing
            if (::access(path.toLocal8Bit(), R_OK) != 0)
                return 12;  // the file must be reachable, only not writable
            const auto [text, code] = SaveError(path);
            return text == "File access denied" && code == EACCES ? 0 : 13;
        });
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(ReadAll(path), QByteArray("former content\r\n"));
        QCOMPARE(Entries(open.path()), QStringList{"locked.zbrx"});
    }

    void fullDiskIsReported()
    {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full here");
        QCOMPARE(SaveError("/dev/full"), qMakePair(QString("Disk full"), ENOSPC));

        SetupSettings many;  // enough lines to fill the buffer before the close
        many.ExecuteEntries.assign(20000, std::string(40, 'e'));
        QCOMPARE(SaveError("/dev/full", many).first, QString("Disk full"));
    }

    // A save that fails or is stopped leaves the former script whole, on
    // every route a save takes: an unnamed or a named staging file, or in
    // place (the file has a second name; its folder takes no new names).
    // Faults: a file-size limit of the saving process met at the close or
    // mid-write (EFBIG, shown as "Disk full"), a kill there (SIGXFSZ with
    // its default action), a tmpfs that is really full, and a save told to
    // stop. Nothing of the save's own is left beside the file: a named
    // staging file that a kill left is removed by the next save.
    void faultKeepsTheFormerScript_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("existed");  // a former script; else the save makes the file
        for (const char* route : {"unnamed staging", "named staging", "in place: second name",
                                  "in place: closed folder"}) {
            const bool inPlace = QByteArray(route).startsWith("in place");
            for (const char* fault : {"full at the close", "full mid-write", "killed mid-write", "full tmpfs",
                                      "cancelled"}) {
                if (inPlace && QByteArray(fault) == "killed mid-write")
                    continue;  // held until the close and checked against the limit first
                QTest::addRow("%s, %s", route, fault) << route << fault << true;
            }
        }
        QTest::newRow("new file, full mid-write") << "unnamed staging" << "full mid-write" << false;
        QTest::newRow("new file, full tmpfs") << "unnamed staging" << "full tmpfs" << false;
        QTest::newRow("new file, cancelled") << "named staging" << "cancelled" << false;
    }

    void faultKeepsTheFormerScript()
    {
        QFETCH(QString, route);
        QFETCH(QString, fault);
        QFETCH(bool, existed);
        const bool root = ::geteuid() == 0;
        if ((fault == "full tmpfs" || route == "in place: closed folder") && !root)
            QSKIP("mounts a tmpfs or needs a second user: runs as root only");
        const bool named = route == "named staging";

        QTemporaryDir scratch;
        QVERIFY(::chmod(scratch.path().toLocal8Bit(), 0755) == 0);
        const QString folder = scratch.filePath("f");
        QVERIFY(QDir(scratch.path()).mkdir("f"));
        struct Unmount {
            QString at;
            ~Unmount() { if (!at.isEmpty()) ::umount2(at.toLocal8Bit(), MNT_DETACH); }
        } unmount;
        if (fault == "full tmpfs") {
            QVERIFY2(::mount("tmpfs", folder.toLocal8Bit(), "tmpfs", 0, "size=4m") == 0, strerror(errno));
            unmount.at = folder;
        }
        const QString path = folder + "/old.zbrx";
        const QByteArray former = QByteArray("former script\r\n").repeated(300);
        QStringList expected;
        if (existed) {
            WriteAll(path, former);
            QVERIFY(::chmod(path.toLocal8Bit(), 0666) == 0);
            expected << "old.zbrx";
        }
        if (route == "in place: second name") {
            QVERIFY(::link(path.toLocal8Bit(), (folder + "/other.zbrx").toLocal8Bit()) == 0);
            expected << "other.zbrx";
        }
        if (fault == "full tmpfs") {
            // All but a few blocks taken: the script does not fit.
            QFile filler(folder + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            while (filler.write(QByteArray(4096, 'f')) == 4096 && filler.flush()) {
            }
            filler.close();
            QVERIFY(filler.resize(filler.size() - 8192));
            expected << "filler";
        }
        expected.sort();
        if (route == "in place: closed folder")
            QVERIFY(::chmod(folder.toLocal8Bit(), 0755) == 0);  // nobody may not add names

        SetupSettings s;
        s.ExecuteEntries.assign(20000, std::string(40, 'e'));  // 840 kB, over the limits below
        const int limit = fault == "full at the close" ? 1000 : 100000;
        const int status = InChild([&] {
            if (route == "in place: closed folder") {
                if (const int refused = DropPrivileges())
                    return refused;
                if (::access(folder.toLocal8Bit(), W_OK) == 0)
                    return 41;  // the folder must refuse new names, or the row proves nothing
            }
            if (fault.startsWith("full") || fault == "killed mid-write") {
                const rlimit size{rlim_t(limit), rlim_t(limit)};
                if (fault != "full tmpfs" && ::setrlimit(RLIMIT_FSIZE, &size) != 0)
                    return 20;
                std::signal(SIGXFSZ, fault == "killed mid-write" ? SIG_DFL : SIG_IGN);
            }
            script::UseNamedStagingForTesting(named);
            try {
                script::WriteSetupScript(path.toStdString(), s,
                                         [&](std::size_t done, std::size_t) { return fault != "cancelled" || done < 5000; });
            } catch (const script::SaveCancelled&) {
                return fault == "cancelled" ? 0 : 22;
            } catch (const InOutError& e) {
                const int code = fault == "full tmpfs" ? ENOSPC : EFBIG;
                return std::string(e.what()) == "Disk full" && e.ErrorCode() == code ? 0 : 23;
            }
            return 21;
        });
        if (fault == "killed mid-write") {
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ, qPrintable(QString::number(status)));
        } else {
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        if (existed)
            QCOMPARE(ReadAll(path), former);
        QStringList left = Entries(folder);
        if (named && fault == "killed mid-write") {
            // The kill left the named staging file: the next save removes it.
            QCOMPARE(left.size(), expected.size() + 1);
            QVERIFY(left.filter(QRegularExpression("^\\.zebrix-save-[0-9a-f]{8}\\.tmp$")).size() == 1);
        } else {
            QCOMPARE(left, expected);
        }

        // Without the fault the same save goes through.
        QFile::remove(folder + "/filler");
        expected.removeAll("filler");
        if (!existed)
            expected << "old.zbrx";
        expected.sort();
        const int again = InChild([&] {
            if (route == "in place: closed folder" && DropPrivileges() != 0)
                return 10;
            script::UseNamedStagingForTesting(named);
            return SaveError(path, s).first == "no error" ? 0 : 24;
        });
        QVERIFY(WIFEXITED(again));
        QCOMPARE(WEXITSTATUS(again), 0);
        QTemporaryDir reference;
        QCOMPARE(SaveError(reference.filePath("r.zbrx"), s).first, QString("no error"));
        QCOMPARE(ReadAll(path), ReadAll(reference.filePath("r.zbrx")));
        QCOMPARE(Entries(folder), expected);
        if (route == "in place: second name")
            QCOMPARE(ReadAll(folder + "/other.zbrx"), ReadAll(path));
    }

    // The saved name may be a symbolic link (or a chain of them): the file it
    // leads to is replaced by the script, each link stays as it was, and the
    // file keeps its permission bits, owner and group.
    void replacedFileKeepsLinksModeAndOwner_data()
    {
        QTest::addColumn<QStringList>("links");  // "name=target", made in order
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("file");       // the file that gets the script
        QTest::addColumn<int>("mode");           // of the former file; 0: none
        QTest::addColumn<bool>("nobodyOwns");
        QTest::addColumn<bool>("named");
        QTest::newRow("plain file") << QStringList{} << "a/s.zbrx" << "a/s.zbrx" << 0640 << false << false;
        QTest::newRow("odd bits, another owner") << QStringList{} << "a/s.zbrx" << "a/s.zbrx" << 04604 << true << false;
        QTest::newRow("named staging") << QStringList{} << "a/s.zbrx" << "a/s.zbrx" << 0604 << true << true;
        QTest::newRow("relative link") << QStringList{"a/l.zbrx=s.zbrx"} << "a/l.zbrx" << "a/s.zbrx" << 0600 << false << false;
        QTest::newRow("link into another folder") << QStringList{"b/l.zbrx=../a/s.zbrx"} << "b/l.zbrx" << "a/s.zbrx" << 0644 << false << false;
        QTest::newRow("link to a link") << QStringList{"b/m.zbrx=../a/s.zbrx", "b/l.zbrx=@/b/m.zbrx"} << "b/l.zbrx" << "a/s.zbrx" << 0660 << false << false;
        QTest::newRow("dangling link") << QStringList{"b/l.zbrx=../a/s.zbrx"} << "b/l.zbrx" << "a/s.zbrx" << 0 << false << false;
        QTest::newRow("new file") << QStringList{} << "a/s.zbrx" << "a/s.zbrx" << 0 << false << false;
    }

    void replacedFileKeepsLinksModeAndOwner()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, saved);
        QFETCH(QString, file);
        QFETCH(int, mode);
        QFETCH(bool, nobodyOwns);
        QFETCH(bool, named);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("a") && QDir(root.path()).mkpath("b"));
        const QString target = root.filePath(file);
        if (mode != 0) {
            WriteAll(target, "former content");
            QVERIFY(::chmod(target.toLocal8Bit(), mode_t(mode)) == 0);
            if (nobodyOwns && ::geteuid() == 0)
                QVERIFY(::chown(target.toLocal8Bit(), Nobody, Nobody) == 0);
        }
        QMap<QString, QByteArray> linkTexts;
        for (const QString& link : links) {
            const QString name = link.section('=', 0, 0);
            const QByteArray text = link.section('=', 1).replace("@", root.path()).toLocal8Bit();
            QVERIFY(::symlink(text, root.filePath(name).toLocal8Bit()) == 0);
            linkTexts[name] = text;
        }
        const QStringList before[] = {Entries(root.filePath("a")), Entries(root.filePath("b"))};
        const struct stat former = StatOf(target);
        const mode_t umaskNow = ::umask(0);
        ::umask(umaskNow);

        NamedStaging staging(named);
        QCOMPARE(SaveError(root.filePath(saved)).first, QString("no error"));

        QCOMPARE(ReadAll(target), ReadFixture("default.zbrx"));
        for (auto link = linkTexts.cbegin(); link != linkTexts.cend(); ++link) {
            QVERIFY(S_ISLNK(StatOf(root.filePath(link.key())).st_mode));
            QCOMPARE(LinkText(root.filePath(link.key())), link.value());
        }
        const struct stat after = StatOf(target);
        QVERIFY(S_ISREG(after.st_mode));
        if (mode != 0) {
            QVERIFY2(after.st_ino != former.st_ino, "written in place, not replaced");
            QCOMPARE(after.st_mode & 07777, former.st_mode & 07777);
            QCOMPARE(after.st_uid, former.st_uid);
            QCOMPARE(after.st_gid, former.st_gid);
            QCOMPARE(Entries(root.filePath("a")), before[0]);
        } else {
            QCOMPARE(after.st_mode & 07777, 0666 & ~umaskNow);
            QCOMPARE(Entries(root.filePath("a")), QStringList{"s.zbrx"});
        }
        QCOMPARE(Entries(root.filePath("b")), before[1]);
    }

    // A [FILES] entry naming the script being written is a file, whether the
    // script existed before or not.
    void theTargetIsAFileWhileTheFilesLinesAreFormed_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::newRow("new script") << false;
        QTest::newRow("existing script") << true;
    }

    void theTargetIsAFileWhileTheFilesLinesAreFormed()
    {
        QFETCH(bool, existed);
        QTemporaryDir folder;
        const QString path = folder.filePath("self.zbrx");
        if (existed)
            WriteAll(path, "former content");
        SetupSettings s;
        s.FileEntries = {path.toStdString()};
        QCOMPARE(SaveError(path, s).first, QString("no error"));
        QVERIFY(ReadAll(path).contains("[FILES]\r\n" + folder.path().toLocal8Bit() + ",0,self.zbrx,,,\r\n\r\n"));
    }

    // A device or a pipe is written in place, as it is, and stays what it was.
    // A pipe is written only while a process reads it: with none, the save
    // fails at once instead of waiting for one.
    void devicesAndPipesAreWrittenInPlace()
    {
        const struct stat null = StatOf("/dev/null");
        QVERIFY(S_ISCHR(null.st_mode));
        QCOMPARE(SaveError("/dev/null").first, QString("no error"));
        QVERIFY(S_ISCHR(StatOf("/dev/null").st_mode));
        QCOMPARE(StatOf("/dev/null").st_rdev, null.st_rdev);
        QCOMPARE(StatOf("/dev/null").st_ino, null.st_ino);

        QTemporaryDir folder;
        const QString pipe = folder.filePath("pipe.zbrx");
        const QString received = folder.filePath("received");
        QVERIFY(::mkfifo(pipe.toLocal8Bit(), 0600) == 0);

        // No reader: the save ends at once, in a child that a timer would end.
        const int alone = InChild([&] {
            ::alarm(20);
            return SaveError(pipe) == qMakePair(QString("No process has the other end of the pipe open"), ENXIO)
                       ? 0
                       : 40;
        });
        QVERIFY2(WIFEXITED(alone), "the save waited for a reader");
        QCOMPARE(WEXITSTATUS(alone), 0);

        // The reading end is open before the save starts, and a writer of the
        // test's own keeps it from reading an end before the save has begun;
        // a child reads it to the end.
        const int readEnd = ::open(pipe.toLocal8Bit(), O_RDONLY | O_NONBLOCK);
        QVERIFY(readEnd >= 0);
        const int keeper = ::open(pipe.toLocal8Bit(), O_WRONLY);
        QVERIFY(keeper >= 0);
        const pid_t reader = ::fork();
        QVERIFY(reader >= 0);
        if (reader == 0) {
            ::alarm(60);
            ::close(keeper);
            ::fcntl(readEnd, F_SETFL, 0);
            QFile in;
            QFile out(received);
            const bool ok = in.open(readEnd, QIODevice::ReadOnly | QIODevice::Unbuffered)
                            && out.open(QIODevice::WriteOnly) && out.write(in.readAll()) >= 0 && out.flush();
            ::_exit(ok ? 0 : 30);
        }
        ::close(readEnd);
        SetupSettings many;  // more than one buffer's worth, so that the pipe fills
        many.ExecuteEntries.assign(5000, std::string(40, 'e'));
        const auto result = SaveError(pipe, many);
        ::close(keeper);
        int status = -1;
        QCOMPARE(::waitpid(reader, &status, 0), reader);
        QCOMPARE(result.first, QString("no error"));
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(S_ISFIFO(StatOf(pipe).st_mode));
        QTemporaryDir reference;
        QCOMPARE(SaveError(reference.filePath("r.zbrx"), many).first, QString("no error"));
        QCOMPARE(ReadAll(received), ReadAll(reference.filePath("r.zbrx")));
        QCOMPARE(Entries(folder.path()), (QStringList{"pipe.zbrx", "received"}));
    }

    // A file that may be written in a folder that takes no new names (no write
    // permission, or a sticky folder and the file of another user) is still
    // saved, in place, as it always was; nothing is left beside it.
    void writableFileInAClosedFolderIsSaved_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("named");
        QTest::newRow("folder without write permission") << 0755 << false;
        QTest::newRow("sticky folder, another user's file") << 01777 << false;
        QTest::newRow("sticky folder, named staging") << 01777 << true;
    }

    void writableFileInAClosedFolderIsSaved()
    {
        QFETCH(int, folderMode);
        QFETCH(bool, named);
        if (::geteuid() != 0)
            QSKIP("needs a second user: runs as root only");
        QTemporaryDir open;
        QVERIFY(::chmod(open.path().toLocal8Bit(), 0755) == 0);
        const QString folder = open.filePath("closed");
        QVERIFY(QDir(open.path()).mkdir("closed"));
        QVERIFY(::chmod(folder.toLocal8Bit(), mode_t(folderMode)) == 0);
        const QString path = folder + "/s.zbrx";
        WriteAll(path, "former content");
        QVERIFY(::chmod(path.toLocal8Bit(), 0666) == 0);

        const int status = InChild([&] {
            if (const int refused = DropPrivileges())
                return refused;
            // The folder must refuse new names, or the case proves nothing.
            const QByteArray probe = (folder + "/probe").toLocal8Bit();
            const int fd = ::open(probe, O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (fd >= 0) {
                ::close(fd);
                if (folderMode == 0755 || ::rename(probe, path.toLocal8Bit()) == 0)
                    return 31;
                ::unlink(probe);
            }
            script::UseNamedStagingForTesting(named);
            return SaveError(path).first == "no error" ? 0 : 32;
        });
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(ReadAll(path), ReadFixture("default.zbrx"));
        QCOMPARE(StatOf(path).st_uid, uid_t(0));
        QCOMPARE(Entries(folder), QStringList{"s.zbrx"});
    }

    // Saving again with nothing changed gives the same bytes, over the former
    // script as into a new file.
    void savingTwiceGivesTheSameBytes()
    {
        QTemporaryDir folder;
        SetupSettings s;
        s.FileEntries = {folder.path().toStdString(), folder.filePath("a.zbrx").toStdString(), "missing"};
        s.ShortcutEntries.push_back("");
        s.AssociationEntries = {".x,X file,%INSTALLPATH%\\x.exe"};
        const QString path = folder.filePath("a.zbrx");
        QCOMPARE(SaveError(path, s).first, QString("no error"));
        const QByteArray first = ReadAll(path);
        QCOMPARE(SaveError(path, s).first, QString("no error"));
        QCOMPARE(ReadAll(path), first);
        QCOMPARE(SaveError(folder.filePath("b.zbrx"), s).first, QString("no error"));
        QCOMPARE(ReadAll(folder.filePath("b.zbrx")), first);
        QCOMPARE(Entries(folder.path()), (QStringList{"a.zbrx", "b.zbrx"}));
    }

    // A line break inside a value would add lines or whole sections to the
    // script: the save is refused, naming the setting, before the file is touched.
    void lineBreaksAreRefused_data()
    {
        QTest::addColumn<Mutation>("mutate");
        QTest::addColumn<QString>("setting");
        QTest::newRow("LF in name") << Mutation([](SetupSettings& s) { s.ProductShortName = "x\n[EXECUTE]"; }) << "ProductShortName";
        QTest::newRow("CR in version") << Mutation([](SetupSettings& s) { s.ProductVersion = "1\r"; }) << "ProductVersion";
        QTest::newRow("install path") << Mutation([](SetupSettings& s) { s.InstallPath = "\r\n"; }) << "InstallPath";
        QTest::newRow("shortcuts folder") << Mutation([](SetupSettings& s) { s.ShortcutsFolder = "a\nb"; }) << "ShortcutsFolder";
        QTest::newRow("shortcuts group") << Mutation([](SetupSettings& s) { s.ShortcutsGroup = "\n"; }) << "ShortcutsGroup";
        QTest::newRow("home page") << Mutation([](SetupSettings& s) { s.HomePageUrl = "u\r\nv"; }) << "HomePageUrl";
        QTest::newRow("licence file") << Mutation([](SetupSettings& s) { s.LicenseFileName = "a\nb"; }) << "LicenseFileName";
        QTest::newRow("readme file") << Mutation([](SetupSettings& s) { s.ReadmeFileName = "a\rb"; }) << "ReadmeFileName";
        QTest::newRow("files entry") << Mutation([](SetupSettings& s) { s.FileEntries = {"ok", "bad\n"}; }) << "FileEntries entry 2";
        QTest::newRow("shortcut entry") << Mutation([](SetupSettings& s) { s.ShortcutEntries.push_back("\r"); }) << "ShortcutEntries entry 2";
        QTest::newRow("execute entry") << Mutation([](SetupSettings& s) { s.ExecuteEntries = {"run\n[BUILD]"}; }) << "ExecuteEntries entry 1";
        QTest::newRow("association entry") << Mutation([](SetupSettings& s) { s.AssociationEntries = {"\n"}; }) << "AssociationEntries entry 1";
    }

    void lineBreaksAreRefused()
    {
        QFETCH(Mutation, mutate);
        QFETCH(QString, setting);
        SetupSettings s;
        mutate(s);
        const QString path = dir_.filePath("kept.zbrx");
        WriteAll(path, "former content");
        try {
            script::WriteSetupScript(path.toStdString(), s);
            QFAIL("the save went through");
        } catch (const script::InvalidSettingError& e) {
            QVERIFY2(QString::fromStdString(e.what()).startsWith(setting + " holds a line break"), e.what());
        }
        QCOMPARE(ReadAll(path), QByteArray("former content"));
        QVERIFY(!QFileInfo::exists(dir_.filePath("never.zbrx")));
        QVERIFY_THROWS_EXCEPTION(script::InvalidSettingError,
                                 script::WriteSetupScript(dir_.filePath("never.zbrx").toStdString(), s));
        QVERIFY(!QFileInfo::exists(dir_.filePath("never.zbrx")));
    }
};

QTEST_APPLESS_MAIN(TestScriptFailures)
#include "test_script_failures.moc"
