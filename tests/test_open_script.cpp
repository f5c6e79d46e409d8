// Opening a saved script in the window: every setting shown, the page boxes
// without their dialog, the unkept lines reported, a failing open changing
// nothing, Ctrl+O through the real dialog, a dropped file and the command line.
#include <QCheckBox>
#include <QDropEvent>
#include <QWindow>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "app/start_script.h"
#include "gui_test_support.h"
#include "script/script_reader.h"
#include "script/script_writer.h"
#include "script/settings_table.h"
#include "test_support.h"
#include "tests/script_line_cases.h"
#include "ui/form1.h"
#include "ui/message_boxes.h"
#include "ui/missing_entry_marks.h"

using script::SetupSettings;

namespace {

// Settings unlike the start values in every member, in text this system
// shows as it is.
SetupSettings Changed(const QString& folder)
{
    SetupSettings s;
    s.ProductShortName = " Müller, 100% <Pro> ";
    s.ProductVersion = "2.5 beta,%s";
    s.InstallPath = "<Temp>\\%PRODUCTSHORTNAME%";
    s.ShortcutsFolder = "<Programs>\\Tools, Inc";
    s.ShortcutsGroup = "%%PRODUCTSHORTNAME%% é";
    s.HomePageUrl = "https://example.org/a,b?x=%41";
    s.AddUrl = false;
    s.DialogPages = {false, false, true, true, false, false, true, true};
    s.CreateProgramGroup = false;
    s.CreateDesktopShortcuts = true;
    s.CreateQuickLaunchShortcut = true;
    s.FileEntries = {(folder + "/bin/tool.exe").toStdString(), (folder + "/docs").toStdString(), "C:\\a,b\\c"};
    s.ShortcutEntries = {"<Desktop>\\tool.lnk,%INSTALLPATH%\\tool.exe", "", "[REGISTRY]"};
    s.ExecuteEntries = {"%INSTALLPATH%\\tool.exe", "cmd /c echo 100%"};
    s.AssociationEntries = {"txt,YourName.YourProgram.1,,Text,Text,\"%INSTALLPATH%\\tool.exe\" \"%1\",0"};
    s.LicenseFileName = (folder + "/docs/license.txt").toStdString();
    s.ReadmeFileName = (folder + "/docs/readme me.txt").toStdString();
    return s;
}

// The window moved away from its start values, with entries selected by
// clicks as a user selects them.
void Touch(TForm1& form)
{
    form.Edit1->setText("typed before");
    form.CheckBox9->setChecked(false);
    form.ListBox1->addItems({"one", "two", "three"});
    ClickRow(form.ListBox1, 0);
    ClickRow(form.ListBox1, 2, Qt::ControlModifier);
    ClickRow(form.ListBox2, 0);
}

struct WindowState {
    SetupSettings settings;
    QList<QList<int>> selections;
    QString caption;
    QString saveFileName;

    explicit WindowState(const TForm1& form)
        : settings(form.ReadSettings()),
          selections{SelectedRows(form.ListBox1), SelectedRows(form.ListBox2), SelectedRows(form.ListBox3),
                     SelectedRows(form.ListBox4)},
          caption(form.windowTitle()),
          saveFileName(form.JvSaveDialog20001->FileName)
    {
    }

    bool operator==(const WindowState& other) const
    {
        return settings == other.settings && selections == other.selections && caption == other.caption &&
               saveFileName == other.saveFileName;
    }
};

}  // namespace

class TestOpenScript : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Write(const SetupSettings& settings, const QString& name)
    {
        return WriteScriptIn(dir_.path(), settings, name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir(dir_.path()).mkpath("tree/bin"));
        QVERIFY(QDir(dir_.path()).mkpath("tree/docs"));
        WriteAll(dir_.filePath("tree/bin/tool.exe"), "x");
    }

    // Every control shows what was read; no dialog opens; the lists hold
    // the script's entries with nothing selected; Save script proposes the
    // file and writes it again byte for byte.
    void openShowsEverySetting()
    {
        const QString path = Write(Changed(dir_.filePath("tree")), "changed.zbrx");
        const QByteArray bytes = ReadAll(path);
        const auto read = script::ReadSetupScript(path.toStdString());
        QVERIFY(read.UnkeptLines.empty());

        TForm1 form;
        form.show();
        Touch(form);
        DialogScript dialogs;
        QVERIFY(form.OpenScriptFile(path));
        QVERIFY(form.ReadSettings() == read.Settings);
        QCOMPARE(LicenseFileName, QString::fromStdString(read.Settings.LicenseFileName));
        QVERIFY(form.CheckBox3->isChecked() && form.CheckBox4->isChecked());
        QVERIFY(dialogs.fileRuns.isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
        for (QListWidget* list : {form.ListBox1, form.ListBox2, form.ListBox3, form.ListBox4}) {
            QCOMPARE(SelectedRows(list), QList<int>());
            QCOMPARE(list->currentRow(), -1);
        }
        QCOMPARE(form.windowTitle(), StatedCaption + " - changed.zbrx");
        // The files list's entries are checked on disk like added ones.
        const MissingEntryMarks* marks = form.ListBox1->findChild<MissingEntryMarks*>();
        QVERIFY(marks && QTest::qWaitFor([marks] { return !marks->Checking(); }, 10000));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(MissingEntryMarks::IsMarked(form.ListBox1, row), row == 2);

        dialogs.ChooseFiles({path});
        form.Button4Click();
        QCOMPARE(dialogs.fileRuns.size(), 1);
        QCOMPARE(dialogs.fileRuns[0].dialog, QString("JvSaveDialog20001"));
        QCOMPARE(dialogs.fileRuns[0].fileName, QDir::toNativeSeparators(path));
        QCOMPARE(ReadAll(path), bytes);
        QVERIFY(dialogs.AllAnswered());

        // The caption names the newest file after the stated caption.
        QVERIFY(form.OpenScriptFile(Write(SetupSettings{}, "default.zbrx")));
        QCOMPARE(form.windowTitle(), StatedCaption + " - default.zbrx");
        QVERIFY(form.ReadSettings() == SetupSettings{});
    }

    // A page box is ticked exactly when the script names a file for a page
    // that is on; otherwise the user is told, and still no dialog opens.
    void pageBoxesWithoutTheirDialog_data()
    {
        QTest::addColumn<bool>("pageOn");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("notice");
        QTest::newRow("on with a file") << true << "/docs/license.txt" << true << "";
        QTest::newRow("off without a file") << false << "" << false << "";
        QTest::newRow("on without a file")
            << true << "" << false
            << "The LicenseAgreement page is on, but the script names no file for it: the box is left unticked.";
        QTest::newRow("off with a file")
            << false << "/docs/license.txt" << false
            << "The LicenseAgreement page is off, but the script names a file for it (/docs/license.txt): the box "
               "is left unticked and the name is not kept.";
    }

    void pageBoxesWithoutTheirDialog()
    {
        QFETCH(bool, pageOn);
        QFETCH(QString, name);
        QFETCH(bool, ticked);
        QFETCH(QString, notice);
        SetupSettings s;
        s.DialogPages.LicenseAgreement = pageOn;
        s.LicenseFileName = name.toStdString();
        const QString path = Write(s, "page.zbrx");

        TForm1 form;
        DialogScript dialogs;
        QVERIFY(form.OpenScriptFile(path));
        QCOMPARE(form.CheckBox3->isChecked(), ticked);
        QCOMPARE(LicenseFileName, ticked ? name : QString());
        QVERIFY(!form.CheckBox4->isChecked() && ReadmeFileName.isEmpty());
        QVERIFY(dialogs.fileRuns.isEmpty());
        QCOMPARE(dialogs.messages.size(), notice.isEmpty() ? 0 : 1);
        if (!notice.isEmpty()) {
            QCOMPARE(dialogs.messages[0].icon, QMessageBox::Information);
            QCOMPARE(dialogs.messages[0].title, QString("Open script"));
            QCOMPARE(dialogs.messages[0].text, notice);
        }
        // The boxes the script ticked answer clicks as usual: unticking forgets, ticking asks.
        dialogs.ChooseFiles({"/other.txt"});
        form.CheckBox3->setChecked(false);
        form.CheckBox3->setChecked(true);
        QCOMPARE(LicenseFileName, QString("/other.txt"));
        QVERIFY(dialogs.AllAnswered());
    }

    // One information box: the first 20 unkept lines with their numbers and
    // a count of the rest.
    void unkeptLinesInOneBox()
    {
        QList<QByteArray> lines = ScriptLines(ReadFixture("default.zbrx"));
        const auto compact = lines.indexOf("Compact=");
        for (int i = 25; i >= 1; --i)
            lines.insert(compact + 1, "Extra" + QByteArray::number(i) + "=1");
        lines[lines.indexOf("Sfx=")] = "Sfx=1";
        QByteArray bytes;
        for (const auto& line : lines)
            bytes += line + "\r\n";
        const QString path = dir_.filePath("edited.zbrx");
        WriteAll(path, bytes);

        TForm1 form;
        DialogScript dialogs;
        QVERIFY(form.OpenScriptFile(path));
        QVERIFY(form.ReadSettings() == SetupSettings{});
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Information);
        QString expected = "26 lines of edited.zbrx cannot be kept: saving the script will not write them.";
        expected += "\nLine 19: Sfx=1";
        for (int i = 1; i <= 19; ++i)
            expected += QString("\nLine %1: Extra%2=1").arg(21 + i).arg(i);
        expected += "\n... and 6 more.";
        QCOMPARE(dialogs.messages[0].text, expected);
    }

    // The real box: a text quoted from the script is cut after 200
    // characters, and the box wraps the rest within the screen.
    void longLinesInTheReport()
    {
        QList<QByteArray> lines = ScriptLines(ReadFixture("default.zbrx"));
        const QByteArray readme = "/docs/" + QByteArray(300, 'r');
        lines[lines.indexOf("ReadmePath=")] = "ReadmePath=" + readme;
        const QByteArray extra = "Extra=" + QByteArray(300, 'x');
        lines.insert(lines.indexOf("Compact=") + 1, extra);
        QByteArray bytes;
        for (const auto& line : lines)
            bytes += line + "\r\n";
        const QString path = dir_.filePath("long.zbrx");
        WriteAll(path, bytes);

        TForm1 form;
        form.show();
        QString text;
        QRect box;
        QRect screen;
        QRect label;  // where the text's label is, in the box
        bool wraps = false;
        WhenModalDialogShows([&](QWidget* modal) {
            if (auto* shown = qobject_cast<QMessageBox*>(modal)) {
                text = shown->text();
                box = shown->geometry();
                screen = shown->screen()->availableGeometry();
                const auto* shownLabel = shown->findChild<QLabel*>("qt_msgbox_label");
                wraps = shownLabel && shownLabel->wordWrap();
                if (shownLabel)
                    label = QRect(shownLabel->mapTo(shown, QPoint(0, 0)), shownLabel->size());
            }
            QTest::keyClick(modal, Qt::Key_Return);
        });
        QVERIFY(form.OpenScriptFile(path));
        const QString cut(QChar(0x2026));
        QCOMPARE(text, "The Readme page is off, but the script names a file for it (" + QString(readme.left(200)) + cut +
                           "): the box is left unticked and the name is not kept.\n\n"
                           "1 line of long.zbrx cannot be kept: saving the script will not write them.\n"
                           "Line 22: " + QString(extra.left(200)) + cut);
        QVERIFY(wraps);
        // The box keeps its size on the screen; lines wider than it would
        // run past its right edge.
        QVERIFY2(QRect(QPoint(0, 0), box.size()).contains(label),
                 qPrintable(QString("lines %1 wide in a box %2 wide").arg(label.width()).arg(box.width())));
        // (Qt's box takes the whole width of a screen up to 1024 pixels wide,
        // its frame, where there is one, past the edges.)
        QVERIFY2(box.width() <= screen.width() && screen.contains(box.center()),
                 qPrintable(QString("a box %1 wide at %2 on a screen %3 wide").arg(box.width()).arg(box.x()).arg(screen.width())));
    }

    // Bytes the window's character set cannot show (here: not UTF-8) are
    // named before the user can save them changed; plain ASCII never is.
    void textsTheWindowCannotShowAreNamed()
    {
        SetupSettings settings;
        settings.ProductShortName = "Caf\xE9";
        settings.FileEntries = {"C:\\plain\\ascii.txt", "C:\\caf\xE9\\menu.txt", "C:\\na\xC3\xAFve\\ok.txt"};
        const QString path = Write(settings, "latin1.zbrx");

        TForm1 form;
        DialogScript dialogs;
        QVERIFY(form.OpenScriptFile(path));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text,
                 QString("Some text of the script has characters this system cannot show; saving the script will "
                         "write it changed: PRODUCTSHORTNAME, Files or folder in the setup (1 of the entries)."));
        QCOMPARE(form.ListBox1->item(0)->text(), QString("C:\\plain\\ascii.txt"));
        QCOMPARE(form.ListBox1->item(2)->text(), QString::fromUtf8("C:\\na\xC3\xAFve\\ok.txt"));
    }

    // Saved where the files are, the script is opened from another folder
    // after the files are gone, and saved again: every [FILES] line keeps its
    // form, byte for byte. A missing entry kept as a file line says so; one
    // removed and added again by hand is judged on disk.
    void filesLinesKeepTheirForms()
    {
        const QString where = dir_.filePath("where");
        SetupSettings settings;
        settings.FileEntries = MakeFilesLineCases(where.toStdString());
        const QString path = dir_.filePath("forms.zbrx");
        const QString previousFolder = QDir::currentPath();
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
        QVERIFY(QDir::setCurrent(where));
        const QByteArray script = WithWindowsFilesLines(ReadAll(Write(settings, "forms.zbrx")));
        QCOMPARE(FileFormLinesIn(script), FileFormLines);
        WriteAll(path, script);
        QVERIFY(QDir(where).removeRecursively());
        QVERIFY(QDir(dir_.path()).mkpath("elsewhere"));
        QVERIFY(QDir::setCurrent(dir_.filePath("elsewhere")));

        TForm1 form;
        form.show();
        DialogScript dialogs;
        QVERIFY(form.OpenScriptFile(path));
        QVERIFY(dialogs.messages.isEmpty());
        const QString saved = dir_.filePath("saved.zbrx");
        dialogs.ChooseFiles({saved});
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QCOMPARE(ReadAll(saved), script);

        const auto* marks = form.ListBox1->findChild<MissingEntryMarks*>();
        const auto marked = [&] { return marks && QTest::qWaitFor([marks] { return !marks->Checking(); }, 10000); };
        QVERIFY(marked());
        QCOMPARE(form.ListBox1->item(0)->text(), QString("docs/a.txt"));
        QCOMPARE(ShownToolTip(form.ListBox1, 0), MissingEntryMarks::NotFoundKeptFileToolTip());
        const QList<QListWidgetItem*> gone = form.ListBox1->findItems("gone", Qt::MatchExactly);
        QCOMPARE(gone.size(), 1);
        QCOMPARE(ShownToolTip(form.ListBox1, form.ListBox1->row(gone[0])), MissingEntryMarks::NotFoundToolTip());

        ClickRow(form.ListBox1, 0);
        form.Clearselectedentrys1Click();
        dialogs.Type("docs/a.txt");
        form.Addentrymanually1Click();
        const int last = form.ListBox1->count() - 1;
        QCOMPARE(form.ListBox1->item(last)->text(), QString("docs/a.txt"));
        QVERIFY(marked());
        QCOMPARE(ShownToolTip(form.ListBox1, last), MissingEntryMarks::NotFoundToolTip());
        dialogs.ChooseFiles({saved});
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QCOMPARE(ReadAll(saved), QByteArray(script)
                                     .replace(",0,docs/a.txt,,,\r\n", "")
                                     .replace("\r\n\r\n[BUILD]", "\r\ndocs/a.txt,1,*.*,,%INSTALLPATH%\\a.txt\r\n\r\n[BUILD]"));
        QVERIFY(dialogs.AllAnswered());
    }

    // Kept forms go with their entries when entries around them are deleted
    // (in more ranges than are removed one by one: the entries move whole),
    // and entries read with one text in two forms each keep their own. The
    // folder lines name files of the current folder and the file lines
    // nothing: judged on disk, each would change form.
    void keptFormsFollowTheirEntries()
    {
        QVERIFY(QDir(dir_.path()).mkpath("here"));
        const QString previousFolder = QDir::currentPath();
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
        QVERIFY(QDir::setCurrent(dir_.filePath("here")));
        QByteArrayList files;
        for (int i = 0; i < 40; ++i) {
            const QByteArray n = QByteArray::number(i);
            WriteAll(dir_.filePath("here/folder" + n), "a file");
            files << (i % 3 ? "folder" + n + ",1,*.*,,%INSTALLPATH%\\folder" + n : "C:\\gone" + n + ",0,x.dat,,,");
        }
        WriteAll(dir_.filePath("here/docs"), "a file");
        files << "docs,1,*.*,,%INSTALLPATH%\\docs" << ",0,docs,,,";
        QByteArray script = ReadFixture("default.zbrx");
        script.replace("[FILES]\r\n", "[FILES]\r\n" + files.join("\r\n") + "\r\n");
        const QString path = Write(SetupSettings{}, "follow.zbrx");
        WriteAll(path, script);

        TForm1 form;
        form.show();
        DialogScript dialogs;
        QVERIFY(form.OpenScriptFile(path));
        QByteArrayList kept;
        for (int row = 0; row < 40; ++row) {
            if (row % 2 == 0)
                ClickRow(form.ListBox1, row, Qt::ControlModifier);
            else
                kept << files[row];
        }
        kept << files[40] << files[41];
        QCOMPARE(SelectedRows(form.ListBox1).size(), 20);
        form.Clearselectedentrys1Click();
        QCOMPARE(form.ListBox1->count(), 22);
        dialogs.ChooseFiles({path});
        form.Button4Click();
        QByteArray expected = ReadFixture("default.zbrx");
        expected.replace("[FILES]\r\n", "[FILES]\r\n" + kept.join("\r\n") + "\r\n");
        QCOMPARE(ReadAll(path), expected);
        QVERIFY(dialogs.AllAnswered());
    }

    // Every flag line with a value the writer does not write: the boxes show
    // 1 as ticked; nothing, blanks or 0 as unticked; anything else as at
    // start. The report names each line that saving changes, and no other.
    void flagLinesReadAsOnOrOff_data()
    {
        AddFlagValueRows();
    }

    void flagLinesReadAsOnOrOff()
    {
        QFETCH(QByteArray, value);
        const QByteArray script = ScriptWithFlagValues(value);
        const QString path = dir_.filePath("flags.zbrx");
        WriteAll(path, script);
        const SetupSettings expected = SettingsWithFlagValues(value);

        TForm1 form;
        DialogScript dialogs;
        QVERIFY(form.OpenScriptFile(path));
        const QString saved = dir_.filePath("flags saved.zbrx");
        dialogs.ChooseFiles({saved});
        form.Button4Click();
        const QString report = dialogs.messages.isEmpty() ? QString() : dialogs.messages[0].text;
        const QList<QByteArray> lines = ScriptLines(script);
        const QList<QByteArray> written = ScriptLines(ReadAll(saved));
        QCOMPARE(written.size(), lines.size());
        for (const script::SettingRow& row : script::ScriptRows()) {
            if (row.form != script::LineForm::Flag)
                continue;
            const auto* box = form.findChild<QCheckBox*>(QString::fromLatin1(row.control.data(), qsizetype(row.control.size())));
            QVERIFY2(box && box->isChecked() == FlagOf(row, expected), row.name.data());
            const qsizetype i = lines.indexOf(QByteArray(row.key.data(), qsizetype(row.key.size())) + value);
            QVERIFY(i >= 0);
            const QString named = QString("\nLine %1: ").arg(i + 1);
            if (lines[i] == written[i])
                QVERIFY2(!report.contains(named), qPrintable(report));
            else if (value == "yes")
                QVERIFY2(report.contains(named + lines[i] + "\n") || report.endsWith(named + lines[i]), qPrintable(report));
            else
                QVERIFY2(report.contains(named + "\"" + lines[i] + "\" will be saved as \"" + written[i] + "\""),
                         qPrintable(report));
        }
    }

    // A byte-order mark before the first line: the script opens, and the
    // mark is named among the lines that are not written back.
    void byteOrderMarkIsNamed()
    {
        const QString path = dir_.filePath("marked.zbrx");
        WriteAll(path, "\xEF\xBB\xBF" + ReadFixture("default.zbrx"));
        TForm1 form;
        DialogScript dialogs;
        QVERIFY(form.OpenScriptFile(path));
        QVERIFY(form.ReadSettings() == SetupSettings{});
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QString("1 line of marked.zbrx cannot be kept: saving the script will not "
                                                   "write them.\nLine 1: the UTF-8 byte-order mark at its start"));
        dialogs.ChooseFiles({path});
        dialogs.AnswerQuestion(QMessageBox::Save);  // saving over the mark
        form.Button4Click();
        QCOMPARE(ReadAll(path), ReadFixture("default.zbrx"));
        QVERIFY(dialogs.AllAnswered());
    }

    // A file that is missing or not a script: the standard error box, and
    // the window as it was, selection and caption included.
    // The box names the file it could not open.
    void failingOpenChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file at all; "<folder>": a folder
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << "File not found";
        QTest::newRow("a folder") << QByteArray("<folder>") << "This is a folder, not a setup script";
        QTest::newRow("not a script")
            << QByteArray("hello\r\n") << "Not a setup script: line 1: the file does not begin with [MACROSES].";
        QTest::newRow("binary") << QByteArray("[MACROSES]\r\n\0\1\2", 15)
                                << "Not a setup script: line 2: a NUL byte: this is a binary file";
        const QByteArray script = ReadFixture("default.zbrx");
        QTest::newRow("cut short") << script.left(script.indexOf("[DIALOGS]"))
                                   << "Not a setup script: line 41: the file ends without section [DIALOGS]";
    }

    void failingOpenChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = dir_.filePath(bytes.isEmpty() ? "absent.zbrx" : bytes == "<folder>" ? "folder.zbrx" : "bad.zbrx");
        if (bytes == "<folder>")
            QVERIFY(QDir(dir_.path()).mkpath("folder.zbrx"));
        else if (!bytes.isEmpty())
            WriteAll(path, bytes);

        TForm1 form;
        form.show();
        Touch(form);
        const WindowState before(form);
        DialogScript dialogs;
        QVERIFY(!form.OpenScriptFile(path));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(dialogs.messages[0].title, ApplicationTitle());
        QCOMPARE(dialogs.messages[0].text, WithFullStop(QDir::toNativeSeparators(path) + ": " + message));
        QVERIFY(WindowState(form) == before);
        QCOMPARE(LicenseFileName, QString());
    }

    // Ctrl+O through the real dialog: the path typed, Enter pressed. The
    // dialog offers the script filter and remembers the file for next time.
    void ctrlOThroughTheRealDialog()
    {
        const SetupSettings settings = Changed(dir_.filePath("tree"));
        const QString path = Write(settings, "keyboard.zbrx");
        const auto read = script::ReadSetupScript(path.toStdString());

        // With no file chosen yet, the dialog opens on the current folder.
        const QString previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QStringList filters;
        QString folder;
        bool typed = false;
        WhenModalDialogShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QLineEdit* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!name) {
                modal->close();
                return;
            }
            typed = true;
            filters = dialog->nameFilters();
            // The name, in the folder the dialog opens on. (A whole path
            // typed key by key, Qt's dialog completes to a name in the
            // folder it shows, which the user then sees and can correct.)
            folder = dialog->directory().path();
            QTest::keyClicks(name, "keyboard.zbrx");
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::keyClick(form.Edit1, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(typed);
        QCOMPARE(folder, dir_.path());
        QCOMPARE(filters, QStringList({"ZEBRIX *.zbrx (*.zbrx)", "All files (*)"}));
        QVERIFY(form.ReadSettings() == read.Settings);
        QCOMPARE(form.OpenScriptDialog1->FileName, QDir::toNativeSeparators(path));

        // Next time the dialog opens on that file; Escape changes nothing.
        const WindowState before(form);
        QString proposed;
        WhenModalDialogShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QLineEdit* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (name) {
                proposed = QDir(dialog->directory()).filePath(name->text());
                QTest::keyClick(name, Qt::Key_Escape);
            } else {
                modal->close();
            }
        });
        // The user is back in the window (offscreen, nothing gives the focus
        // back to it when a dialog closes).
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.Edit2, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(proposed, path);
        QVERIFY(WindowState(form) == before);
    }

    // One .zbrx file dropped outside the files list opens it; on the files
    // list it is an entry like any other file; several files, or another
    // kind of file, change nothing.
    void droppedScript_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("onFilesList");
        QTest::addColumn<bool>("opens");
        QTest::newRow("one script") << QStringList{"dropped.zbrx"} << false << true;
        QTest::newRow("upper-case extension") << QStringList{"DROPPED.ZBRX"} << false << true;
        QTest::newRow("on the files list") << QStringList{"dropped.zbrx"} << true << false;
        QTest::newRow("two scripts") << QStringList{"dropped.zbrx", "DROPPED.ZBRX"} << false << false;
        QTest::newRow("a text file") << QStringList{"dropped.txt"} << false << false;
    }

    void droppedScript()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, onFilesList);
        QFETCH(bool, opens);
        QList<QUrl> urls;
        for (const QString& file : files)
            urls << QUrl::fromLocalFile(Write(Changed(dir_.filePath("tree")), file));

        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const WindowState before(form);
        DialogScript dialogs;
        const QWidget* target = onFilesList ? static_cast<QWidget*>(form.ListBox1) : form.GroupBox2;
        const QPoint at = target->mapTo(&form, target->rect().center());
        // Through the window, as the system delivers a drag: to the widget
        // under the point that takes drops, or the nearest parent that does.
        // The files list takes a script like any other file, as an entry.
        SetupSettings listed = form.ReadSettings();
        listed.FileEntries.push_back(QDir::toNativeSeparators(urls[0].toLocalFile()).toStdString());
        QMimeData mime;
        mime.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.windowHandle(), &enter);
        QCOMPARE(enter.isAccepted(), opens || onFilesList);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.windowHandle(), &drop);
        QCOMPARE(drop.isAccepted(), opens || onFilesList);
        QCoreApplication::processEvents();
        QCOMPARE(form.windowTitle(), opens ? StatedCaption + " - " + files[0] : StatedCaption);
        if (opens)
            QVERIFY(form.ReadSettings() == script::ReadSetupScript(urls[0].toLocalFile().toStdString()).Settings);
        else if (onFilesList)
            QVERIFY(form.ReadSettings() == listed);
        else
            QVERIFY(WindowState(form) == before);
        QVERIFY(dialogs.messages.isEmpty());
    }

    // GUI_ZEBRIX PATH opens PATH once the event loop runs; with no argument
    // the window stays as it starts.
    void commandLine()
    {
        const QString path = Write(Changed(dir_.filePath("tree")), "argument.zbrx");
        {
            TForm1 form;
            DialogScript dialogs;
            const WindowState before(form);
            OpenScriptAtStart(form, QString());
            QCoreApplication::processEvents();
            QVERIFY(WindowState(form) == before);
            QVERIFY(form.ReadSettings() == SetupSettings{});
            QVERIFY(dialogs.messages.isEmpty() && dialogs.fileRuns.isEmpty());
        }
        TForm1 form;
        DialogScript dialogs;
        OpenScriptAtStart(form, path);
        QVERIFY(form.ReadSettings() == SetupSettings{});  // not before the loop runs
        QCoreApplication::processEvents();
        QVERIFY(form.ReadSettings() == script::ReadSetupScript(path.toStdString()).Settings);
        QCOMPARE(form.windowTitle(), StatedCaption + " - argument.zbrx");
    }
};

ZEBRIX_GUI_TEST_MAIN(TestOpenScript)
#include "test_open_script.moc"
