// The busy cursor of Save script and "Add files": on while the entries are
// worked through, never over a dialog or the error box, and always gone when
// the command ends, an error included.
#include <QCursor>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "gui_test_support.h"
#include "ui/form1.h"

namespace {

// The override cursor's shape, or -1 when none is set.
int CursorNow()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

const int NoOverride = -1;
const int Busy = int(Qt::WaitCursor);

}  // namespace

class TestBusyCursor : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        // A reader that goes away must give the writer an error, not a signal.
        std::signal(SIGPIPE, SIG_IGN);
    }

    // The script goes into a pipe whose reader looks at the cursor once the
    // first bytes have come: the file is far larger than the pipe holds, so
    // the writer is still at work then. The reader then either takes the
    // rest or goes away, which fails the write.
    void saveShowsItWhileWriting_data()
    {
        QTest::addColumn<bool>("readerStays");
        QTest::newRow("script written") << true;
        QTest::newRow("write fails") << false;
    }

    void saveShowsItWhileWriting()
    {
        QFETCH(bool, readerStays);
        const QString pipe = dir_.filePath(QStringLiteral("pipe%1").arg(readerStays));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);

        TForm1 form;
        form.show();
        const QString entry = QString(100, QLatin1Char('s'));
        for (int i = 0; i < 20000; ++i)  // about 2 MB of shortcut lines
            form.ListBox2->addItem(entry);

        std::atomic<int> cursorWhileWriting{-2};
        std::atomic<long> bytesRead{0};
        std::thread reader([&] {
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_RDONLY);
            if (fd < 0)
                return;
            char chunk[4096];
            long got = ::read(fd, chunk, sizeof chunk);
            cursorWhileWriting = CursorNow();
            while (readerStays && got > 0) {
                bytesRead += got;
                got = ::read(fd, chunk, sizeof chunk);
            }
            ::close(fd);
        });

        DialogScript dialogs;
        dialogs.ChooseFiles({pipe});
        int cursorAtDialog = -2;
        auto answer = DialogSeam::fileDialog;
        DialogSeam::fileDialog = [&](QFileDialog& d, const FileDialog& component) {
            cursorAtDialog = CursorNow();
            return answer(d, component);
        };
        QList<int> cursorAtErrorBox;
        auto showBox = DialogSeam::messageBox;
        DialogSeam::messageBox = [&](QMessageBox& box) {
            cursorAtErrorBox << CursorNow();
            return showBox(box);
        };

        QTest::mouseClick(form.Button4, Qt::LeftButton);
        // Should the pipe never have been opened, the reader is let go.
        const int unblock = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (unblock >= 0)
            ::close(unblock);
        reader.join();

        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(cursorAtDialog, NoOverride);
        QCOMPARE(cursorWhileWriting.load(), Busy);
        QCOMPARE(CursorNow(), NoOverride);
        if (readerStays) {
            QVERIFY(dialogs.messages.isEmpty());
            QVERIFY2(bytesRead > 20000 * 102, qPrintable(QString::number(bytesRead)));
        } else {
            QCOMPARE(dialogs.messages.size(), 1);
            QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
            QCOMPARE(cursorAtErrorBox, QList<int>{NoOverride});
        }
    }

    // The override cursor set before a command is the one left after it.
    void saveLeavesAnOuterCursorAlone()
    {
        TForm1 form;
        DialogScript dialogs;
        dialogs.ChooseFiles({dir_.filePath("missing/x.zbrx")});
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        const int after = CursorNow();
        QGuiApplication::restoreOverrideCursor();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(after, int(Qt::CrossCursor));
        QCOMPARE(CursorNow(), NoOverride);
    }

    void addFilesShowsItWhileAppending()
    {
        TForm1 form;
        form.show();
        QStringList files;
        for (int i = 0; i < 1000; ++i)
            files << QStringLiteral("/data/file%1.txt").arg(i);
        DialogScript dialogs;
        dialogs.ChooseFiles(files);
        int cursorAtDialog = -2;
        auto answer = DialogSeam::fileDialog;
        DialogSeam::fileDialog = [&](QFileDialog& d, const FileDialog& component) {
            cursorAtDialog = CursorNow();
            return answer(d, component);
        };
        QList<int> cursorWhileAppending;
        connect(form.ListBox1->model(), &QAbstractItemModel::rowsInserted, this,
                [&] { cursorWhileAppending << CursorNow(); });

        QTest::mouseClick(form.Button2, Qt::LeftButton);

        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(form.ListBox1->count(), files.size());
        QCOMPARE(cursorAtDialog, NoOverride);
        QVERIFY(!cursorWhileAppending.isEmpty());
        QCOMPARE(cursorWhileAppending, QList<int>(cursorWhileAppending.size(), Busy));
        QCOMPARE(CursorNow(), NoOverride);

        // A cancelled dialog shows no busy cursor at all.
        dialogs.CancelFile();
        cursorWhileAppending.clear();
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QVERIFY(dialogs.AllAnswered());
        QVERIFY(cursorWhileAppending.isEmpty());
        QCOMPARE(CursorNow(), NoOverride);
    }
};

ZEBRIX_GUI_TEST_MAIN(TestBusyCursor)
#include "test_busy_cursor.moc"
