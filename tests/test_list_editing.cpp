// The list commands, the files list, the entry builders, the licence and
// readme boxes, and the input box.
#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <new>

#include "gui_test_support.h"
#include "test_support.h"
#include "ui/entry_list_box.h"
#include "ui/form1.h"
#include "ui/input_box.h"
#include "ui/message_boxes.h"

namespace {

// The form's open dialog is expected to hold exactly this text before and after each entry builder
// runs. It is a run of label and pattern pairs split by bars, here two pairs, and the tests
// compare it whole, so a changed filter in the form must be changed here too.
const QString TextFilter = "Text file *.txt|*.txt|All files *.*|*.*";

// Copies the texts in row order. The result is a snapshot, so a test can take it before a command
// runs and compare the list with it afterwards.
QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Looks a menu action up by its object name, which lets the data tables name commands as plain
// text. The name must exist in the form: findChild gives null for an unknown one, and callers use
// the result unchecked.
QAction* Item(TForm1& form, const QString& name)
{
    return form.findChild<QAction*>(name);
}

// The same lookup by object name for the lists, with the same demand that the name exists in the
// form.
QListWidget* List(TForm1& form, const QString& name)
{
    return form.findChild<QListWidget*>(name);
}

// Right-clicks entry `row` (or the empty list) and clicks `item` in the menu
// that opens.
void ChooseFromMenu(EntryListBox* list, int row, QAction* item)
{
    // Row 0 of an empty list passes here as "not below count", so the click then goes to a point
    // near the top left corner of the viewport, where there is no item to measure.
    const QPoint at = row < list->count() ? list->visualItemRect(list->item(row)).center() : QPoint(4, 4);
    // A press sent by QTest goes straight to the widget and does not bring a context menu event
    // with it, as a real right click would. So the press, which lets the list react to the button,
    // and the menu event are sent one after the other, at the same point.
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    QMenu* menu = list->PopupMenu();
    // A failed QVERIFY leaves only this helper, not the test that called it. A caller that must
    // not go on after a failure has to ask QTest::currentTestFailed itself.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The click uses the item's rectangle in the menu's own coordinates, so the item must belong
    // to this list's menu. Going through the menu also proves that the command can be reached
    // there, which trigger() would not.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

// What one interaction with the input box does: type, cancel, or nothing.
enum class Answer { Type, Cancel };

// What a real file dialog showed when it opened.
struct Shown {
    QStringList filters;  // the pairs offered, as shown
    QString filter;       // the pair shown chosen
    QString folder;
    QString fileName;     // the name proposed, in its folder
    QString answer;       // what confirming at once would hand over
};

// Reads the state of an open dialog without changing it, so it can be called before typing starts.
// The combo box is found by the object name that Qt's own file dialog widget gives it; without
// one, both filter fields stay empty.
Shown Look(QFileDialog* dialog)
{
    Shown shown;
    if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo")) {
        for (int i = 0; i < types->count(); ++i)
            shown.filters << types->itemText(i);
        shown.filter = types->currentText();
    }
    shown.folder = dialog->directory().absolutePath();
    shown.fileName = ShownFileName(*dialog);
    // value(0) gives an empty string when nothing is selected, where indexing an empty list would
    // not be allowed.
    shown.answer = dialog->selectedFiles().value(0);
    return shown;
}

// Runs `action` on the next real file dialog once it is up; anything else
// that comes up is closed.
template <typename Action>
void RunRealFileDialog(Action action)
{
    // Must be called before the command that opens the dialog, because that command does not
    // return until the dialog is closed. The action is copied into the callback, which runs after
    // this function has returned; whatever the action itself holds by reference must live until
    // the dialog is gone.
    WhenModalDialogShows([action](QWidget* modal) {
        // The cast gives null for any other kind of window. That window is closed too, since the
        // command under test would otherwise wait for it without end.
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Keys go where the focus is: wait until the dialog has it.
        if (dialog && QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
            action(dialog);
        else
            modal->close();
    });
}

// Looks at the next real file dialog, into `shown`, and leaves it by Escape.
void LookAtRealFileDialog(Shown& shown)
{
    // The caller's variable is filled only once the dialog has opened, so it must outlive the
    // command that opens it and be read after that command returns. The command itself sees a
    // cancelled dialog.
    RunRealFileDialog([&shown](QFileDialog* dialog) {
        shown = Look(dialog);
        QTest::keyClick(FileNameField(*dialog), Qt::Key_Escape);
    });
}

// Types `text` over the dialog's file name field and ends with `key`. A
// completion list that typing opened is closed first, as a person would.
void TypeFileName(QFileDialog* dialog, const QString& text, Qt::Key key)
{
    QLineEdit* name = FileNameField(*dialog);
    name->setFocus();
    // The field may already hold a proposed name. With all of it selected, the first typed
    // character replaces it instead of being added to it.
    name->selectAll();
    QTest::keyClicks(name, text);
    if (QCompleter* completer = name->completer(); completer && completer->popup()->isVisible())
        QTest::keyClick(completer->popup(), Qt::Key_Escape);
    QTest::keyClick(name, key);
}

}  // namespace

// Each test builds its own form, arranges the answers to its dialogs first and then runs a
// command, because a modal dialog holds the command up until it is answered. Answers come either
// from a DialogScript or from keystrokes sent to a real dialog. Qt Test calls a slot ending in
// _data first and then runs its partner once per row. The temporary folder is shared by all tests
// of the class, so files written there stay until the object is destroyed.
class TestListEditing : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Saves through the form's own save command and returns the raw bytes, so line ends can be
    // checked as well. It queues a file answer itself: earlier file answers must be used up by
    // then, and checks that no file dialog ran belong before the call. Each call names the same
    // file, so the result shows the form as it is now.
    QByteArray SaveScript(TForm1& form, DialogScript& dialogs)
    {
        const QString path = dir_.filePath("saved.zbrx");
        dialogs.ChooseFiles({path});
        form.Button4Click();
        return ReadAll(path);
    }

private slots:
    // ---- the input box, driven by keystrokes ----

    void inputBoxByKeyboard_data()
    {
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QString>("keys");  // typed over the selected default
        QTest::addColumn<int>("finish");    // Qt::Key_Return, Qt::Key_Escape, or 0 for the frame's close
        QTest::addColumn<QString>("result");
        // The same typing ends in two results: with Return the field's text comes back, with
        // Escape the default "old" does, although the field holds "new entry" by then. Closing by
        // the frame counts as Escape.
        QTest::newRow("typed, OK") << "old" << "new entry" << int(Qt::Key_Return) << "new entry";
        QTest::newRow("typed, Escape") << "old" << "new entry" << int(Qt::Key_Escape) << "old";
        QTest::newRow("closed by the frame") << "old" << "new" << 0 << "old";
        // The "\b" is turned into a press of Backspace, which removes the selected default in one
        // go. OK on the empty field then gives an empty string, not the default.
        QTest::newRow("emptied, OK") << "old" << "\b" << int(Qt::Key_Return) << "";
        // The limit of 255 characters holds for typing only: of 300 typed characters the first 255
        // stay, while a default of 300 comes back in full.
        QTest::newRow("typing stops at 255") << "" << QString(300, 'a') << int(Qt::Key_Return) << QString(255, 'a');
        QTest::newRow("long default kept whole") << QString(300, 'd') << "" << int(Qt::Key_Return) << QString(300, 'd');
    }

    void inputBoxByKeyboard()
    {
        QFETCH(QString, defaultText);
        QFETCH(QString, keys);
        QFETCH(int, finish);
        QString title, prompt, shown, selected;
        bool okIsDefault = false;
        // The callback only collects what it sees, and the comparisons follow after InputBox has
        // returned. A failing QCOMPARE in here would leave the callback alone, with the box still
        // open and InputBox still waiting.
        WhenModalDialogShows([&](QWidget* box) {
            title = box->windowTitle();
            prompt = box->findChild<QLabel*>()->text();
            auto* field = box->findChild<QLineEdit*>("InputBoxField");
            okIsDefault = box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isDefault();
            shown = field->text();
            selected = field->selectedText();
            // Keys go in one at a time, so the limit acts as it does for a person. toLatin1 means
            // that the table may only use Latin-1 characters.
            for (QChar c : keys)
                c == '\b' ? QTest::keyClick(field, Qt::Key_Backspace) : QTest::keyClick(field, c.toLatin1());
            if (finish)
                QTest::keyClick(field, Qt::Key(finish));
            else
                box->close();
        });
        // Returns only after the callback above has ended the box, so all the variables it fills
        // are set from here on.
        const QString result = InputBox("Caption", "The prompt", defaultText);
        QCOMPARE(title, QString("Caption"));
        QCOMPARE(prompt, QString("The prompt"));
        QCOMPARE(shown, defaultText);
        QCOMPARE(selected, defaultText);
        QVERIFY(okIsDefault);
        QTEST(result, "result");
    }

    // A default longer than the limit can be shortened but not grown.
    void inputBoxLongDefaultTakesNoMoreTyping()
    {
        WhenModalDialogShows([](QWidget* box) {
            auto* field = box->findChild<QLineEdit*>("InputBoxField");
            // The box opens with the default selected, and a key would replace all of it. Moving
            // to the end without marking drops that selection first.
            field->end(false);
            QTest::keyClick(field, Qt::Key_X);
            QTest::keyClick(field, Qt::Key_Backspace);
            // After the Backspace 299 characters are left, which is still above 255, so the Y is
            // refused just as the X was at 300. That is why 299 times "d" is expected, with
            // neither letter in it.
            QTest::keyClick(field, Qt::Key_Y);
            QTest::keyClick(field, Qt::Key_Return);
        });
        QCOMPARE(InputBox("c", "p", QString(300, 'd')), QString(299, 'd'));
    }

    // ---- the generic list commands, through their menu items ----

    void addByHand_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("appended");
        // The item names differ slightly in spelling from list to list and must match the form's
        // object names exactly.
        const QList<QPair<QString, QString>> commands = {{"Addentrymanually1", "ListBox1"},
                                                         {"Addmanuallyyentry1", "ListBox2"},
                                                         {"Addmanuallyentry1", "ListBox3"}};
        for (const auto& [item, list] : commands) {
            const QByteArray row = item.toLatin1();
            // The text holds a comma, a percent sign, markup and a backslash, and has to reach the
            // list unchanged.
            QTest::newRow(row + " typed") << item << list << int(Answer::Type) << "a, 100% <b>\\c" << true;
            // Blanks are not trimmed: three of them make an entry. Only an empty text adds
            // nothing, which is also what cancelling comes to, since the box's default here is
            // empty.
            QTest::newRow(row + " blanks") << item << list << int(Answer::Type) << "   " << true;
            QTest::newRow(row + " long") << item << list << int(Answer::Type) << QString(400, 'L') << true;
            QTest::newRow(row + " empty") << item << list << int(Answer::Type) << "" << false;
            QTest::newRow(row + " cancelled") << item << list << int(Answer::Cancel) << "" << false;
        }
    }

    void addByHand()
    {
        QFETCH(QString, item);
        QFETCH(QString, list);
        QFETCH(int, answer);
        QFETCH(QString, typed);
        QFETCH(bool, appended);
        TForm1 form;
        QListWidget* box = List(form, list);
        box->addItem("first");
        box->addItem("second");
        // Selecting the first entry shows that a new one goes to the end of the list and not next
        // to the selection.
        box->item(0)->setSelected(true);
        // Taken from the list and not written out, because a form can start with entries of its
        // own, as ListBox2 does with its uninstall entry.
        QStringList expected = Items(box);
        if (appended)
            expected << typed.left(255);  // typing stops there

        DialogScript dialogs;
        // The answer has to be queued before the command is triggered: trigger() runs the command
        // at once and comes back only when its input box has been answered.
        answer == int(Answer::Type) ? dialogs.Type(typed) : dialogs.CancelInput();
        Item(form, item)->trigger();
        QVERIFY(dialogs.AllAnswered());
        // One inner list per box shown, with caption, prompt and default. Comparing the whole list
        // also proves that the box came up exactly once.
        QCOMPARE(dialogs.inputRuns, QList<QStringList>({{"manually entry", "Your entry", ""}}));
        QCOMPARE(Items(box), expected);
    }

    void changeSelected_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        const QList<QPair<QString, QString>> commands = {{"Changecurrententry2", "ListBox2"},
                                                         {"Changecurrententry1", "ListBox3"},
                                                         {"Changethecurrententry1", "ListBox4"}};
        for (const auto& [item, list] : commands) {
            const QByteArray row = item.toLatin1();
            QTest::newRow(row + " typed") << item << list << int(Answer::Type) << "changed %s" << "changed %s";
            QTest::newRow(row + " cancelled") << item << list << int(Answer::Cancel) << "" << "middle";
            // Changing differs from adding here: an emptied text is taken over, and the entry
            // stays in its row as an empty one.
            QTest::newRow(row + " emptied") << item << list << int(Answer::Type) << "" << "";
        }
    }

    void changeSelected()
    {
        QFETCH(QString, item);
        QFETCH(QString, list);
        QFETCH(int, answer);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        TForm1 form;
        QListWidget* box = List(form, list);
        // Takes away whatever entries the form starts with, so that row 1 is sure to be "middle".
        box->clear();
        box->addItems({"top", "middle", "bottom"});
        box->setCurrentRow(1);

        DialogScript dialogs;
        answer == int(Answer::Type) ? dialogs.Type(typed) : dialogs.CancelInput();
        Item(form, item)->trigger();
        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(dialogs.inputRuns, QList<QStringList>({{"Change entry", "Change the entry", "middle"}}));
        QCOMPARE(Items(box), QStringList({"top", result, "bottom"}));
        // The changed row must stay both selected and current, so that the command can be used on
        // it again at once.
        QCOMPARE(SelectedRows(box), QList<int>{1});
        QCOMPARE(box->currentRow(), 1);

        // Nothing selected: no box, no change.
        box->clearSelection();
        // clearSelection leaves the current row at 1, so this fails if the command goes by the
        // current row instead of the selection.
        Item(form, item)->trigger();
        QCOMPARE(dialogs.inputRuns.size(), 1);
        QVERIFY(dialogs.unexpected.isEmpty());
    }

    void changeOffersALongEntryWhole()
    {
        TForm1 form;
        const QString entry(600, 'e');
        form.ListBox3->addItem(entry);
        // Row 1 is the added entry because the form starts with one entry in this list. Without
        // that entry, item(1) below would be null.
        form.ListBox3->setCurrentRow(1);
        DialogScript dialogs;
        dialogs.CancelInput();
        form.Changecurrententry1->trigger();
        // The entry's 600 characters are well over the typing limit of 255. They must be offered
        // uncut, or pressing OK without any change would shorten the entry.
        QCOMPARE(dialogs.inputRuns.first().last(), entry);
        QCOMPARE(form.ListBox3->item(1)->text(), entry);
    }

    // Delete selected, with entries picked by mouse clicks (Ctrl+click adds
    // one in the files list, Shift+click takes every row up to it) and the
    // command chosen from the list's own menu: exactly the picked entries go,
    // nothing is selected afterwards, and a second delete removes nothing.
    void deleteSelected_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<int>>("clicks");  // rows clicked in turn
        QTest::addColumn<Qt::KeyboardModifiers>("held");  // held from the second click on
        QTest::addColumn<QStringList>("kept");
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        // These lists take a single selection, so each row of the table has one click. The number
        // of entries is worked out in the test: three kept and one picked make the four from e0 to
        // e3.
        const QList<QPair<QString, QString>> singles = {
            {"ListBox2", "Deleteallentry2"}, {"ListBox3", "Deleteselectedentry1"}, {"ListBox4", "remove1"}};
        for (const auto& [list, item] : singles) {
            const QByteArray row = list.toLatin1() + ' ';
            QTest::newRow(row + "first") << list << item << QList<int>{0} << ctrl << QStringList{"e1", "e2", "e3"};
            QTest::newRow(row + "middle") << list << item << QList<int>{1} << ctrl << QStringList{"e0", "e2", "e3"};
            QTest::newRow(row + "last") << list << item << QList<int>{3} << ctrl << QStringList{"e0", "e1", "e2"};
        }
        const QString files = "Clearselectedentrys1";  // six entries, e0 to e5
        QTest::newRow("ListBox1 first") << "ListBox1" << files << QList<int>{0} << ctrl
                                        << QStringList{"e1", "e2", "e3", "e4", "e5"};
        QTest::newRow("ListBox1 middle") << "ListBox1" << files << QList<int>{2} << ctrl
                                         << QStringList{"e0", "e1", "e3", "e4", "e5"};
        QTest::newRow("ListBox1 last") << "ListBox1" << files << QList<int>{5} << ctrl
                                       << QStringList{"e0", "e1", "e2", "e3", "e4"};
        QTest::newRow("ListBox1 1, 3 and 4") << "ListBox1" << files << QList<int>{1, 3, 4} << ctrl
                                             << QStringList{"e0", "e2", "e5"};
        // The lower row is clicked first, so the order of the clicks runs against the order of the
        // rows. The result must not depend on it.
        QTest::newRow("ListBox1 last and first") << "ListBox1" << files << QList<int>{5, 0} << ctrl
                                                 << QStringList{"e1", "e2", "e3", "e4"};
        QTest::newRow("ListBox1 every other") << "ListBox1" << files << QList<int>{4, 0, 2} << ctrl
                                              << QStringList{"e1", "e3", "e5"};
        QTest::newRow("ListBox1 all") << "ListBox1" << files << QList<int>{0, 1, 2, 3, 4, 5} << ctrl
                                      << QStringList{};
        // Twenty separate ranges, more than are removed range by range: the
        // kept entries are moved into place, still in their order.
        QList<int> everyOther;
        QStringList odd;
        // Rows 0, 2 and so on up to 38 are picked, 20 in all, and e1, e3 up to e39 are kept. No
        // two picked rows touch, so each is a range of its own.
        for (int row = 0; row < 40; row += 2) {
            everyOther << row;
            odd << QString("e%1").arg(row + 1);
        }
        QTest::newRow("ListBox1 every other of 40") << "ListBox1" << files << everyOther << ctrl << odd;
        // Long blocks of 300 entries: taken off the top as they are; below
        // the top, too long to remove row by row.
        const auto entries = [](int first, int end) {
            QStringList texts;
            for (int i = first; i < end; ++i)
                texts << QString("e%1").arg(i);
            return texts;
        };
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        QTest::newRow("ListBox1 first half of 300") << "ListBox1" << files << QList<int>{0, 149} << shift
                                                    << entries(150, 300);
        QTest::newRow("ListBox1 last half of 300") << "ListBox1" << files << QList<int>{150, 299} << shift
                                                   << entries(0, 150);
        // The block is drawn upwards, from row 199 to row 100. That picks 100 entries and keeps e0
        // to e99 and e200 to e299.
        QTest::newRow("ListBox1 a third of 300 in the middle")
            << "ListBox1" << files << QList<int>{199, 100} << shift << entries(0, 100) + entries(200, 300);
        // The clicks are read in pairs: 50 to 149 is one block of 100 rows, 200 to 279 another of
        // 80. Of the 300 entries 120 are kept, in three pieces of 50, 50 and 20.
        QTest::newRow("ListBox1 two blocks of 300") << "ListBox1" << files << QList<int>{50, 149, 200, 279}
                                                    << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
                                                    << entries(0, 50) + entries(150, 200) + entries(280, 300);
    }

    void deleteSelected()
    {
        QFETCH(QString, list);
        QFETCH(QString, item);
        QFETCH(QList<int>, clicks);
        QFETCH(Qt::KeyboardModifiers, held);
        QFETCH(QStringList, kept);
        TForm1 form;
        form.show();
        // The test works with mouse clicks and a popup menu, so the window has to be up and active
        // before the first of them.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* box = form.findChild<EntryListBox*>(list);
        box->clear();
        // The rows picked: each clicked one, or with Shift the rows from the
        // click before to this one.
        QList<int> picked;
        for (int i = 0; i < clicks.size(); ++i) {
            // Only every second click, the one with an odd index, closes a block, and its start is
            // the click before it. min and max let a block run in either direction.
            if (i % 2 == 1 && held.testFlag(Qt::ShiftModifier)) {
                for (int row = std::min(clicks[i - 1], clicks[i]); row <= std::max(clicks[i - 1], clicks[i]); ++row)
                    if (!picked.contains(row))
                        picked << row;
            } else if (!picked.contains(clicks[i])) {
                picked << clicks[i];
            }
        }
        // The clicks can come in any order, while SelectedRows is compared as a list in ascending
        // order.
        std::sort(picked.begin(), picked.end());
        // The table gives only what is kept and what is clicked, and the list is filled to the sum
        // of both. With the two blocks of 300, that is 120 kept and 180 picked.
        const int entries = int(kept.size() + picked.size());
        for (int i = 0; i < entries; ++i)
            box->addItem(QString("e%1").arg(i));
        for (int i = 0; i < clicks.size(); ++i) {
            // With Ctrl and Shift both, every other click starts a new block.
            const bool startsBlock = held == (Qt::ControlModifier | Qt::ShiftModifier) && i % 2 == 0;
            // The first click carries no modifier and so starts a fresh selection. In the case
            // with two blocks, clicks 0 and 2 set a start, the latter with Ctrl so that the first
            // block stays selected, and clicks 1 and 3 extend to their row.
            ClickRow(box, clicks[i], i == 0 ? Qt::NoModifier : startsBlock ? Qt::ControlModifier : held);
        }
        // Checked before the delete, so that a selection gone wrong is not mistaken for a delete
        // gone wrong.
        QCOMPARE(SelectedRows(box), picked);

        // The right click lands on a row that is already selected and must leave the other picked
        // rows selected, or fewer entries than expected would go.
        ChooseFromMenu(box, clicks.last(), Item(form, item));
        QCOMPARE(Items(box), kept);
        QCOMPARE(SelectedRows(box), QList<int>{});
        QCOMPARE(box->currentRow(), -1);
        // This time the right click falls on a row that is not selected, or on an empty list where
        // all entries went. It must not select that row, as the command would then delete it.
        ChooseFromMenu(box, 0, Item(form, item));
        QCOMPARE(Items(box), kept);
        QCOMPARE(SelectedRows(box), QList<int>{});
    }

    void clearRemovesEveryEntry()
    {
        TForm1 form;
        form.ListBox1->addItems({"a", "b"});
        form.Clearall1->trigger();
        QCOMPARE(form.ListBox1->count(), 0);
        // Clearing one list leaves the others alone: ListBox2 still has the single entry that the
        // form starts with.
        QCOMPARE(form.ListBox2->count(), 1);
        form.Deleteallentry1->trigger();  // the default uninstall entry goes too
        QCOMPARE(form.ListBox2->count(), 0);
    }

    // ---- files and folders ----

    void addFilesAndFolders()
    {
        TForm1 form;
        DialogScript dialogs;
        form.ListBox1->addItem("/present/entry");
        form.ListBox1->item(0)->setSelected(true);
        // The same path twice in one choice is meant: the files list keeps duplicates, and both
        // show up in the expected entries.
        dialogs.ChooseFiles({"/x/a.txt", "/x/b.bin", "/x/a.txt"});
        dialogs.CancelFile();
        dialogs.ChooseFiles({"/y/only.dll"});
        dialogs.ChooseFolder("/srv/data");
        dialogs.CancelFolder();
        dialogs.ChooseFolder("/");
        form.Button2->click();
        form.Button2->click();
        form.Button2->click();
        form.Button1->click();
        form.Button1->click();
        form.Button1->click();
        QVERIFY(dialogs.AllAnswered());
        // The entries follow the order of the runs, after the one that was there before. The two
        // cancelled runs leave no trace in the list.
        QCOMPARE(Items(form.ListBox1),
                 QStringList({"/present/entry", "/x/a.txt", "/x/b.bin", "/x/a.txt", "/y/only.dll", "/srv/data", "/"}));
        QCOMPARE(dialogs.fileRuns[0].dialog, QString("OpenDialog1"));
        QCOMPARE(dialogs.fileRuns[0].title, QString("Choose file(s) for the setup"));
        // The run in between was cancelled, so this also shows that cancelling does not touch the
        // remembered name.
        QCOMPARE(dialogs.fileRuns[2].fileName, QString("/x/a.txt"));  // the first chosen file of the last run
        // Holds the folder each run opened with: none at first, then the one chosen in the first
        // run. The third run shows it again because the second was cancelled.
        QCOMPARE(dialogs.folderRuns, QStringList({"", "/srv/data", "/srv/data"}));
    }

    // ---- the entry builders ----

    void entryBuilders_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QList<QStringList>>("prompts");  // caption, prompt, default of each input box
        QTest::addColumn<QStringList>("answers");         // typed text, or "<cancel>"
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("entry");

        const QList<QStringList> noPrompt;
        // The third text is the default of the input box, and it is also the name used when the
        // box is cancelled.
        const QList<QStringList> sendTo = {{"Name for the shortcut", "Insert the name", "name of your description"}};
        // Two boxes in this order, the extension first and the description second. The texts are
        // compared letter for letter with those the form shows.
        const QList<QStringList> association = {{"ASSOCIATIONS", "sample", ".zip"},
                                                {"ASSOCIATIONS descrition", "sample", "My program"}};
        const QString tool = R"(C:\Build\tool.exe)";
        // A shortcut entry is the link, a comma and the target. The link takes the file name
        // without its extension plus ".lnk", the target keeps the full name, and the folder
        // C:\Build appears in neither.
        QTest::newRow("desktop") << "Addtodesktop1" << tool << noPrompt << QStringList{} << "ListBox2"
                                 << R"(<Desktop>\tool.lnk,%INSTALLPATH%\tool.exe)";
        // The only dot is in the folder name. It must not be taken for the start of an extension,
        // so "runme" stays whole on both sides.
        QTest::newRow("desktop, no extension") << "Addtodesktop1" << R"(C:\My.Tools\runme)" << noPrompt << QStringList{}
                                               << "ListBox2" << R"(<Desktop>\runme.lnk,%INSTALLPATH%\runme)";
        QTest::newRow("desktop, percent") << "Addtodesktop1" << R"(C:\x\100%.exe)" << noPrompt << QStringList{}
                                          << "ListBox2" << R"(<Desktop>\100%.lnk,%INSTALLPATH%\100%.exe)";
        // A comma in the name is neither quoted nor replaced, although a comma also parts the link
        // from the target.
        QTest::newRow("start menu, comma") << "Addtostartmenu1" << R"(C:\x\a,b.exe)" << noPrompt << QStringList{}
                                           << "ListBox2" << R"(%SHORTCUTSFOLDER%\a,b.lnk,%INSTALLPATH%\a,b.exe)";
        // Only the last extension is dropped: "tool.new.exe" gives "tool.new" for the link.
        QTest::newRow("quick launch, two dots") << "AddtoQuicklaunch1" << R"(D:\a\tool.new.exe)" << noPrompt
                                                << QStringList{} << "ListBox2"
                                                << R"(<QuickLaunch>\tool.new.lnk,%INSTALLPATH%\tool.new.exe)";
        // A forward slash has to part folders as well as a backslash does, or the whole path would
        // end up in the link's name.
        QTest::newRow("quick launch, POSIX path") << "AddtoQuicklaunch1" << "/usr/local/bin/tool.exe" << noPrompt
                                                  << QStringList{} << "ListBox2"
                                                  << R"(<QuickLaunch>\tool.lnk,%INSTALLPATH%\tool.exe)";
        // Cancelling the name box does not cancel the command: the entry is added all the same,
        // under the default name.
        QTest::newRow("send to, cancelled") << "AddtoSentTo1" << tool << sendTo << QStringList{"<cancel>"} << "ListBox2"
                                            << R"(<SentTo>\name of your description.lnk,%INSTALLPATH%\tool.exe)";
        QTest::newRow("send to, typed") << "AddtoSentTo1" << tool << sendTo << QStringList{"My Tool"} << "ListBox2"
                                        << R"(<SentTo>\My Tool.lnk,%INSTALLPATH%\tool.exe)";
        // ".lnk" is added to whatever was typed, without a look at its end, so a typed "x.lnk"
        // gets it twice. An emptied name leaves ".lnk" alone.
        QTest::newRow("send to, .lnk typed") << "AddtoSentTo1" << tool << sendTo << QStringList{"x.lnk"} << "ListBox2"
                                             << R"(<SentTo>\x.lnk.lnk,%INSTALLPATH%\tool.exe)";
        QTest::newRow("send to, emptied") << "AddtoSentTo1" << tool << sendTo << QStringList{""} << "ListBox2"
                                          << R"(<SentTo>\.lnk,%INSTALLPATH%\tool.exe)";
        QTest::newRow("execute") << "Addentry1" << tool << noPrompt << QStringList{} << "ListBox3"
                                 << R"(%INSTALLPATH%\tool.exe)";
        QTest::newRow("execute, percent") << "Addentry1" << R"(C:\x\100%.exe)" << noPrompt << QStringList{} << "ListBox3"
                                          << R"(%INSTALLPATH%\100%.exe)";
        // Cancelling both boxes still adds an entry, built from the defaults. The extension comes
        // first, the description stands in two fields next to each other, and the program is
        // quoted and followed by a quoted "%1", which has to come through as plain text.
        QTest::newRow("association, cancelled") << "Add1" << tool << association << QStringList{"<cancel>", "<cancel>"}
                                                << "ListBox4"
                                                << R"(.zip,YourName.YourProgram.1,,My program,My program,"%INSTALLPATH%\tool.exe" "%1",0)";
        // The extension goes in as typed: "txt" gets no dot, while the default ".zip" brings its
        // own.
        QTest::newRow("association, typed") << "Add1" << tool << association << QStringList{"txt", "Text document"}
                                            << "ListBox4"
                                            << R"(txt,YourName.YourProgram.1,,Text document,Text document,"%INSTALLPATH%\tool.exe" "%1",0)";
        // Empty answers leave empty fields, but the commas between them stay, so the later fields
        // keep their places.
        QTest::newRow("association, emptied") << "Add1" << tool << association << QStringList{"", ""} << "ListBox4"
                                              << R"(,YourName.YourProgram.1,,,,"%INSTALLPATH%\tool.exe" "%1",0)";
        // Typed text is not escaped. "%s" must not act as a format, and the comma in the
        // description goes into the entry as it is.
        QTest::newRow("association, comma and percent") << "Add1" << tool << association << QStringList{"%s", "a,b 5%"}
                                                        << "ListBox4"
                                                        << R"(%s,YourName.YourProgram.1,,a,b 5%,a,b 5%,"%INSTALLPATH%\tool.exe" "%1",0)";
    }

    // Each builder appends one entry at the end, whatever is selected, with
    // the program filter in place only while it runs.
    void entryBuilders()
    {
        QFETCH(QString, item);
        QFETCH(QString, program);
        QFETCH(QList<QStringList>, prompts);
        QFETCH(QStringList, answers);
        QFETCH(QString, list);
        TForm1 form;
        QListWidget* box = List(form, list);
        box->addItem("existing");
        box->setCurrentRow(0);
        const QStringList before = Items(box);

        DialogScript dialogs;
        // The program is asked for first and the input boxes come after it, so the answers are
        // arranged in that order.
        dialogs.ChooseFiles({program});
        for (const QString& answer : answers)
            answer == "<cancel>" ? dialogs.CancelInput() : dialogs.Type(answer);
        Item(form, item)->trigger();
        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(dialogs.fileRuns.size(), 1);
        QCOMPARE(dialogs.fileRuns[0].dialog, QString("JvOpenDialog20001"));
        // The filter as it was during the run. The check of the dialog's Filter further down shows
        // that the text filter was put back once the command ended.
        QCOMPARE(dialogs.fileRuns[0].filter, QString("Exe *.exe|*.exe|All files *.*|*.*"));
        QCOMPARE(dialogs.inputRuns, prompts);
        QCOMPARE(form.JvOpenDialog20001->Filter, TextFilter);
        QTEST(Items(box).last(), "entry");
        QCOMPARE(Items(box).mid(0, before.size()), before);
        QCOMPARE(box->count(), before.size() + 1);

        // Cancelled: nothing added, nothing asked, the filter back.
        dialogs.CancelFile();
        // With no program chosen the builder must stop before its input boxes. No answer is queued
        // for them, and the count of boxes shown must stay as it was.
        Item(form, item)->trigger();
        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(box->count(), before.size() + 1);
        QCOMPARE(dialogs.inputRuns.size(), prompts.size());
        QCOMPARE(form.JvOpenDialog20001->Filter, TextFilter);
    }

    void uninstallEntryNeedsNoDialog()
    {
        TForm1 form;
        DialogScript dialogs;
        form.Adduninstalltostartmenu1->trigger();
        // The form starts with this entry and the command adds it a second time without looking
        // for one that is already there, hence two equal entries.
        QCOMPARE(Items(form.ListBox2), QStringList(2, R"(%SHORTCUTSFOLDER%\Uninstall.lnk,%INSTALLPATH%\uninstall.exe)"));
        // Has to come before SaveScript, which goes through a file dialog of its own.
        QVERIFY(dialogs.fileRuns.isEmpty() && dialogs.inputRuns.isEmpty());
        // In the saved script each entry has its own line under the section's heading, lines end
        // in CR and LF, and an empty line closes the section. Both equal entries are written.
        QVERIFY(SaveScript(form, dialogs).contains(
            "[SHORTCUTS]\r\n%SHORTCUTSFOLDER%\\Uninstall.lnk,%INSTALLPATH%\\uninstall.exe\r\n"
            "%SHORTCUTSFOLDER%\\Uninstall.lnk,%INSTALLPATH%\\uninstall.exe\r\n\r\n"));
    }

    // The builders and the licence and readme boxes share one open dialog: its
    // filter is always the text filter again for the boxes, and the file name
    // last chosen by anyone is proposed next time.
    void theSharedOpenDialog()
    {
        TForm1 form;
        DialogScript dialogs;
        const QString license = dir_.filePath("license.txt");
        const QString tool = dir_.filePath("tool");
        // The 2 picks the second pair of filters. Pairs are counted from 1, as the filterIndex
        // checks below show.
        dialogs.ChooseFiles({license}, 2);                   // licence, with "All files"
        dialogs.ChooseFiles({tool});                         // desktop shortcut
        dialogs.CancelFile();                                // execute entry, cancelled
        dialogs.ChooseFiles({dir_.filePath("readme.txt")});  // readme
        form.CheckBox3->setChecked(true);
        form.Addtodesktop1->trigger();
        form.Addentry1->trigger();
        form.CheckBox4->setChecked(true);
        QVERIFY(dialogs.AllAnswered());

        const auto& runs = dialogs.fileRuns;
        QCOMPARE(runs.size(), 4);
        QCOMPARE(runs[0].filter, TextFilter);
        // Each pair is turned into Qt's form, the label with the pattern in brackets. The pattern
        // "*.*" becomes "*", because in Qt "*.*" would leave out names without a dot, such as
        // "tool" here.
        QCOMPARE(runs[0].nameFilters, QStringList({"Text file *.txt (*.txt)", "All files *.* (*)"}));
        QCOMPARE(runs[0].filterIndex, 1);
        QCOMPARE(runs[1].filter, QString("Exe *.exe|*.exe|All files *.*|*.*"));
        // The name and the pair come from the licence run, although another command now runs the
        // dialog with another filter. The second pair there is "All files" in both filters.
        QCOMPARE(runs[1].fileName, license);
        QCOMPARE(runs[1].filterIndex, 2);
        QCOMPARE(runs[2].fileName, tool);
        QCOMPARE(runs[2].filterIndex, 2);  // the pair of the last confirmed run
        QCOMPARE(runs[3].filter, TextFilter);
        QCOMPARE(runs[3].filterIndex, 2);
        // The run before was cancelled after proposing the same name, so the readme box still
        // finds what the shortcut builder left.
        QCOMPARE(runs[3].fileName, tool);
    }

    // ---- licence and readme ----

    void licenceAndReadmeBoxes()
    {
        TForm1 form;
        form.show();
        DialogScript dialogs;
        // A click near the left edge hits the tick box itself. The middle of the widget could lie
        // beyond a short label, where a click does nothing.
        auto click = [](QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); };

        // Tick, cancel: unticked, no name, the dialog shown once.
        dialogs.CancelFile();
        click(form.CheckBox3);
        QVERIFY(!form.CheckBox3->isChecked());
        QVERIFY(LicenseFileName.isEmpty());
        // Unticking the box after a cancel changes its state once more. The count of one shows
        // that this change did not bring the dialog up again.
        QCOMPARE(dialogs.fileRuns.size(), 1);
        QByteArray script = SaveScript(form, dialogs);
        QVERIFY(script.contains("\r\nLicensePath=\r\n") && script.contains("\r\nLicenseAgreement=0\r\n"));

        // Tick, choose: the same file for both pages.
        dialogs.ChooseFiles({"/docs/both.txt"});
        dialogs.ChooseFiles({"/docs/both.txt"});
        click(form.CheckBox3);
        click(form.CheckBox4);
        QVERIFY(form.CheckBox3->isChecked() && form.CheckBox4->isChecked());
        QCOMPARE(LicenseFileName, QString("/docs/both.txt"));
        QCOMPARE(ReadmeFileName, QString("/docs/both.txt"));
        script = SaveScript(form, dialogs);
        // The order of the lines is part of the check: the readme's path comes before the
        // licence's, while the two switches below stand the other way round.
        QVERIFY(script.contains("\r\nReadmePath=/docs/both.txt\r\nLicensePath=/docs/both.txt\r\n"));
        QVERIFY(script.contains("\r\nLicenseAgreement=1\r\nReadme=1\r\n"));

        // Untick: the name is forgotten, no dialog; ticking again asks afresh.
        const int runs = dialogs.fileRuns.size();
        click(form.CheckBox4);
        QVERIFY(!form.CheckBox4->isChecked() && ReadmeFileName.isEmpty());
        // Compared before the next SaveScript, which runs a file dialog itself and would upset the
        // count.
        QCOMPARE(dialogs.fileRuns.size(), runs);
        script = SaveScript(form, dialogs);
        QVERIFY(script.contains("\r\nReadmePath=\r\nLicensePath=/docs/both.txt\r\n"));
        QVERIFY(script.contains("\r\nLicenseAgreement=1\r\nReadme=0\r\n"));
        dialogs.ChooseFiles({"/docs/other.md"});
        QTest::keyClick(form.CheckBox4, Qt::Key_Space);  // the space bar works as a click
        QVERIFY(form.CheckBox4->isChecked());
        QCOMPARE(ReadmeFileName, QString("/docs/other.md"));
        QVERIFY(dialogs.AllAnswered());
    }

    // The real open dialog, driven by keystrokes: a typed name (of a file
    // that need not exist) with Enter; Escape cancels and unticks.
    void realOpenDialogByKeyboard()
    {
        TForm1 form;
        form.show();
        // Presetting the name makes the dialog open in the temporary folder, so the bare name
        // typed below ends up as a full path in that folder.
        form.JvOpenDialog20001->FileName = QDir::toNativeSeparators(dir_.filePath("proposed.txt"));
        // Text and key are captured by value, because the callback runs after this lambda has
        // returned.
        auto answerWith = [](const QString& text, Qt::Key key) {
            WhenModalDialogShows([text, key](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QLineEdit* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
                // Without a name field there is nothing to type into. The dialog is closed so that
                // the command comes back and the test fails by its checks instead of hanging.
                if (!name) {
                    modal->close();
                    return;
                }
                name->selectAll();
                QTest::keyClicks(name, text.toLocal8Bit().constData());
                QTest::keyClick(name, key);

            });
        };
        // Arranged before the box is ticked, since setChecked does not return until the dialog has
        // closed.
        answerWith("not yet written.txt", Qt::Key_Return);
        form.CheckBox3->setChecked(true);
        QVERIFY(form.CheckBox3->isChecked());
        QCOMPARE(LicenseFileName, QDir::toNativeSeparators(dir_.filePath("not yet written.txt")));

        answerWith("ignored", Qt::Key_Escape);
        form.CheckBox4->setChecked(true);
        QVERIFY(!form.CheckBox4->isChecked());
        QVERIFY(ReadmeFileName.isEmpty());
    }

    // The real dialogs again, by keystrokes, run after run: a confirmed run's
    // pair of filters and file name are what the next run opens with,
    // whichever command runs it, and the folder dialog reopens on its folder.
    void realDialogsRememberTheLastChoice()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QString notes = dir_.filePath("notes.md");

        // The licence box: the second pair, "All files *.*", and a typed name.
        RunRealFileDialog([&](QFileDialog* dialog) {
            // With the focus on the combo box, Down moves from the first pair to the second
            // without opening its list.
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);
            TypeFileName(dialog, notes, Qt::Key_Return);
        });
        form.CheckBox3->setChecked(true);
        QVERIFY(form.CheckBox3->isChecked());
        QCOMPARE(LicenseFileName, QDir::toNativeSeparators(notes));

        // The readme box opens the same dialog: that pair and that name.
        Shown readme;
        LookAtRealFileDialog(readme);
        form.CheckBox4->setChecked(true);
        QVERIFY(!form.CheckBox4->isChecked());
        // The dialog shows the bare labels, without the bracketed patterns that nameFilters holds.
        QCOMPARE(readme.filters, QStringList({"Text file *.txt", "All files *.*"}));
        QCOMPARE(readme.filter, QString("All files *.*"));
        QCOMPARE(readme.fileName, QDir::toNativeSeparators(notes));

        // A shortcut builder puts the program filter in place, its first pair
        // chosen by keyboard; afterwards the readme box shows the text filter
        // again, with the program proposed.
        const QString tool = dir_.filePath("tool.exe");
        Shown builder;
        RunRealFileDialog([&](QFileDialog* dialog) {
            // Looked at before any key is pressed, so it shows what the dialog opened with and not
            // what this run makes of it.
            builder = Look(dialog);
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Up);
            TypeFileName(dialog, tool, Qt::Key_Return);
        });
        form.Addtodesktop1->trigger();
        QCOMPARE(builder.filters, QStringList({"Exe *.exe", "All files *.*"}));
        // Only the number of the pair is carried over: the second pair of the text filter becomes
        // the second of the program filter. Up then moves to the first.
        QCOMPARE(builder.filter, QString("All files *.*"));
        QCOMPARE(Items(form.ListBox2).last(), QString(R"(<Desktop>\tool.lnk,%INSTALLPATH%\tool.exe)"));
        LookAtRealFileDialog(readme);
        form.CheckBox4->setChecked(true);
        QCOMPARE(readme.filters, QStringList({"Text file *.txt", "All files *.*"}));
        // The builder confirmed its first pair, so the text filter opens on its own first pair
        // now. The look at the dialog in between was left by Escape and changed nothing.
        QCOMPARE(readme.filter, QString("Text file *.txt"));
        QCOMPARE(readme.fileName, QDir::toNativeSeparators(tool));

        // The folder dialog: a folder typed in, then reopened on it.
        QVERIFY(QDir(dir_.path()).mkpath("picked/inner"));
        const QString folder = dir_.filePath("picked/inner");
        RunRealFileDialog([&](QFileDialog* dialog) { TypeFileName(dialog, folder, Qt::Key_Return); });
        form.Button1->click();
        QCOMPARE(Items(form.ListBox1).last(), QDir::toNativeSeparators(folder));
        Shown browse;
        LookAtRealFileDialog(browse);
        form.Button1->click();
        // The dialog opens on the parent folder with the chosen folder as the proposed name, so
        // that confirming at once gives the same folder again instead of one inside it.
        QCOMPARE(browse.folder, QDir::cleanPath(dir_.filePath("picked")));
        QCOMPARE(browse.fileName, QDir::toNativeSeparators(folder));
        QCOMPARE(browse.answer, folder);  // what confirming at once would give
        // Only the first run added an entry; the second was left by Escape.
        QCOMPARE(form.ListBox1->count(), 1);
    }

    // Add files in the real dialog, by keys: Ctrl+A in its list of files
    // chooses every file, the name field lists them quoted, Open is enabled
    // and Enter hands them all over, in the list's order. Names typed into
    // the field are still looked up and selected in the list, as the dialog
    // does it.
    void realAddFilesDialogChoosesManyByKeys()
    {
        // A folder of its own instead of the shared one: Ctrl+A takes every file in it, so files
        // left by other tests would change the result.
        QTemporaryDir folder;
        const QDir dir(folder.path());
        // The blank in the last name shows that the quotes, not the blanks, part the names in the
        // field.
        const QStringList names{"a.txt", "b.txt", "c d.txt"};
        for (const QString& name : names)
            WriteAll(dir.filePath(name), "x");
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.OpenDialog1->FileName = QDir::toNativeSeparators(dir.filePath("a.txt"));

        // Filled while the dialog is open and checked after the command has returned, since a
        // check failing inside the callback would leave the dialog open.
        struct Seen {
            QString field;
            bool openEnabled = false;
            QStringList selected;  // the list's selected names
            bool dialogsOwnAnswerGone = false;
        };
        auto look = [](QFileDialog* dialog, QAbstractItemView* files, Seen& seen) {
            seen.field = FileNameField(*dialog)->text();
            auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
            seen.openEnabled = buttons && buttons->button(QDialogButtonBox::Open)->isEnabled();
            for (const QModelIndex& row : files->selectionModel()->selectedRows())
                seen.selected << row.data().toString();
        };
        // The dialog's list of files as shown: its details, or its plain list.
        auto shownList = [&names](QFileDialog* dialog) {
            // Both views exist under Qt's own object names, but only one is shown at a time. Keys
            // sent to the hidden one would not be what a person does.
            auto* files = dialog->findChild<QAbstractItemView*>("treeView");
            if (!files || !files->isVisible())
                files = dialog->findChild<QAbstractItemView*>("listView");
            // The file model reads the folder in the background, so the rows may come in after the
            // dialog is up. Without the wait, Ctrl+A could catch only some of the three files, or
            // none.
            if (files)
                QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == names.size(); });
            return files;
        };

        Seen all;
        RunRealFileDialog([&](QFileDialog* dialog) {
            QAbstractItemView* files = shownList(dialog);
            if (!files) {
                // Ends the dialog so that the button's command can return. What was to be seen
                // stays empty, and the comparisons that follow fail.
                dialog->reject();
                return;
            }
            files->setFocus();
            QTest::keyClick(files, Qt::Key_A, Qt::ControlModifier);
            look(dialog, files, all);
            QTest::keyClick(files, Qt::Key_Return);
        });
        form.Button2->click();
        QCOMPARE(all.field, QString(R"("a.txt" "b.txt" "c d.txt")"));
        QVERIFY(all.openEnabled);
        QCOMPARE(all.selected, names);
        QStringList expected;
        for (const QString& name : names)
            expected << QDir::toNativeSeparators(dir.filePath(name));
        // The field holds bare names, but the entries must be full paths with native separators.
        QCOMPARE(Items(form.ListBox1), expected);

        Seen typed;
        RunRealFileDialog([&](QFileDialog* dialog) {
            QAbstractItemView* files = shownList(dialog);
            if (!files) {
                dialog->reject();
                return;
            }
            QLineEdit* field = FileNameField(*dialog);
            field->setFocus();
            field->selectAll();
            // The names are typed against the order of the list, and one is left out, so neither
            // the list's order nor a selection of everything could pass.
            QTest::keyClicks(field, R"("c d.txt" "a.txt")");
            if (QCompleter* completer = field->completer(); completer && completer->popup()->isVisible())
                QTest::keyClick(completer->popup(), Qt::Key_Escape);
            look(dialog, files, typed);
            // Guards against passing by the dialog's own answers: they were
            // taken over, so there is none of them left to take away.
            typed.dialogsOwnAnswerGone =
                !QObject::disconnect(field, SIGNAL(textChanged(QString)), dialog, SLOT(_q_autoCompleteFileName(QString)));
            QTest::keyClick(field, Qt::Key_Return);
        });
        form.Button2->click();
        // disconnect returns false when there was no such connection, which is what sets this
        // flag. It also returns false for a slot it cannot match, so the slot's text has to be
        // spelled exactly as Qt declares it.
        QVERIFY(typed.dialogsOwnAnswerGone);
        QVERIFY(typed.openEnabled);
        QCOMPARE(typed.selected, QStringList({"c d.txt", "a.txt"}));  // in the order typed
        // The list keeps its three entries from the first run, and the two new ones follow,
        // although both are there already. That makes five.
        expected << QDir::toNativeSeparators(dir.filePath("c d.txt")) << QDir::toNativeSeparators(dir.filePath("a.txt"));
        QCOMPARE(Items(form.ListBox1), expected);
    }

    // ---- everything together ----

    void fillEveryListAndSave()
    {
        // The path differs with each run, so the fixture holds the marker @DIR@ in its place,
        // which is replaced just before the comparison.
        QTemporaryDir tree;
        QDir root(tree.path());
        QVERIFY(root.mkpath("bin") && root.mkpath("docs") && root.mkpath("data"));
        for (const char* file : {"bin/tool.exe", "docs/readme.txt", "docs/license.txt"})
            WriteAll(root.filePath(file), "x");

        TForm1 form;
        form.Edit1->setText("Tool Suite");
        DialogScript dialogs;
        dialogs.ChooseFiles({root.filePath("bin/tool.exe"), root.filePath("docs/readme.txt")});
        form.Button2Click();
        dialogs.ChooseFolder(root.filePath("data"));
        form.Button1Click();
        dialogs.Type(R"(C:\Data\*.txt)");
        form.Addentrymanually1->trigger();

        // The uninstall entry that the form starts with is deleted first and added again further
        // down, so in the script it comes after the four shortcuts built by then.
        form.ListBox2->setCurrentRow(0);
        form.Deleteallentry2->trigger();
        const QString tool = R"(C:\Build\tool.exe)";
        dialogs.ChooseFiles({tool});
        form.Addtodesktop1->trigger();
        dialogs.ChooseFiles({tool});
        form.Addtostartmenu1->trigger();
        dialogs.ChooseFiles({R"(D:\a\tool.new.exe)"});
        form.AddtoQuicklaunch1->trigger();
        // The order of the answers matters: the file for the program, then the text for the name
        // box. The association below needs its extension and its description in the same way.
        dialogs.ChooseFiles({tool});
        dialogs.Type("My Tool");
        form.AddtoSentTo1->trigger();
        form.Adduninstalltostartmenu1->trigger();
        dialogs.Type("x,y");
        form.Addmanuallyyentry1->trigger();

        dialogs.ChooseFiles({tool});
        form.Addentry1->trigger();
        dialogs.Type("cmd /c echo 100%");
        form.Addmanuallyentry1->trigger();
        dialogs.ChooseFiles({tool});
        dialogs.Type("txt");
        dialogs.Type("Text document");
        form.Add1->trigger();

        dialogs.ChooseFiles({root.filePath("docs/license.txt")});
        form.CheckBox3->setChecked(true);
        dialogs.ChooseFiles({root.filePath("docs/readme.txt")});
        form.CheckBox4->setChecked(true);

        const QByteArray script = SaveScript(form, dialogs);
        QVERIFY(dialogs.AllAnswered());
        // The script is compared byte for byte, so the order of the commands above is fixed by the
        // fixture: moving one, or adding an entry, means changing the fixture as well.
        QCOMPARE(script, ReadFixture("filled.zbrx").replace("@DIR@", tree.path().toUtf8()));
    }

    // ---- a command that raises ----

    // A command whose dialog raises (memory running out, say) ends at the
    // standard error box: the window stays, with every entry, selection and
    // setting as it was.
    void aCommandThatRaisesEndsAtTheErrorBox_data()
    {
        QTest::addColumn<QString>("control");    // a button, a box, a menu item, or Ctrl+O
        QTest::addColumn<QString>("list");       // the list whose menu holds the item
        QTest::addColumn<QString>("raises");     // the dialog that raises: file, folder or input
        QTest::addColumn<bool>("programFirst");  // a program is chosen before the input box raises
        QTest::newRow("Add files") << "Button2" << "" << "file" << false;
        QTest::newRow("Add folder") << "Button1" << "" << "folder" << false;
        QTest::newRow("licence box") << "CheckBox3" << "" << "file" << false;
        QTest::newRow("Save script") << "Button4" << "" << "file" << false;
        QTest::newRow("open a script") << "Ctrl+O" << "" << "file" << false;
        QTest::newRow("files: add by hand") << "Addentrymanually1" << "ListBox1" << "input" << false;
        QTest::newRow("commands: change") << "Changecurrententry1" << "ListBox3" << "input" << false;
        QTest::newRow("shortcuts: desktop") << "Addtodesktop1" << "ListBox2" << "file" << false;
        // Here the exception comes halfway through the command, when a program has been chosen and
        // the program filter has already been in place. The other rows raise in the first file,
        // folder or input dialog.
        QTest::newRow("shortcuts: send to, named") << "AddtoSentTo1" << "ListBox2" << "input" << true;
        QTest::newRow("associations: described") << "Add1" << "ListBox4" << "input" << true;
    }

    void aCommandThatRaisesEndsAtTheErrorBox()
    {
        QFETCH(QString, control);
        QFETCH(QString, list);
        QFETCH(QString, raises);
        QFETCH(bool, programFirst);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Edit1->setText("Tool Suite");
        const QList<EntryListBox*> lists = form.findChildren<EntryListBox*>();
        QCOMPARE(lists.size(), 4);
        for (EntryListBox* box : lists) {
            box->addItems({"first", "second", "third"});
            // Gives each list a selection that can be lost. It happens before the snapshots are
            // taken, so they already include it.
            ClickRow(box, 1);
        }
        // Taken after the form has been filled in and before the command, so that any setting or
        // entry changed by the failed command shows up in the comparison at the end.
        const script::SetupSettings settings = form.ReadSettings();
        QList<QList<int>> selections;
        for (EntryListBox* box : lists)
            selections << SelectedRows(box);

        DialogScript dialogs;
        if (programFirst)
            dialogs.ChooseFiles({R"(C:\Build\tool.exe)"});
        // The raising handler is put in after the DialogScript has been set up, and for one kind
        // of dialog only, so a queued program choice or question is still answered by the script.
        // The return type is spelled out because a body that only throws would be deduced as void.
        if (raises == "file")
            DialogSeam::fileDialog = [](QFileDialog&, const FileDialog&) -> int { throw std::bad_alloc(); };
        else if (raises == "folder")
            DialogSeam::folderDialog = [](QFileDialog&, const FolderDialog&) -> int { throw std::bad_alloc(); };
        else
            DialogSeam::inputBox = [](QDialog&) -> int { throw std::bad_alloc(); };

        if (control == "Ctrl+O") {
            // The question about unsaved changes comes before the open dialog. Without this answer
            // the command would not get as far as the dialog that raises.
            dialogs.AnswerQuestion(QMessageBox::Discard);  // the settings were edited
            QTest::keyClick(form.Edit1, Qt::Key_O, Qt::ControlModifier);
        } else if (!list.isEmpty()) {
            ChooseFromMenu(form.findChild<EntryListBox*>(list), 1, Item(form, control));
            // A failed check inside the helper ends only the helper, so the test has to stop here
            // itself.
            if (QTest::currentTestFailed())
                return;
        } else {
            // Push buttons and check boxes share this base class, so one lookup serves both kinds
            // of control.
            auto* button = form.findChild<QAbstractButton*>(control);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        }

        QVERIFY(dialogs.AllAnswered());
        // The question is recorded among the messages as well: Ctrl+O expects two, the other
        // commands one. The error box is the last in both cases.
        const qsizetype questions = control == "Ctrl+O" ? 1 : 0;
        QCOMPARE(dialogs.messages.size(), 1 + questions);
        QCOMPARE(dialogs.messages.last().icon, QMessageBox::Critical);
        QCOMPARE(dialogs.messages.last().title, ApplicationTitle());
        // The wording of what() is left to the standard library, so the expected text is asked for
        // at run time and not written out.
        QCOMPARE(dialogs.messages.last().text, WithFullStop(QString::fromLocal8Bit(std::bad_alloc().what())));
        QVERIFY(form.isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(form.ReadSettings() == settings);
        for (int i = 0; i < lists.size(); ++i)
            QCOMPARE(SelectedRows(lists[i]), selections[i]);
        // The box was ticked by the click before its dialog raised, so the tick has to be taken
        // back as if the dialog had been cancelled.
        QVERIFY(!form.CheckBox3->isChecked());
        // The three builders in the table change the filter for the time of their run. It has to
        // be put back when an exception cuts the run short, not only when the run ends normally.
        QCOMPARE(form.JvOpenDialog20001->Filter, TextFilter);
    }
};

// The class with Q_OBJECT is declared in this source and not in a header, so the code that moc
// generates for it has to be included below, after the class.
ZEBRIX_GUI_TEST_MAIN(TestListEditing)
#include "test_list_editing.moc"
