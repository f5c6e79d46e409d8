// The window frame: Save script, Close, About, the error box and the window's
// own properties.
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "gui_test_support.h"
#include "test_support.h"
#include "ui/form1.h"
#include "ui/dialog_seam.h"
#include "ui/message_boxes.h"

// Tests build a fresh TForm1, press its buttons by mouse, by key or by calling the click handler,
// and then compare files, boxes and settings. Answers to dialogs are queued in a DialogScript
// before the press, since the handler does not return until its dialog is answered; the script
// also records each file dialog run and message box for the checks that follow. Where a real
// dialog is wanted, WhenModalDialogShows is armed first and works it from inside the blocking
// call. dir_ is shared by the slots and keeps their files, so each test that saves there uses file
// names of its own.
class TestWindowFrame : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void saveWritesTheDefaultScript()
    {
        TForm1 form;
        DialogScript dialogs;
        const QString first = dir_.filePath("first.zbrx");
        const QString second = dir_.filePath("second.zbrx");
        // The 2 is the filter the user picks in the first dialog. The first run opens on filter 1,
        // and this answer makes the second run open on filter 2 with the first file name proposed.
        dialogs.ChooseFiles({first}, 2);
        dialogs.ChooseFiles({second});
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QTest::mouseClick(form.Button4, Qt::LeftButton);

        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(ReadAll(first), ReadFixture("default.zbrx"));
        // The second save must give the same bytes: saving changes nothing in the form that a
        // later save would write.
        QCOMPARE(ReadAll(second), ReadAll(first));
        QVERIFY(dialogs.messages.isEmpty());

        // The save dialog as the user meets it, and what it remembers.
        QCOMPARE(dialogs.fileRuns.size(), 2);
        // The reference is taken after both clicks, when no further run is added that could move
        // the list's elements.
        const FileDialogRun& run1 = dialogs.fileRuns[0];
        QCOMPARE(run1.dialog, QString("JvSaveDialog20001"));
        QCOMPARE(run1.filter, QString("ZEBRIX *.zbrx|*.zbrx|All files|*.*"));
        QCOMPARE(run1.defaultExt, QString("zbrx"));
        QCOMPARE(run1.filterIndex, 1);
        QCOMPARE(run1.title, QString("Save As"));  // Qt's own: the component sets none
        QCOMPARE(dialogs.fileRuns[1].fileName, first);
        QCOMPARE(dialogs.fileRuns[1].filterIndex, 2);
    }

    void cancelledSaveTouchesNothing()
    {
        TForm1 form;
        DialogScript dialogs;
        dialogs.CancelFile();
        // Files of earlier tests may already lie in dir_, so the listing is compared with itself
        // before and after instead of with an empty one.
        const QStringList before = QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        form.Button4Click();
        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
        QVERIFY(dialogs.messages.isEmpty());
        // A cancelled dialog leaves no name behind to be proposed by the next one.
        QCOMPARE(form.JvSaveDialog20001->FileName, QString());
    }

    // The error ends the command and is shown in the standard error box; the
    // window carries on.
    void failedSaveShowsTheErrorBoxAndTheWindowGoesOn()
    {
        TForm1 form;
        form.show();
        form.Edit1->setText("Kept");
        // Taken after the edit, so that the comparison below also shows that the failed save
        // leaves the user's text in the form.
        const auto settings = form.ReadSettings();
        DialogScript dialogs;
        // The folder "missing" is never created, so the script cannot be written there. Both
        // answers are queued up front: the first click takes this one, the second click the good
        // path.
        dialogs.ChooseFiles({dir_.filePath("missing/x.zbrx")});
        const QString good = dir_.filePath("after-error.zbrx");
        dialogs.ChooseFiles({good});

        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        const MessageBoxCall& box = dialogs.messages.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, QString("File not found."));
        QCOMPARE(box.title, TitleFromProgramFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        QVERIFY(form.isVisible());
        QVERIFY(form.ReadSettings() == settings);

        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QVERIFY(dialogs.AllAnswered());
        // The messages add up over the whole test, so still one means that the second save raised
        // no box.
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(ReadAll(good).contains("%PRODUCTSHORTNAME%=Kept\r\n"));
    }

    // No line break can be typed into a field, but a list entry that holds
    // one is refused before the target file is touched.
    void entryWithLineBreakIsRefused()
    {
        TForm1 form;
        // The item goes straight into the list, past the edit fields. A new form already holds one
        // entry here, hence "entry 2" in the message; written out as it is, its second half would
        // stand on a line of its own as "[BUILD]".
        form.ListBox3->addItem("run\r\n[BUILD]");
        const QString target = dir_.filePath("kept.zbrx");
        WriteAll(target, "former");
        DialogScript dialogs;
        dialogs.ChooseFiles({target});
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].text.startsWith("ExecuteEntries entry 2 holds a line break"),
                 qPrintable(dialogs.messages[0].text));
        QVERIFY(dialogs.messages[0].text.endsWith('.'));
        QCOMPARE(ReadAll(target), QByteArray("former"));
    }

    // The rows fit one rule: a full stop is added when the last character sorts after '.'. 'k' and
    // '5' do, so they get one; '.', ')' and the blank do not, so the text stays as it is. An empty
    // message has no last character and stays empty.
    void errorBoxTextAndTitle_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Disk full" << "Disk full.";
        QTest::newRow("digit") << "I/O error 5" << "I/O error 5.";
        QTest::newRow("full stop already") << "Done." << "Done.";
        QTest::newRow("closing bracket sorts before") << "a (b)" << "a (b)";
        QTest::newRow("blank sorts before") << "x " << "x ";
        QTest::newRow("empty") << "" << "";
    }

    void errorBoxTextAndTitle()
    {
        QFETCH(QString, message);
        QTEST(WithFullStop(message), "shown");
        // The name is cut at its first dot, not its last, so "my.tool.exe" gives "my". The first
        // letter keeps its case, as "my" shows, and the rest goes to lower case. These fixed cases
        // simply run again with every row.
        QCOMPARE(TitleFromProgramFileName("GUI_ZEBRIX"), QString("Gui_zebrix"));
        QCOMPARE(TitleFromProgramFileName("GUI_ZEBRIX.exe"), QString("Gui_zebrix"));
        QCOMPARE(TitleFromProgramFileName("my.tool.exe"), QString("my"));
    }

    void theRealErrorBox()
    {
        QMessageBox* seen = nullptr;
        QString text, title;
        // Armed before ShowException, which blocks until the box is closed. Text and title are
        // copied while the box is open; afterwards seen is only tested for null, never followed.
        WhenModalDialogShows([&](QWidget* modal) {
            seen = qobject_cast<QMessageBox*>(modal);
            if (seen) {
                text = seen->text();
                title = seen->windowTitle();
                QCOMPARE(seen->icon(), QMessageBox::Critical);
                QCOMPARE(seen->buttons().size(), 1);
            }
            QTest::keyClick(modal, Qt::Key_Return);
        });
        ShowException("File access denied");
        QVERIFY(seen);
        QCOMPARE(text, QString("File access denied."));
        QCOMPARE(title, ApplicationTitle());
    }

    void closeEndsTheEventLoop()
    {
        TForm1 form;
        form.show();
        // The zero timer fires only once exec() runs below, so the click lands inside the event
        // loop it has to end.
        QTimer::singleShot(0, form.Button3, [&] { QTest::mouseClick(form.Button3, Qt::LeftButton); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // If Close does not end the loop, this does after five seconds with code 99, so the
        // comparison with 0 fails instead of the test hanging.
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!form.isVisible());
    }

    void aboutShowsItsFourLines()
    {
        TForm1 form;
        const auto settings = form.ReadSettings();
        DialogScript dialogs;
        QTest::mouseClick(form.Button5, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        const MessageBoxCall& box = dialogs.messages.first();
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.title, QString("Description"));
        const QStringList lines = box.text.split("\r\n");
        QCOMPARE(lines.size(), 4);
        // Four lines split at "\r\n" have three breaks between them; exactly three '\n' in all
        // proves that no line hides a bare one.
        QCOMPARE(box.text.count('\n'), 3);
        QVERIFY(lines[0].contains("ZEBRIX 1.08") && lines[0].endsWith(' '));
        QVERIFY(lines[1].startsWith("http://"));
        QCOMPARE(lines[2], QString("Download ZEBRIX here: "));
        QVERIFY(lines[3].startsWith("http://"));
        QVERIFY(form.ReadSettings() == settings);
    }

    void enterPressesOnlyTheFocusedButtonAndEscapeNone()
    {
        TForm1 form;
        form.show();
        // Focus and key presses take effect only in an active window, so the test waits for that
        // before it sets any focus.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        DialogScript dialogs;

        form.Edit1->setFocus();
        QTest::keyClick(form.Edit1, Qt::Key_Return);
        QTest::keyClick(form.Edit1, Qt::Key_Escape);
        form.Button4->setFocus();
        QTest::keyClick(form.Button4, Qt::Key_Escape);
        // Neither key in the edit field may reach a button, and Escape on Save must not press it
        // or close the window. No answer is queued so far because no dialog is expected.
        QVERIFY(dialogs.fileRuns.isEmpty() && dialogs.messages.isEmpty());
        QVERIFY(form.isVisible());

        form.Button5->setFocus();
        QTest::keyClick(form.Button5, Qt::Key_Return);
        QCOMPARE(dialogs.messages.size(), 1);
        form.Button4->setFocus();
        // Queued only now, so that the save dialog opened by the next key is cancelled at once and
        // nothing is written. That key is the keypad's Enter; Return was tried on About above.
        dialogs.CancelFile();
        QTest::keyClick(form.Button4, Qt::Key_Enter);
        QCOMPARE(dialogs.fileRuns.size(), 1);
    }

    void windowProperties()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.windowTitle().startsWith("GUI for (ZEBRIX Version 1.08) version 0.2"));
        // The fixed start of the title is 41 characters long, so mid(41) is what follows it, and
        // that must go on without a blank.
        QVERIFY(!form.windowTitle().mid(41).startsWith(' '));
        QVERIFY(form.windowTitle().contains("freeware"));
        QCOMPARE(form.font().family(), QString("MS Sans Serif"));
        QCOMPARE(form.font().pointSize(), 8);
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(form.findChildren<QMenuBar*>().isEmpty());
        QCOMPARE(form.ClientArea->minimumSize(), QSize(715, 545));

        // Smaller than the controls: scroll bars; larger: controls stay put.
        const QRect listPlace = form.ListBox1->geometry();
        // 400 x 300 is below the client area's minimum of 715 x 545 both ways, so both bars must
        // appear; 1000 x 800 is above it both ways. The layout may follow a resize late, hence the
        // waiting checks.
        form.resize(400, 300);
        QTRY_VERIFY(form.ClientScroller->horizontalScrollBar()->isVisible());
        QVERIFY(form.ClientScroller->verticalScrollBar()->isVisible());
        form.resize(1000, 800);
        QTRY_VERIFY(!form.ClientScroller->horizontalScrollBar()->isVisible());
        QCOMPARE(form.ListBox1->geometry(), listPlace);
    }

    // Outer size 733 x 584, centred on the desktop. run_on_xvfb.sh runs this
    // on a real display too: with no window manager (no frame: the client
    // area takes the whole size) and under twm, whose frame comes some time
    // after the window is shown.
    void placedOnTheDesktop()
    {
        const bool managed = qEnvironmentVariable("ZEBRIX_WINDOW_MANAGER") == "twm";
        if (managed) {
            // The manager is up once it has framed a window of its own.
            QWidget probe;
            // Until a manager has put its frame around a window, frame and client geometry are
            // equal; a difference therefore shows that the manager is at work. The probe is gone
            // before the form is made.
            probe.setGeometry(0, 0, 100, 100);
            probe.show();
            QTRY_VERIFY2_WITH_TIMEOUT(probe.frameGeometry() != probe.geometry(), "no window manager frames windows", 20000);
        }
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (managed)
            QTRY_VERIFY2_WITH_TIMEOUT(form.frameGeometry() != form.geometry(), "the window manager added no frame", 5000);
        const QRect desktop = form.screen()->virtualGeometry();
        // On a desktop of 1280 x 1024 at 0, 0 this gives left (1280 - 733) / 2 = 273 and top (1024
        // - 584) / 2 = 220. On one smaller than the window the offset would be negative, and max
        // keeps the window at the desktop's left or top edge.
        const QRect outer(desktop.left() + std::max(0, (desktop.width() - 733) / 2),
                          desktop.top() + std::max(0, (desktop.height() - 584) / 2), 733, 584);
        QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry(), outer, 5000);
        // The frame counts as part of the 733 x 584, so the client area is what is left once its
        // margins are taken off.
        QCOMPARE(form.geometry(), outer.marginsRemoved(form.windowHandle()->frameMargins()));
        // The check above holds for whatever margins are reported; without a manager they must be
        // zero, so the client area itself has the full size.
        if (qEnvironmentVariable("ZEBRIX_WINDOW_MANAGER") == "none")
            QCOMPARE(form.geometry(), outer);
        // And it stays there: no late move once the frame is known.
        QTest::qWait(500);
        QCOMPARE(form.frameGeometry(), outer);
    }

    void formCreateEmptiesTheFileNames()
    {
        // These names live outside the form and outlast it, so they are filled before the form is
        // built to show that building it clears them.
        LicenseFileName = "left over";
        ReadmeFileName = "left over";
        TForm1 form;
        QVERIFY(LicenseFileName.isEmpty() && ReadmeFileName.isEmpty());
    }

    // The real save dialog, driven by keystrokes: a name typed without an
    // extension is saved with ".zbrx".
    void realSaveDialogAddsTheExtension()
    {
        TForm1 form;
        form.show();
        // Sets both the folder the dialog opens in and the name it proposes; the bare name typed
        // below is therefore saved in dir_.
        form.JvSaveDialog20001->FileName = dir_.filePath("proposed.zbrx");
        bool typed = false;
        WhenModalDialogShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // "fileNameEdit" is the object name of the name field in Qt's own dialog. If another
            // dialog shows, it is closed so that Button4Click returns, and typed stays false to
            // fail the test.
            QLineEdit* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (name) {
                typed = true;
                QCOMPARE(name->text(), QString("proposed.zbrx"));
                name->selectAll();
                QTest::keyClicks(name, "typed by hand");
                QTest::keyClick(name, Qt::Key_Return);
            } else {
                modal->close();
            }
        });
        form.Button4Click();
        QVERIFY(typed);
        QCOMPARE(form.JvSaveDialog20001->FileName, QDir::toNativeSeparators(dir_.filePath("typed by hand.zbrx")));
        QCOMPARE(ReadAll(dir_.filePath("typed by hand.zbrx")), ReadFixture("default.zbrx"));
    }

    // A name typed with double quotes is one name, quotes and all: never the
    // file between the quotes, which keeps its bytes.
    void realSaveDialogTakesAQuotedNameWhole_data()
    {
        // A name without an extension gets ".zbrx" after its last quote, while one that ends in
        // ".txt" keeps it.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("quoted word") << "my \"best\" setup" << "my \"best\" setup.zbrx";
        QTest::newRow("quoted whole") << "\"best\"" << "\"best\".zbrx";
        QTest::newRow("two quoted names") << "\"best\" \"other\"" << "\"best\" \"other\".zbrx";
        QTest::newRow("with an extension") << "say \"best\".txt" << "say \"best\".txt";
    }

    void realSaveDialogTakesAQuotedNameWhole()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir folder;
        // Qt's file dialog reads double quotes as marks around separate names. These are the files
        // such a reading could hit, with and without an extension; each row has a new folder, so
        // they start out with known bytes.
        const QStringList others{"best", "best.zbrx", "other.zbrx", "best.txt"};
        for (const QString& other : others)
            WriteAll(folder.filePath(other), "someone else's");
        TForm1 form;
        form.show();
        form.JvSaveDialog20001->FileName = folder.filePath("proposed.zbrx");
        bool typedIn = false;
        WhenModalDialogShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QLineEdit* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (name) {
                typedIn = true;
                // As a person types: into the field with the focus, which
                // the dialog's list of files does not overwrite.
                name->setFocus();
                QTRY_VERIFY(name->hasFocus());
                name->selectAll();
                QTest::keyClicks(name, typed);
                QTest::keyClick(name, Qt::Key_Return);
            } else {
                modal->close();
            }
        });
        // The real save dialog; a box (an error) would be recorded, not shown.
        DialogScript noBoxes;
        // Cleared after noBoxes is built, so that the real file dialog runs while message boxes
        // still go to the script.
        DialogSeam::fileDialog = nullptr;
        form.Button4Click();
        QVERIFY(typedIn);
        QVERIFY(noBoxes.messages.isEmpty());
        QCOMPARE(form.JvSaveDialog20001->FileName, QDir::toNativeSeparators(folder.filePath(saved)));
        QCOMPARE(ReadAll(folder.filePath(saved)), ReadFixture("default.zbrx"));
        for (const QString& other : others)
            QCOMPARE(ReadAll(folder.filePath(other)), QByteArray("someone else's"));
    }
};

// The .moc file is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code compiled in the same unit.
ZEBRIX_GUI_TEST_MAIN(TestWindowFrame)
#include "test_window_frame.moc"
