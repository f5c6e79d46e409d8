// What the window refuses before it saves or opens (a pipe or a device, a
// script too large for its lists), and the progress dialog of a save that
// takes a while, whose Cancel leaves the former script whole. A save or an
// open that would wait on a pipe is freed by a watchdog after a while, so
// that the test fails instead of hanging.
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "gui_test_support.h"
#include "script/script_writer.h"
#include "test_support.h"
#include "ui/form1.h"
#include "ui/script_file_checks.h"

using script::SetupSettings;

namespace {

// Opens the other end of `fifo` after a while unless told to stop first: a
// save or open that waits on the pipe then goes on, and the test fails.
class Watchdog {
public:
    Watchdog(const QString& fifo, int flags)
        : thread_([this, name = fifo.toLocal8Bit(), flags] {
              for (int i = 0; i < 100 && !stop_; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              if (stop_)
                  return;
              fired_ = true;
              const int fd = ::open(name.constData(), flags | O_NONBLOCK);
              if (fd >= 0) {
                  std::this_thread::sleep_for(std::chrono::seconds(1));
                  ::close(fd);
              }
          })
    {
    }
    ~Watchdog()
    {
        stop_ = true;
        thread_.join();
    }
    bool Fired() const { return fired_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

}  // namespace

class TestWindowFileGuards : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // Saving to a pipe or a device, or opening one, is refused with a box
    // that says why; the window waits for no process at the pipe's other
    // end, and nothing is written or changed.
    void refusesPipesAndDevices_data()
    {
        QTest::addColumn<bool>("save");  // else open
        QTest::addColumn<QString>("file");
        QTest::newRow("save to a pipe nobody reads") << true << "{fifo}";
        QTest::newRow("save to a device") << true << "/dev/null";
        QTest::newRow("open a pipe nobody writes") << false << "{fifo}";
        QTest::newRow("open a device") << false << "/dev/zero";
    }

    void refusesPipesAndDevices()
    {
        QFETCH(bool, save);
        QFETCH(QString, file);
        const QString fifo = dir_.filePath("fifo");
        QFile::remove(fifo);
        QVERIFY(::mkfifo(fifo.toLocal8Bit(), 0600) == 0);
        file.replace("{fifo}", fifo);
        TForm1 form;
        DialogScript dialogs;
        {
            const Watchdog watchdog(fifo, save ? O_RDONLY : O_WRONLY);
            if (save) {
                dialogs.ChooseFiles({file});
                form.Button4Click();
            } else {
                QVERIFY(!form.OpenScriptFile(file));
            }
            QVERIFY(!watchdog.Fired());
        }
        QVERIFY(dialogs.AllAnswered());
        QVERIFY(form.ReadSettings() == SetupSettings{});
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(dialogs.messages[0].text,
                 file + (save ? " is not a regular file but a pipe, a socket or a device: "
                                "the window saves scripts to regular files only."
                              : " is not a regular file but a pipe, a socket or a device: "
                                "the window opens scripts from regular files only."));
    }

    // A script larger than the window holds is refused before any list is
    // filled: by its entries once read, by its size before reading.
    void tooLargeScriptIsRefused()
    {
        TForm1 form;
        DialogScript dialogs;
        SetupSettings many;  // with the one shortcut, one entry over the limit
        many.ExecuteEntries.assign(MaxWindowScriptEntries - 1, "x");
        many.AssociationEntries = {"one more"};
        const QString over = dir_.filePath("over.zbrx");
        script::WriteSetupScript(over.toStdString(), many);

        QVERIFY(!form.OpenScriptFile(over));
        QCOMPARE(form.ListBox3->count(), 1);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text,
                 QString("%1 is too large for the window: its lists hold %2 entries, where the window holds %3 at "
                         "most. zebrix-script reads and writes scripts of any size.")
                     .arg(over)
                     .arg(MaxWindowScriptEntries + 1)
                     .arg(MaxWindowScriptEntries));

        const QString huge = dir_.filePath("huge.zbrx");
        WriteAll(huge, ReadFixture("default.zbrx"));
        QFile file(huge);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(qint64(MaxWindowScriptBytes) + 1));
        file.close();
        dialogs.messages.clear();
        QVERIFY(!form.OpenScriptFile(huge));
        QCOMPARE(form.ListBox3->count(), 1);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].text.startsWith(huge + " is too large for the window: " +
                                                     QString::number(MaxWindowScriptBytes + 1) + " bytes"));
    }

    // A save held up past half a second (here by another save's lock) shows
    // the progress dialog. Escape cancels it: the former script stays whole,
    // nothing is left beside it and no box follows. Once the other save lets
    // go, the same save goes through and the dialog goes.
    void slowSaveShowsProgressAndCancels_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled by Escape") << true;
        QTest::newRow("let through") << false;
    }

    void slowSaveShowsProgressAndCancels()
    {
        QFETCH(bool, cancel);
        QTemporaryDir folder;
        const QString path = folder.filePath("held.zbrx");
        WriteAll(path, "former script\r\n");
        const int held = ::open(path.toLocal8Bit(), O_RDONLY);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);

        TForm1 form;
        form.show();
        DialogScript dialogs;
        dialogs.ChooseFiles({path});
        bool seen = false;
        bool modal = false;
        QTimer::singleShot(0, &form, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()), 10000);
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            seen = dialog->objectName() == "SaveProgressDialog1" && dialog->isVisible();
            modal = !form.isEnabled() || dialog->isModal();
            if (cancel) {
                dialog->activateWindow();
                QTRY_VERIFY(dialog->isActiveWindow());
                QTest::keyClick(dialog, Qt::Key_Escape);
                QTRY_COMPARE(dialog->labelText(), QString("Cancelling ..."));
            }
            ::flock(held, LOCK_UN);
        });
        form.Button4Click();
        ::close(held);
        QVERIFY(seen);
        QVERIFY(modal);
        QVERIFY(dialogs.AllAnswered());
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        if (cancel)
            QCOMPARE(ReadAll(path), QByteArray("former script\r\n"));
        else
            QCOMPARE(ReadAll(path), ReadFixture("default.zbrx"));
        QCOMPARE(Entries(folder.path()), QStringList{"held.zbrx"});
    }
};

ZEBRIX_GUI_TEST_MAIN(TestWindowFileGuards)
#include "test_window_file_guards.moc"
