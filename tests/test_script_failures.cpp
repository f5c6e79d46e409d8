// What saving does when the file cannot be created, written or closed, and
// when a setting would not fit on one script line.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

constexpr uid_t Nobody = 65534;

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

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (root && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
                ::_exit(10);
            if (::geteuid() == 0)
                ::_exit(11);  // still privileged: the case would prove nothing
            if (::access(path.toLocal8Bit(), R_OK) != 0)
                ::_exit(12);  // the file must be reachable, only not writable
            const auto [text, code] = SaveError(path);
            ::_exit(text == "File access denied" && code == EACCES ? 0 : 13);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(ReadAll(path), QByteArray("former content\r\n"));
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
