// The window without a mouse: the lists' menus by the Menu key and
// Shift+F10, and every setting, list command and dialog by keys alone.
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "gui_test_support.h"
#include "script/entry_forms.h"
#include "script/script_writer.h"
#include "test_support.h"
#include "ui/entry_list_box.h"
#include "ui/form1.h"

namespace {

// Where the keyboard's keys go: an open popup (a menu, a completion list),
// else the focused control. After a dialog has closed, the window takes the
// focus back once it is active again: a person waits for that too. Without
// a window manager (the offscreen platform) nothing makes the window active
// again: this does what the manager would.
QWidget* KeyTarget()
{
    if (!QApplication::activeWindow() && !QApplication::activeModalWidget())
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<TForm1*>(window) && window->isVisible())
                window->activateWindow();
    QWidget* target = nullptr;
    (void)QTest::qWaitFor([&target] {
        target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        return target != nullptr;
    });
    return target;
}

// Each step does nothing once the test has failed, so that the first fault
// is the one reported.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QTest::currentTestFailed())
        return;
    QWidget* target = KeyTarget();
    QVERIFY2(target, "nothing takes the keys");
    QTest::keyClick(target, key, modifiers);
}

void Type(const QString& text)
{
    if (QTest::currentTestFailed())
        return;
    QWidget* target = KeyTarget();
    QVERIFY2(target, "nothing takes the keys");
    QTest::keyClicks(target, text);
}

// The control that has the focus; the install-path box's field stands for
// the box.
QWidget* Focused()
{
    QWidget* w = QApplication::focusWidget();
    if (w && qobject_cast<QComboBox*>(w->parentWidget()))
        return w->parentWidget();
    return w;
}

// Counts what a mouse does anywhere in the program.
class MouseWatch : public QObject {
public:
    MouseWatch() { qApp->installEventFilter(this); }
    ~MouseWatch() override { qApp->removeEventFilter(this); }
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            ++events;
            break;
        case QEvent::ContextMenu:
            if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse)
                ++events;
            break;
        default:
            break;
        }
        return false;
    }
};

// Answers the real dialogs by keys, in the order they come: each answer runs
// once its dialog is up and has the focus. A dialog that comes when no answer
// is left is recorded and closed.
class KeyAnswers : public QObject {
public:
    KeyAnswers()
    {
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, &KeyAnswers::Poll);
        poll_.start();
    }

    void Then(const QString& what, std::function<void()> keys) { answers_.enqueue({what, std::move(keys)}); }

    // Types `text` over the focused field and ends with `key`; a completion
    // list that typing opened is closed first, as a person would.
    void ThenType(const QString& what, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        Then(what, [text, key] {
            Press(Qt::Key_A, Qt::ControlModifier);
            Type(text);
            if (QApplication::activePopupWidget())
                Press(Qt::Key_Escape);
            Press(key);
        });
    }

    // Empty when every answer was used and no dialog came unasked.
    QString Faults() const
    {
        QStringList faults = unexpected;
        for (const auto& answer : answers_)
            faults << "no dialog for: " + answer.first;
        return faults.join("; ");
    }

    QStringList unexpected;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == current_ || QApplication::activeWindow() != modal)
            return;
        current_ = modal;
        if (answers_.isEmpty()) {
            unexpected << modal->windowTitle();
            modal->close();
            return;
        }
        auto [what, keys] = answers_.dequeue();
        keys();
        if (modal && current_ && modal->isVisible()) {
            unexpected << what + " left its dialog open";
            modal->close();
        }
    }

    QTimer poll_;
    QQueue<QPair<QString, std::function<void()>>> answers_;
    QPointer<QWidget> current_;
};

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Opens the focused list's menu by Shift+F10 and chooses `item` by its
    // access letter.
    void Choose(QAction* item)
    {
        if (QTest::currentTestFailed())
            return;
        KeyTarget();
        auto* list = qobject_cast<EntryListBox*>(QApplication::focusWidget());
        QVERIFY2(list, "no list has the focus");
        Press(Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(list->PopupMenu()->isVisible());
        const QString text = item->text();
        const qsizetype letter = text.indexOf('&') + 1;
        QVERIFY2(letter > 0, qPrintable(text));
        Type(text.mid(letter, 1).toLower());
        QVERIFY(!list->PopupMenu()->isVisible());
    }

    void TabTo(QWidget* control)
    {
        if (QTest::currentTestFailed())
            return;
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), control);
    }

private slots:
    // The Menu key (which the platform turns into a keyboard context menu
    // event, at the pointer or the list) and Shift+F10 open the list's own
    // menu at the current entry, brought into view, or at the list's
    // top-left corner when there is none; the selection stays.
    void menuKeysOpenTheMenuAtTheCurrentEntry_data()
    {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("current");  // -1: none
        QTest::addColumn<bool>("menuKey");  // else Shift+F10
        for (bool menuKey : {false, true}) {
            const char* key = menuKey ? "Menu" : "Shift+F10";
            QTest::addRow("%s, empty files list", key) << "ListBox1" << 0 << -1 << menuKey;
            QTest::addRow("%s, files list, no current entry", key) << "ListBox1" << 3 << -1 << menuKey;
            QTest::addRow("%s, shortcuts, second entry", key) << "ListBox2" << 3 << 1 << menuKey;
            QTest::addRow("%s, execute list, entry out of view", key) << "ListBox3" << 40 << 30 << menuKey;
            QTest::addRow("%s, empty associations", key) << "ListBox4" << 0 << -1 << menuKey;
        }
    }

    void menuKeysOpenTheMenuAtTheCurrentEntry()
    {
        QFETCH(QString, listName);
        QFETCH(int, entries);
        QFETCH(int, current);
        QFETCH(bool, menuKey);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* list = form.findChild<EntryListBox*>(listName);
        list->clear();
        for (int i = 0; i < entries; ++i)
            list->addItem(QString("entry %1").arg(i));
        list->setFocus(Qt::TabFocusReason);
        if (current >= 0) {
            list->setCurrentRow(0);
            for (int i = 0; i < current; ++i)
                Press(Qt::Key_Down);
        } else {
            list->setCurrentItem(nullptr);
        }
        const QList<int> selected = SelectedRows(list);

        if (menuKey) {
            const QPoint at = list->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Keyboard, at, list->mapToGlobal(at));
            QApplication::sendEvent(list, &event);
        } else {
            Press(Qt::Key_F10, Qt::ShiftModifier);
        }
        QMenu* menu = list->PopupMenu();
        QVERIFY(menu->isVisible());
        for (QMenu* other : form.findChildren<QMenu*>())
            QCOMPARE(other->isVisible(), other == menu);

        QPoint anchor = list->viewport()->mapToGlobal(QPoint(0, 0));
        if (current >= 0) {
            const QRect entry = list->visualItemRect(list->item(current));
            QVERIFY2(list->viewport()->rect().contains(entry), "the current entry is out of view");
            anchor = list->viewport()->mapToGlobal(entry.bottomLeft() + QPoint(0, 1));
        }
        // Where the screen has no room below, the menu opens above the place.
        const QRect shown = menu->geometry();
        QVERIFY2(shown.topLeft() == anchor || shown.bottomLeft() + QPoint(0, 1) == anchor,
                 qPrintable(QString("menu at %1,%2 %3x%4; place %5,%6")
                                .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                                .arg(anchor.x()).arg(anchor.y())));
        Press(Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(SelectedRows(list), selected);
    }

    // One pass through the whole window by keys alone: every setting, every
    // command of every list menu, every button but Close, every kind of
    // dialog answered by typing, Enter and Escape; then Save script. Not one
    // mouse event. The saved script is the writer's for the settings typed.
    void everythingByKeysAlone()
    {
        QTemporaryDir tree;
        QDir root(tree.path());
        QVERIFY(root.mkpath("bin") && root.mkpath("docs") && root.mkpath("data"));
        for (const char* file : {"bin/tool.exe", "docs/readme.txt", "docs/license.txt"})
            WriteAll(root.filePath(file), "x");
        const QString tool = QDir::toNativeSeparators(root.filePath("bin/tool.exe"));
        const std::string toolPath = tool.toStdString();

        TForm1 form;
        MouseWatch mouse;
        KeyAnswers dialogs;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(Focused(), form.Edit1);
        script::SetupSettings expected;

        // The settings along the top.
        Press(Qt::Key_A, Qt::ControlModifier);
        Type("Key Tool");
        expected.ProductShortName = "Key Tool";
        TabTo(form.Edit2);
        Type("2.0");
        expected.ProductVersion = "2.0";
        TabTo(form.ComboBox1);
        Type(R"(C:\Tools\%PRODUCTSHORTNAME%)");
        expected.InstallPath = R"(C:\Tools\%PRODUCTSHORTNAME%)";
        TabTo(form.Edit3);
        Type(R"(<Programs>\Key Tools)");
        expected.ShortcutsFolder = R"(<Programs>\Key Tools)";
        TabTo(form.Edit4);
        Type("Key Group");
        expected.ShortcutsGroup = "Key Group";

        // The wizard pages; the licence and readme pages ask for their files.
        TabTo(form.CheckBox1);
        Press(Qt::Key_Space);
        expected.DialogPages.Language = false;
        TabTo(form.CheckBox2);
        TabTo(form.CheckBox3);
        dialogs.ThenType("licence file", root.filePath("docs/license.txt"));
        Press(Qt::Key_Space);
        expected.DialogPages.LicenseAgreement = true;
        expected.LicenseFileName = QDir::toNativeSeparators(root.filePath("docs/license.txt")).toStdString();
        TabTo(form.CheckBox4);
        dialogs.Then("readme cancelled", [] { Press(Qt::Key_Escape); });
        Press(Qt::Key_Space);
        QVERIFY(!form.CheckBox4->isChecked());
        dialogs.ThenType("readme file", root.filePath("docs/readme.txt"));
        Press(Qt::Key_Space);
        expected.DialogPages.Readme = true;
        expected.ReadmeFileName = QDir::toNativeSeparators(root.filePath("docs/readme.txt")).toStdString();
        TabTo(form.CheckBox5);
        TabTo(form.CheckBox6);
        TabTo(form.CheckBox7);
        Press(Qt::Key_Space);
        expected.DialogPages.ReadyToInstall = true;
        TabTo(form.CheckBox8);

        // The files list, its menu and its two buttons.
        TabTo(form.ListBox1);
        dialogs.ThenType("scratch entry", "scratch");
        Choose(form.Addentrymanually1);
        QCOMPARE(Items(form.ListBox1), QStringList({"scratch"}));
        Choose(form.Clearall1);
        QCOMPARE(form.ListBox1->count(), 0);
        dialogs.ThenType("typed entry", R"(C:\Data\*.txt)");
        Choose(form.Addentrymanually1);
        dialogs.ThenType("entry to delete", "to be deleted");
        Choose(form.Addentrymanually1);
        Press(Qt::Key_End);
        Choose(form.Clearselectedentrys1);
        QCOMPARE(Items(form.ListBox1), QStringList({R"(C:\Data\*.txt)"}));
        TabTo(form.Button1);
        dialogs.ThenType("folder", root.filePath("data"));
        Press(Qt::Key_Space);
        TabTo(form.Button2);
        dialogs.ThenType("files", root.filePath("bin/tool.exe"));
        Press(Qt::Key_Space);
        expected.FileEntries = {R"(C:\Data\*.txt)", QDir::toNativeSeparators(root.filePath("data")).toStdString(),
                                toolPath};
        QCOMPARE(Items(form.ListBox1), QStringList({R"(C:\Data\*.txt)", QDir::toNativeSeparators(root.filePath("data")),
                                                    tool}));

        // The shortcuts list: every command of its menu.
        TabTo(form.ListBox2);
        Choose(form.Deleteallentry1);
        QCOMPARE(form.ListBox2->count(), 0);
        dialogs.ThenType("desktop program", tool);
        Choose(form.Addtodesktop1);
        dialogs.ThenType("start menu program", tool);
        Choose(form.Addtostartmenu1);
        dialogs.ThenType("quick launch program", tool);
        Choose(form.AddtoQuicklaunch1);
        dialogs.ThenType("send-to program", tool);
        dialogs.ThenType("send-to name", "My Tool");
        Choose(form.AddtoSentTo1);
        Choose(form.Adduninstalltostartmenu1);
        dialogs.ThenType("typed shortcut", "x,y");
        Choose(form.Addmanuallyyentry1);
        Press(Qt::Key_Home);
        Press(Qt::Key_Space);  // the list's first entry is current, not yet selected
        dialogs.Then("change cancelled by Tab", [] {
            // A text typed, then Cancel reached by Tab past OK, and pressed:
            // the entry keeps its text.
            Press(Qt::Key_A, Qt::ControlModifier);
            Type("not taken");
            auto onCancel = [] {
                auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
                return button && button->text().remove('&') == "Cancel";
            };
            for (int i = 0; i < 4 && !onCancel(); ++i)
                Press(Qt::Key_Tab);
            Press(Qt::Key_Space);
        });
        Choose(form.Changecurrententry2);
        QCOMPARE(form.ListBox2->item(0)->text().toStdString(), script::DesktopShortcutEntry(toolPath));
        dialogs.ThenType("changed shortcut", R"(<Desktop>\Key.lnk,%INSTALLPATH%\key.exe)");
        Choose(form.Changecurrententry2);
        Press(Qt::Key_End);
        Choose(form.Deleteallentry2);
        expected.ShortcutEntries = {R"(<Desktop>\Key.lnk,%INSTALLPATH%\key.exe)",
                                    script::StartMenuShortcutEntry(toolPath),
                                    script::QuickLaunchShortcutEntry(toolPath),
                                    script::SendToShortcutEntry(toolPath, "My Tool"),
                                    std::string(script::UninstallShortcutEntry)};

        // Past Close and Save script to the execute list.
        TabTo(form.Button3);
        TabTo(form.Button4);
        TabTo(form.ListBox3);
        dialogs.ThenType("execute program", tool);
        Choose(form.Addentry1);
        dialogs.ThenType("typed command", "cmd /c echo 100%");
        Choose(form.Addmanuallyentry1);
        Press(Qt::Key_Home);
        Press(Qt::Key_Space);
        dialogs.ThenType("changed command", "open,%INSTALLPATH%");
        Choose(form.Changecurrententry1);
        Press(Qt::Key_Down);
        Choose(form.Deleteselectedentry1);
        expected.ExecuteEntries = {"open,%INSTALLPATH%", "cmd /c echo 100%"};

        // The associations list.
        TabTo(form.ListBox4);
        dialogs.ThenType("association program", tool);
        dialogs.ThenType("extension", "txt");
        dialogs.ThenType("description", "Text document");
        Choose(form.Add1);
        dialogs.ThenType("second program", tool);
        dialogs.ThenType("second extension", "zip");
        dialogs.ThenType("second description", "Archive");
        Choose(form.Add1);
        Press(Qt::Key_Home);
        Press(Qt::Key_Space);
        dialogs.ThenType("changed association", "log,Log,,Log,Log,notepad,0");
        Choose(form.Changethecurrententry1);
        Press(Qt::Key_End);
        Choose(form.remove1);
        expected.AssociationEntries = {"log,Log,,Log,Log,notepad,0"};

        // The rest of the sequence: the address, the folder options, About.
        TabTo(form.Edit5);
        Type("https://key.example");
        expected.HomePageUrl = "https://key.example";
        TabTo(form.CheckBox9);
        Press(Qt::Key_Space);
        expected.CreateProgramGroup = false;
        TabTo(form.CheckBox10);
        Press(Qt::Key_Space);
        expected.CreateDesktopShortcuts = true;
        TabTo(form.CheckBox11);
        TabTo(form.Button5);
        dialogs.Then("about box", [] { Press(Qt::Key_Return); });
        Press(Qt::Key_Space);
        TabTo(form.CheckBox12);
        Press(Qt::Key_Space);
        expected.AddUrl = false;

        // Back to Save script, and save.
        for (int i = 0; i < 8; ++i)
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), form.Button4);
        const QString saved = dir_.filePath("keys.zbrx");
        dialogs.ThenType("save", saved);
        Press(Qt::Key_Space);

        if (QTest::currentTestFailed())
            return;
        QCOMPARE(dialogs.Faults(), QString());
        QCOMPARE(mouse.events, 0);
        const QString reference = dir_.filePath("reference.zbrx");
        script::WriteSetupScript(reference.toStdString(), expected);
        QCOMPARE(ReadAll(saved), ReadAll(reference));
    }
};

ZEBRIX_GUI_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
