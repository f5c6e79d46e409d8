// Nothing typed is lost without a question: the question before a close and
// before an open replaces edited settings, no question without edits, the
// caption's file name and mark, and the lines lost by saving over the script
// that was opened.
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>
#include <QtTest>

#include "gui_test_support.h"
#include "script/script_reader.h"
#include "script/script_writer.h"
#include "test_support.h"
#include "ui/form1.h"
#include "ui/message_boxes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using script::SetupSettings;

namespace {

const QString Question = QStringLiteral("Save changes to the setup script?");

// Closes the window as the user does: "Close", or the title bar's close box
// (and Alt+F4), which the system delivers to the window as a close event.
// True when the window closed.
bool CloseBy(TForm1& form, const QString& how)
{
    if (how == "Close")
        QTest::mouseClick(form.Button3, Qt::LeftButton);
    else {
        QCloseEvent close;
        QApplication::sendEvent(form.windowHandle(), &close);
    }
    return !form.isVisible();
}

// A setting changed by keys, a tick, or a list command (whose input box
// `dialogs` answers); `undo` changes it back the same way.
void Edit(TForm1& form, const QString& how, DialogScript& dialogs, bool undo = false)
{
    if (how == "typed") {
        form.Edit2->end(false);
        if (undo)
            QTest::keyClick(form.Edit2, Qt::Key_Backspace);
        else
            QTest::keyClicks(form.Edit2, "1");
    } else if (how == "ticked") {
        QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    } else if (how == "entry") {
        if (undo) {
            ClickRow(form.ListBox3, form.ListBox3->count() - 1);
            form.Deleteselectedentry1Click();
        } else {
            dialogs.Type("run.exe");
            form.Addmanuallyentry1Click();
        }
    }
}

// Drops `fileName` on the window outside the files list, as the system
// delivers a drag.
void Drop(TForm1& form, const QString& fileName)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(fileName)});
    const QPoint at = form.GroupBox2->mapTo(&form, form.GroupBox2->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.windowHandle(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.windowHandle(), &drop);
    QCoreApplication::processEvents();
}

}  // namespace

class TestUnsavedChanges : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Write(const SetupSettings& settings, const QString& name)
    {
        return WriteScriptIn(dir_.path(), settings, name);
    }

    SetupSettings Opened()
    {
        SetupSettings s;
        s.ProductShortName = "Opened";
        s.ExecuteEntries = {"setup.exe"};
        return s;
    }

private slots:
    // Settings as last opened or saved, or as the window started, close the
    // window at once; so do settings changed and changed back.
    void noQuestionWithoutEdits_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("edit");  // changed, then changed back
        QTest::newRow("as started") << false << "";
        QTest::newRow("as opened") << true << "";
        QTest::newRow("a letter typed and deleted") << true << "typed";
        QTest::newRow("a box ticked and unticked") << true << "ticked";
        QTest::newRow("an entry added and deleted") << true << "entry";
        QTest::newRow("as started, a letter typed and deleted") << false << "typed";
    }

    void noQuestionWithoutEdits()
    {
        QFETCH(bool, open);
        QFETCH(QString, edit);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        DialogScript dialogs;
        if (open)
            QVERIFY(form.OpenScriptFile(Write(Opened(), "opened.zbrx")));
        if (!edit.isEmpty()) {
            Edit(form, edit, dialogs);
            QCoreApplication::processEvents();  // the change is seen before it is undone
            Edit(form, edit, dialogs, true);
        }
        QVERIFY(CloseBy(form, "Close"));
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(dialogs.AllAnswered());
    }

    // With edited settings, closing by any means asks. Save runs Save script
    // with its dialog; Cancel, Escape, a cancelled or a failed save keep the
    // window open with every setting.
    void questionBeforeClose_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("closeBy");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveTo");  // the save dialog's answer: a name, "<cancel>" or none
        QTest::addColumn<bool>("closes");
        QTest::newRow("Cancel") << true << "typed" << "Close" << int(QMessageBox::Cancel) << "" << false;
        QTest::newRow("title bar, Cancel") << true << "entry" << "title bar" << int(QMessageBox::Cancel) << "" << false;
        QTest::newRow("Don't Save") << true << "ticked" << "Close" << int(QMessageBox::Discard) << "" << true;
        QTest::newRow("title bar, Don't Save")
            << true << "typed" << "title bar" << int(QMessageBox::Discard) << "" << true;
        QTest::newRow("Save") << true << "typed" << "Close" << int(QMessageBox::Save) << "saved.zbrx" << true;
        QTest::newRow("Save, dialog cancelled")
            << true << "typed" << "Close" << int(QMessageBox::Save) << "<cancel>" << false;
        QTest::newRow("Save fails") << true << "typed" << "title bar" << int(QMessageBox::Save) << "missing/x.zbrx"
                                    << false;
        QTest::newRow("no script opened, Save")
            << false << "entry" << "Close" << int(QMessageBox::Save) << "first.zbrx" << true;
    }

    void questionBeforeClose()
    {
        QFETCH(bool, open);
        QFETCH(QString, edit);
        QFETCH(QString, closeBy);
        QFETCH(int, answer);
        QFETCH(QString, saveTo);
        QFETCH(bool, closes);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QString opened = Write(Opened(), "opened.zbrx");
        DialogScript dialogs;
        if (open)
            QVERIFY(form.OpenScriptFile(opened));
        Edit(form, edit, dialogs);
        const SetupSettings edited = form.ReadSettings();

        dialogs.AnswerQuestion(QMessageBox::StandardButton(answer));
        if (saveTo == "<cancel>")
            dialogs.CancelFile();
        else if (!saveTo.isEmpty())
            dialogs.ChooseFiles({dir_.filePath(saveTo)});
        QCOMPARE(CloseBy(form, closeBy), closes);
        QVERIFY(dialogs.AllAnswered());
        QVERIFY(!dialogs.messages.isEmpty());
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(dialogs.messages[0].title, ApplicationTitle());
        QCOMPARE(dialogs.messages[0].text, Question);
        QCOMPARE(dialogs.fileRuns.size(), saveTo.isEmpty() ? 0 : 1);
        // A failed save shows its error, and nothing else is asked.
        QCOMPARE(dialogs.messages.size(), saveTo.startsWith("missing") ? 2 : 1);
        QVERIFY(form.ReadSettings() == edited);
        QCOMPARE(ReadAll(opened), ReadAll(Write(Opened(), "again.zbrx")));
        if (saveTo.endsWith(".zbrx") && closes)
            QVERIFY(script::ReadSetupScript(dir_.filePath(saveTo).toStdString()).Settings == edited);
    }

    // Save chosen before a close, held up behind the progress dialog (here
    // by another save's lock): Escape there cancels the save and with it the
    // close; let through, the save closes the window.
    void slowSaveBeforeClose_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled by Escape") << true;
        QTest::newRow("let through") << false;
    }

    void slowSaveBeforeClose()
    {
        QFETCH(bool, cancel);
        const QString opened = Write(Opened(), "held.zbrx");
        const QByteArray former = ReadAll(opened);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        DialogScript dialogs;
        QVERIFY(form.OpenScriptFile(opened));
        Edit(form, "typed", dialogs);
        const SetupSettings edited = form.ReadSettings();

        const int held = ::open(opened.toLocal8Bit(), O_RDONLY);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        dialogs.AnswerQuestion(QMessageBox::Save);
        dialogs.ChooseFiles({opened});
        bool seen = false;
        QTimer::singleShot(0, &form, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()), 10000);
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            seen = true;
            if (cancel) {
                progress->activateWindow();
                QTRY_VERIFY(progress->isActiveWindow());
                QTest::keyClick(progress, Qt::Key_Escape);
                QTRY_COMPARE(progress->labelText(), QString("Cancelling ..."));
            }
            ::flock(held, LOCK_UN);
        });
        const bool closed = CloseBy(form, "Close");
        ::close(held);
        QVERIFY(seen);
        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(closed, !cancel);
        QVERIFY(form.ReadSettings() == edited);
        if (cancel) {
            QCOMPARE(ReadAll(opened), former);
            QCOMPARE(form.windowTitle(), StatedCaption + " - *held.zbrx");
        } else {
            QVERIFY(script::ReadSetupScript(opened.toStdString()).Settings == edited);
        }
    }

    // Ctrl+O and a dropped script ask before they replace edited settings:
    // Cancel keeps them and opens nothing, Don't Save opens, Save saves first.
    void questionBeforeOpen_data()
    {
        QTest::addColumn<QString>("openBy");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Ctrl+O, Cancel") << "Ctrl+O" << int(QMessageBox::Cancel) << false;
        QTest::newRow("Ctrl+O, Don't Save") << "Ctrl+O" << int(QMessageBox::Discard) << true;
        QTest::newRow("Ctrl+O, Save") << "Ctrl+O" << int(QMessageBox::Save) << true;
        QTest::newRow("drop, Cancel") << "drop" << int(QMessageBox::Cancel) << false;
        QTest::newRow("drop, Save") << "drop" << int(QMessageBox::Save) << true;
    }

    void questionBeforeOpen()
    {
        QFETCH(QString, openBy);
        QFETCH(int, answer);
        QFETCH(bool, opens);
        const QString first = Write(Opened(), "first.zbrx");
        SetupSettings other;
        other.ProductShortName = "Other";
        const QString next = Write(other, "next.zbrx");
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        DialogScript dialogs;
        QVERIFY(form.OpenScriptFile(first));
        Edit(form, "typed", dialogs);
        const SetupSettings edited = form.ReadSettings();

        dialogs.AnswerQuestion(QMessageBox::StandardButton(answer));
        const QString saved = dir_.filePath("edits.zbrx");
        if (answer == QMessageBox::Save)
            dialogs.ChooseFiles({saved});
        if (opens && openBy == "Ctrl+O")
            dialogs.ChooseFiles({next});
        if (openBy == "Ctrl+O")
            QTest::keyClick(form.Edit1, Qt::Key_O, Qt::ControlModifier);
        else
            Drop(form, next);
        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, Question);
        QVERIFY(form.ReadSettings() == (opens ? other : edited));
        QCOMPARE(form.windowTitle(), StatedCaption + (opens ? " - next.zbrx" : " - *first.zbrx"));
        if (answer == QMessageBox::Save)
            QVERIFY(script::ReadSetupScript(saved.toStdString()).Settings == edited);
    }

    // The caption is as stated until a script is opened or saved; then it
    // names the file last opened or saved, with "*" while the settings
    // differ from it.
    void captionNamesTheScriptAndMarksChanges()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        DialogScript dialogs;
        Edit(form, "typed", dialogs);
        QCoreApplication::processEvents();
        QCOMPARE(form.windowTitle(), StatedCaption);

        QVERIFY(form.OpenScriptFile(Write(Opened(), "a.zbrx")));
        QCOMPARE(form.windowTitle(), StatedCaption + " - a.zbrx");
        Edit(form, "typed", dialogs);
        QTRY_COMPARE(form.windowTitle(), StatedCaption + " - *a.zbrx");
        Edit(form, "typed", dialogs, true);
        QTRY_COMPARE(form.windowTitle(), StatedCaption + " - a.zbrx");
        Edit(form, "entry", dialogs);
        QTRY_COMPARE(form.windowTitle(), StatedCaption + " - *a.zbrx");

        // Saved under another name: that name, unmarked. A failed save
        // changes neither.
        dialogs.ChooseFiles({dir_.filePath("b.zbrx")});
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QCOMPARE(form.windowTitle(), StatedCaption + " - b.zbrx");
        Edit(form, "ticked", dialogs);
        QTRY_COMPARE(form.windowTitle(), StatedCaption + " - *b.zbrx");
        dialogs.ChooseFiles({dir_.filePath("missing/c.zbrx")});
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(form.windowTitle(), StatedCaption + " - *b.zbrx");
        QVERIFY(dialogs.AllAnswered());
    }

    // Entries changed in place, and entries moved by deleting and adding
    // them: the mark stays while any entry differs from the script's.
    void entriesComparedOneByOne()
    {
        SetupSettings s;
        s.ExecuteEntries = {"one.exe", "two.exe"};
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        DialogScript dialogs;
        QVERIFY(form.OpenScriptFile(Write(s, "two.zbrx")));
        const auto change = [&](int row, const QString& text) {
            ClickRow(form.ListBox3, row);
            dialogs.Type(text);
            form.Changecurrententry1Click();
        };
        const auto moveFirstToEnd = [&] {
            const QString first = form.ListBox3->item(0)->text();
            ClickRow(form.ListBox3, 0);
            form.Deleteselectedentry1Click();
            dialogs.Type(first);
            form.Addmanuallyentry1Click();
        };
        const auto marked = [&] {
            QCoreApplication::processEvents();
            return form.windowTitle().endsWith(" - *two.zbrx");
        };
        change(0, "one!.exe");
        QVERIFY(marked());
        change(1, "two!.exe");
        QVERIFY(marked());
        change(0, "one.exe");
        QVERIFY(marked());
        change(1, "two.exe");
        QVERIFY(!marked());
        moveFirstToEnd();  // two, one
        QVERIFY(marked());
        change(0, "one.exe");  // one, one
        QVERIFY(marked());
        change(1, "two.exe");
        QVERIFY(!marked());
        moveFirstToEnd();
        QVERIFY(marked());
        moveFirstToEnd();
        QVERIFY(!marked());
        QCOMPARE(form.windowTitle(), StatedCaption + " - two.zbrx");
        QVERIFY(dialogs.AllAnswered());
    }

    // Saving over the opened script drops the lines it holds that the
    // settings cannot: the user is told which, once, and may go back.
    void savingOverUnkeptLines()
    {
        QList<QByteArray> lines = ScriptLines(ReadFixture("default.zbrx"));
        lines.insert(lines.indexOf("Compact=") + 1, "Extra=1");
        lines[lines.indexOf("Sfx=")] = "Sfx=1";
        QByteArray bytes;
        for (const auto& line : lines)
            bytes += line + "\r\n";
        const QString path = dir_.filePath("unkept.zbrx");
        WriteAll(path, bytes);
        const QString elsewhere = dir_.filePath("elsewhere.zbrx");

        TForm1 form;
        DialogScript dialogs;
        QVERIFY(form.OpenScriptFile(path));
        QCOMPARE(dialogs.messages.size(), 1);  // the report of the lines
        const QString warning = "2 lines of unkept.zbrx cannot be kept: saving over it removes them from the file."
                                "\nLine 19: Sfx=1\nLine 22: Extra=1";

        // Cancel: nothing written.
        dialogs.ChooseFiles({path});
        dialogs.AnswerQuestion(QMessageBox::Cancel);
        form.Button4Click();
        QCOMPARE(dialogs.messages.size(), 2);
        QCOMPARE(dialogs.messages[1].text, warning);
        QCOMPARE(dialogs.messages[1].icon, QMessageBox::Warning);
        QCOMPARE(ReadAll(path), bytes);
        QCOMPARE(form.windowTitle(), StatedCaption + " - unkept.zbrx");

        // Another file: nothing to lose there.
        dialogs.ChooseFiles({elsewhere});
        form.Button4Click();
        QCOMPARE(dialogs.messages.size(), 2);
        QCOMPARE(ReadAll(elsewhere), ReadFixture("default.zbrx"));

        // Save: written without them; after that, nothing more to tell.
        dialogs.ChooseFiles({path});
        dialogs.AnswerQuestion(QMessageBox::Save);
        form.Button4Click();
        QCOMPARE(dialogs.messages.size(), 3);
        QCOMPARE(dialogs.messages[2].text, warning);
        QCOMPARE(ReadAll(path), ReadFixture("default.zbrx"));
        dialogs.ChooseFiles({path});
        form.Button4Click();
        QCOMPARE(dialogs.messages.size(), 3);
        QVERIFY(dialogs.AllAnswered());
    }

    // The real question box, by keys: its three buttons, Save the default,
    // Escape cancels; a click on "Don't Save" closes the window.
    void theRealQuestion()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClicks(form.Edit1, "typed");
        QStringList buttons;
        QString defaultButton;
        WhenModalDialogShows([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                for (QAbstractButton* button : box->buttons())
                    buttons << button->text();
                if (box->defaultButton())
                    defaultButton = box->defaultButton()->text();
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QVERIFY(!CloseBy(form, "Close"));
        buttons.sort();
        QCOMPARE(buttons, QStringList({"Cancel", "Don't Save", "Save"}));
        QCOMPARE(defaultButton, QString("Save"));
        QVERIFY(form.isVisible());

        WhenModalDialogShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QAbstractButton* discard = box ? box->button(QMessageBox::Discard) : nullptr;
            if (discard)
                QTest::mouseClick(discard, Qt::LeftButton);
            else
                modal->close();
        });
        QVERIFY(CloseBy(form, "title bar"));
    }
};

ZEBRIX_GUI_TEST_MAIN(TestUnsavedChanges)
#include "test_unsaved_changes.moc"
