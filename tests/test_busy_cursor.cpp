// The busy cursor of Save script and "Add files": on while the entries are
// worked through, never over a dialog or the error box, and always gone when
// the command ends, an error included.
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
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
    // The save waits for the file while another save holds it (a lock of
    // the test's own), and the cursor is looked at meanwhile, before the
    // progress dialog's time; the lock is then let go. The save either goes
    // through, or its write fails at a file-size limit of the process (shown
    // as "Disk full").
    void saveShowsItWhileWriting_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("script written") << false;
        QTest::newRow("write fails") << true;
    }

    void saveShowsItWhileWriting()
    {
        QFETCH(bool, fails);
        const QString path = dir_.filePath(QStringLiteral("held%1.zbrx").arg(fails));
        QFile former(path);
        QVERIFY(former.open(QIODevice::WriteOnly) && former.write("former\r\n") == 8);
        former.close();
        const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);

        TForm1 form;
        form.show();
        const QString entry = QString(100, QLatin1Char('s'));
        for (int i = 0; i < 20000; ++i)  // about 2 MB of shortcut lines
            form.ListBox2->addItem(entry);

        std::atomic<int> cursorWhileWaiting{-2};
        std::atomic<bool> clicked{false};
        std::thread other([&] {
            for (int i = 0; i < 500 && cursorWhileWaiting != Busy; ++i) {
                if (clicked)
                    cursorWhileWaiting = CursorNow();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ::flock(held, LOCK_UN);
        });

        DialogScript dialogs;
        dialogs.ChooseFiles({path});
        int cursorAtDialog = -2;
        auto answer = DialogSeam::fileDialog;
        DialogSeam::fileDialog = [&](QFileDialog& d, const FileDialog& component) {
            cursorAtDialog = CursorNow();
            clicked = true;
            return answer(d, component);
        };
        QList<int> cursorAtErrorBox;
        auto showBox = DialogSeam::messageBox;
        DialogSeam::messageBox = [&](QMessageBox& box) {
            cursorAtErrorBox << CursorNow();
            return showBox(box);
        };

        rlimit size{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &size) == 0);
        const rlimit limited{100000, size.rlim_max};
        if (fails) {
            std::signal(SIGXFSZ, SIG_IGN);
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &limited) == 0);
        }
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        ::setrlimit(RLIMIT_FSIZE, &size);
        other.join();
        ::close(held);

        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(cursorAtDialog, NoOverride);
        QCOMPARE(cursorWhileWaiting.load(), Busy);
        QCOMPARE(CursorNow(), NoOverride);
        if (!fails) {
            QVERIFY(dialogs.messages.isEmpty());
            QVERIFY2(QFileInfo(path).size() > 20000 * 102, qPrintable(QString::number(QFileInfo(path).size())));
        } else {
            QCOMPARE(dialogs.messages.size(), 1);
            QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
            QCOMPARE(dialogs.messages[0].text, QString("Disk full."));
            QCOMPARE(cursorAtErrorBox, QList<int>{NoOverride});
            QCOMPARE(QFileInfo(path).size(), 8);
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
