// F7 in the window: the setup's problems in one box, and the problem chosen
// there takes the focus to its setting or selects its entry; by the real box
// and keys too. Nothing else of the window changes, and Save script asks
// nothing more.
#include <QAccessible>
#include <QDialog>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test_support.h"
#include "test_support.h"
#include "script/script_writer.h"
#include "ui/form1.h"

namespace {

// Everything that F7 must leave as it was: the settings and the selections.
struct WindowState {
    explicit WindowState(const TForm1& form)
        : settings(form.ReadSettings()),
          selections{SelectedRows(form.ListBox1), SelectedRows(form.ListBox2), SelectedRows(form.ListBox3),
                     SelectedRows(form.ListBox4)}
    {
    }
    bool operator==(const WindowState&) const = default;

    script::SetupSettings settings;
    QList<QList<int>> selections;
};

// The control of the window that has the focus, or takes it when the window
// is active again.
QWidget* Focused(const TForm1& form)
{
    return form.focusWidget();
}

}  // namespace

class TestProblemsBox : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A window with a problem in a text, the install-path box, the licence
    // page, the files list and the shortcut list, shown and active, two
    // files-list entries selected by clicks.
    void Prepare(TForm1& form, DialogScript& dialogs)
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Edit2->setText("1.0 beta");
        form.ComboBox1->setEditText("<ProgramFiles>\\%PRODUCTNAME%");
        dialogs.ChooseFiles({dir_.filePath("gone.txt")});
        QTest::mouseClick(form.CheckBox3, Qt::LeftButton);
        QVERIFY(form.CheckBox3->isChecked());
        form.ListBox1->addItems({dir_.filePath("app.exe"), dir_.filePath("missing"), dir_.filePath("app.exe")});
        form.ListBox2->addItem("<Desktop>\\tool.lnk,%INSTALLPATH%\\tool.exe");
        ClickRow(form.ListBox1, 0);
        ClickRow(form.ListBox1, 2, Qt::ControlModifier);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        WriteAll(dir_.filePath("app.exe"), "x");
    }

    void chosenProblemTakesTheFocus_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<int>>("selected");  // the rows then selected in the control, a list

        QTest::newRow("version: its edit box") << 0 << "Edit2" << QList<int>{};
        QTest::newRow("install path: its box") << 1 << "ComboBox1" << QList<int>{};
        QTest::newRow("files-list entry: selected alone") << 2 << "ListBox1" << QList<int>{1};
        QTest::newRow("same entry again") << 3 << "ListBox1" << QList<int>{2};
        QTest::newRow("licence file: its page box") << 4 << "CheckBox3" << QList<int>{};
        QTest::newRow("shortcut entry") << 5 << "ListBox2" << QList<int>{1};
    }

    void chosenProblemTakesTheFocus()
    {
        QFETCH(int, row);
        QFETCH(QString, control);
        QFETCH(QList<int>, selected);
        DialogScript dialogs;
        TForm1 form;
        Prepare(form, dialogs);
        const script::SetupSettings settings = form.ReadSettings();
        form.Edit1->setFocus();

        dialogs.ChooseProblem(row);
        QTest::keyClick(form.Edit1, Qt::Key_F7);

        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(dialogs.problemsRuns.size(), 1);
        const ProblemsBoxRun& run = dialogs.problemsRuns.first();
        QCOMPARE(run.summary, "3 errors and 3 warnings. Choose one to go to its setting.");
        const QString folder = dir_.path();
        QCOMPARE(run.lines,
                 (QStringList{
                     "Warning: Version \"1.0 beta\" is not numbers separated by dots, such as 1.2.3",
                     "Warning: INSTALLPATH \"<ProgramFiles>\\%PRODUCTNAME%\": %PRODUCTNAME% is neither a macro of "
                     "the script nor a folder constant of the engine",
                     "Error: Files or folder in the setup, entry 2 \"" + folder +
                         "/missing\": Not found: this entry will be written as a folder line",
                     "Warning: Files or folder in the setup, entry 3 \"" + folder +
                         "/app.exe\": listed again, as entry 1 is",
                     "Error: the LicenseAgreement page is on, but the licence file \"" + folder +
                         "/gone.txt\" does not exist",
                     "Error: Shortcuts, entry 2 \"<Desktop>\\tool.lnk,%INSTALLPATH%\\tool.exe\": "
                     "%INSTALLPATH%\\tool.exe is not installed by any entry of Files or folder in the setup",
                 }));

        QWidget* expected = form.findChild<QWidget*>(control);
        QVERIFY(expected);
        QCOMPARE(Focused(form), expected);
        if (auto* list = qobject_cast<QListWidget*>(expected)) {
            QCOMPARE(SelectedRows(list), selected);
            QCOMPARE(list->currentRow(), selected.first());
        }
        if (auto* edit = qobject_cast<QLineEdit*>(expected))
            QCOMPARE(edit->selectedText(), edit->text());
        QVERIFY(form.ReadSettings() == settings);
    }

    // With nothing wrong the box says so; closing it changes nothing.
    void noProblemsSaysSo()
    {
        DialogScript dialogs;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ClickRow(form.ListBox2, 0);
        const WindowState before(form);
        dialogs.CloseProblems();
        QTest::keyClick(form.Edit1, Qt::Key_F7);
        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(dialogs.problemsRuns.size(), 1);
        QCOMPARE(dialogs.problemsRuns.first().summary, "No problems found.");
        QCOMPARE(dialogs.problemsRuns.first().lines, QStringList{});
        QVERIFY(WindowState(form) == before);
    }

    // The real box: the focus starts on the first problem; Down and Enter
    // choose the next; Escape leaves the window as it was.
    void theRealBoxByKeys()
    {
        TForm1 form;
        {
            DialogScript dialogs;
            Prepare(form, dialogs);
        }
        QString focusedAtStart;
        WhenModalDialogShows([&](QWidget* modal) {
            focusedAtStart = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!modal->isVisible());
        });
        QTest::keyClick(form.Edit1, Qt::Key_F7);
        QCOMPARE(focusedAtStart, "ProblemsList");
        QCOMPARE(Focused(form), form.ComboBox1);
        // Back in the window (offscreen, nothing activates it when a dialog
        // closes), the install path has the keyboard.
        form.activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), form.ComboBox1);

        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Edit4->setFocus();
        const WindowState before(form);
        bool shown = false;
        WhenModalDialogShows([&](QWidget* modal) {
            shown = modal->objectName() == "ProblemsBox";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QTest::keyClick(form.Edit4, Qt::Key_F7);
        QVERIFY(shown);
        QVERIFY(WindowState(form) == before);
        QCOMPARE(Focused(form), form.Edit4);
    }

    // In the real box a files-list entry's problem chosen by keys selects
    // that entry alone, where two were selected; every control of the box
    // that takes the focus has a name and a description for a screen reader.
    void theRealBoxSelectsAnEntryByKeys()
    {
        TForm1 form;
        {
            DialogScript dialogs;
            Prepare(form, dialogs);
        }
        QCOMPARE(SelectedRows(form.ListBox1), (QList<int>{0, 2}));
        QStringList unnamed;
        int focusable = 0;
        WhenModalDialogShows([&](QWidget* modal) {
            for (QWidget* w : modal->findChildren<QWidget*>()) {
                if (w->focusPolicy() == Qt::NoFocus || !w->isVisible())
                    continue;
                ++focusable;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
                if (!accessible || accessible->text(QAccessible::Name).isEmpty() ||
                    accessible->text(QAccessible::Description).isEmpty())
                    unnamed << w->objectName();
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::keyClick(form.Edit1, Qt::Key_F7);
        QCOMPARE(unnamed, QStringList{});
        QCOMPARE(focusable, 3);  // the list, Go to, Close
        QCOMPARE(Focused(form), form.ListBox1);
        QCOMPARE(SelectedRows(form.ListBox1), QList<int>{1});
        QCOMPARE(form.ListBox1->currentRow(), 1);
    }

    // In an opened script, an entry whose file is gone says it stays a file
    // line, as the mark's tooltip and a save keep it; an entry saved as a
    // folder line, and the same text added again by hand, will be written as
    // folder lines. The problem chosen selects the kept entry.
    void anOpenedScriptsKeptFileLineSaysSo()
    {
        const QString file = dir_.filePath("vanishing.dll");
        WriteAll(file, "x");
        script::SetupSettings settings;
        settings.FileEntries = {dir_.filePath("gone").toStdString(), file.toStdString()};
        const QString path = dir_.filePath("kept.zbrx");
        script::WriteSetupScript(path.toStdString(), settings);
        QVERIFY(ReadAll(path).contains(",0,vanishing.dll,,,\r\n"));
        QVERIFY(QFile::remove(file));

        DialogScript dialogs;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(form.OpenScriptFile(path));
        dialogs.Type(file);
        form.Addentrymanually1Click();
        QCOMPARE(form.ListBox1->count(), 3);
        form.Edit1->setFocus();
        dialogs.ChooseProblem(1);
        QTest::keyClick(form.Edit1, Qt::Key_F7);

        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(dialogs.problemsRuns.size(), 1);
        const QString entry = "Error: Files or folder in the setup, entry ";
        QCOMPARE(dialogs.problemsRuns.first().lines,
                 (QStringList{
                     entry + "1 \"" + dir_.filePath("gone") + "\": Not found: this entry will be written as a folder line",
                     entry + "2 \"" + file + "\": Not found here: kept as a file line from the script",
                     entry + "3 \"" + file + "\": Not found: this entry will be written as a folder line",
                 }));
        QCOMPARE(Focused(form), form.ListBox1);
        QCOMPARE(SelectedRows(form.ListBox1), QList<int>{1});
    }

    // Save script with problems in the setup asks for the file name only and
    // writes the script.
    void saveAsksNothingMore()
    {
        DialogScript dialogs;
        TForm1 form;
        Prepare(form, dialogs);
        const QString path = dir_.filePath("saved.zbrx");
        dialogs.ChooseFiles({path});
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(dialogs.fileRuns.size(), 2);  // the licence file, then the save
        QVERIFY(dialogs.problemsRuns.isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(QFile::exists(path));
    }
};

ZEBRIX_GUI_TEST_MAIN(TestProblemsBox)
#include "test_problems_box.moc"
