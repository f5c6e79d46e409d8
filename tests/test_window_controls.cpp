// Every setting in its control: places, captions, start values, the tab
// sequence, the edit fields, the install-path box, the lists and their menus.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test_support.h"
#include "script/script_writer.h"
#include "test_support.h"
#include "ui/dialog_filter.h"
#include "ui/entry_list_box.h"
#include "ui/form1.h"
#include "ui/popup_menu.h"

namespace {

// One row of the expected layout. The table is the reference, so a control that is moved, renamed
// or recaptioned on purpose needs its row changed too.
struct Place {
    const char* name;
    // Compared with the exact class name from the meta-object, not by inheritance: a plain
    // QLineEdit in place of a SingleLineEdit fails, although it would pass a qobject_cast.
    const char* className;
    // Object name of the direct parent, which is also the origin of the geometry. CheckBox1 at (8,
    // 16) in GroupBox1 at (16, 120) therefore lies at (24, 136) in ClientArea.
    const char* parent;
    QRect geometry;
    const char* caption;  // nullptr: the control holds a setting, no caption
};

// Places and sizes at 96 pixels per inch, relative to the parent.
const Place Places[] = {
    {"Label1", "QLabel", "ClientArea", {32, 16, 122, 13}, "PRODUCTSHORTNAME"},
    {"Edit1", "SingleLineEdit", "ClientArea", {32, 32, 161, 21}, nullptr},
    {"Label2", "QLabel", "ClientArea", {216, 16, 35, 13}, "Version"},
    {"Edit2", "SingleLineEdit", "ClientArea", {213, 33, 121, 21}, nullptr},
    {"Label3", "QLabel", "ClientArea", {352, 16, 73, 13}, "INSTALLPATH"},
    {"ComboBox1", "SingleLineComboBox", "ClientArea", {352, 32, 273, 21}, nullptr},
    {"Label4", "QLabel", "ClientArea", {32, 64, 110, 13}, "SHORTCUTSFOLDER"},
    {"Edit3", "SingleLineEdit", "ClientArea", {32, 80, 209, 21}, nullptr},
    {"Label5", "QLabel", "ClientArea", {248, 64, 106, 13}, "SHORTCUTSGROUP"},
    {"Edit4", "SingleLineEdit", "ClientArea", {252, 80, 157, 21}, nullptr},
    {"Edit5", "SingleLineEdit", "ClientArea", {416, 80, 153, 21}, nullptr},
    {"CheckBox12", "QCheckBox", "ClientArea", {576, 80, 73, 17}, "Add URL"},
    {"GroupBox1", "GroupBox", "ClientArea", {16, 120, 137, 177}, "Dialogs"},
    {"CheckBox1", "QCheckBox", "GroupBox1", {8, 16, 121, 17}, "Multilanguage"},
    {"CheckBox2", "QCheckBox", "GroupBox1", {9, 36, 97, 17}, "InstallWelcome"},
    {"CheckBox3", "QCheckBox", "GroupBox1", {9, 55, 120, 17}, "LicenseAgreement"},
    {"CheckBox4", "QCheckBox", "GroupBox1", {9, 73, 97, 17}, "Readme"},
    {"CheckBox5", "QCheckBox", "GroupBox1", {10, 94, 111, 17}, "DestinationFolder"},
    {"CheckBox6", "QCheckBox", "GroupBox1", {11, 115, 97, 17}, "ShortcutsFolder"},
    {"CheckBox7", "QCheckBox", "GroupBox1", {11, 135, 97, 17}, "ReadyToInstall"},
    {"CheckBox8", "QCheckBox", "GroupBox1", {12, 155, 97, 17}, "SetupComplete"},
    {"GroupBox2", "GroupBox", "ClientArea", {312, 440, 201, 105}, "Folder option"},
    {"CheckBox9", "QCheckBox", "GroupBox2", {11, 24, 145, 17}, "Create the program group"},
    {"CheckBox10", "QCheckBox", "GroupBox2", {10, 48, 153, 17}, "Create shortcuts on desktop"},
    {"CheckBox11", "QCheckBox", "GroupBox2", {10, 72, 191, 17}, "Create shortcut on QUICKLAUNCH"},
    {"Label6", "QLabel", "ClientArea", {160, 120, 120, 13}, "Files or folder in the setup"},
    {"Button1", "QPushButton", "ClientArea", {312, 112, 75, 25}, "Add folder"},
    {"Button2", "QPushButton", "ClientArea", {416, 112, 75, 25}, "Add files"},
    {"ListBox1", "EntryListBox", "ClientArea", {160, 136, 457, 169}, nullptr},
    {"Shortcuts", "QLabel", "ClientArea", {16, 312, 45, 13}, "Shortcuts"},
    {"ListBox2", "EntryListBox", "ClientArea", {8, 328, 297, 97}, nullptr},
    {"Label7", "QLabel", "ClientArea", {320, 317, 92, 13}, "Execute after install"},
    {"ListBox3", "EntryListBox", "ClientArea", {317, 331, 284, 97}, nullptr},
    {"Label8", "QLabel", "ClientArea", {12, 427, 79, 13}, "ASSOCIATIONS"},
    {"ListBox4", "EntryListBox", "ClientArea", {8, 440, 297, 97}, nullptr},
    {"Button4", "QPushButton", "ClientArea", {640, 136, 75, 25}, "Save script"},
    {"Button3", "QPushButton", "ClientArea", {640, 176, 75, 25}, "Close"},
    {"Button5", "QPushButton", "ClientArea", {640, 232, 75, 25}, "About"},
};

// Reads the caption through whichever base class holds it; the QAbstractButton case serves both
// push buttons and check boxes. Fields and lists match none of the casts and give a null string,
// which is what their table rows expect.
QString Caption(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    return QString();
}

// Copies the texts in row order, so two snapshots differ when an entry was added, removed, renamed
// or moved.
QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// "Name:Caption" for each item of a menu, "-" for a separator.
QStringList MenuLayout(QMenu* menu)
{
    // Takes the actions in menu order, so a comparison with the expected list covers order as well
    // as wording. Separators keep their object names, which shows which separator stands where.
    QStringList layout;
    for (QAction* action : menu->actions())
        layout << (action->isSeparator() ? action->objectName() + ":-"
                                         : action->objectName() + ":" + PlainCaption(action->text()));
    return layout;
}

}  // namespace

// Test functions that need a window build their own TForm1 on the stack, so no control state
// passes from one to the next. The temporary directory is shared by them for the life of the
// object, which is why they use different file names in it.
class TestWindowControls : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // Labels size themselves to their captions and check boxes widen to show
    // theirs whole when the stand-in font is wider; everything else is exact.
    void placesSizesAndCaptions()
    {
        // The window is not shown in this test. That is why visibility is asked with isVisibleTo
        // further down: isVisible would be false for the controls of a hidden window.
        TForm1 form;
        QStringList seen;
        for (const Place& place : Places) {
            // The search by object name goes through all levels, group boxes included, so names
            // have to be unique in the window. The null check must come before the pointer is
            // used, and it names the missing control.
            auto* w = form.findChild<QWidget*>(place.name);
            QVERIFY2(w, place.name);
            seen << place.name;
            QCOMPARE(w->metaObject()->className(), place.className);
            QCOMPARE(w->parentWidget()->objectName(), QString(place.parent));
            QCOMPARE(w->pos(), place.geometry.topLeft());
            // A row without a caption becomes a null QString, which compares equal to the empty
            // text Caption returns for controls of other kinds.
            const QString caption = place.caption ? QString(place.caption) : QString();
            QCOMPARE(Caption(w), caption);
            QVERIFY2(w->isVisibleTo(&form) && w->isEnabled(), place.name);
            if (qobject_cast<QLabel*>(w)) {
                // The window's own font gives the layout's widths to the
                // pixel; the stand-in at other scales (Liberation Sans,
                // narrowed) within 3 pixels either way.
                const bool ownFont = QFontInfo(w->font()).family() == "MS Sans Serif";
                const int wider = w->width() - place.geometry.width();
                QVERIFY2(ownFont ? wider == 0 : std::abs(wider) <= 3,
                         qPrintable(QString("%1 is %2 px wide, the layout says %3")
                                        .arg(place.name).arg(w->width()).arg(place.geometry.width())));
                QCOMPARE(w->height(), place.geometry.height());
            } else if (qobject_cast<QCheckBox*>(w)) {
                QCOMPARE(w->height(), place.geometry.height());
                // The layout's width is a lower bound. CheckBox12 has 73: with a size hint of 80
                // it must be 80 wide, with a hint of 60 it must stay at 73.
                QCOMPARE(w->width(), std::max(place.geometry.width(), w->sizeHint().width()));
            } else {
                QCOMPARE(w->size(), place.geometry.size());
            }
        }
        // Drawn at the screen's device pixel ratio (2 when the tests run scaled).
        const qreal ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
        // Without the environment variable the expected ratio is 1, so on a screen that is scaled
        // by other means this comparison fails.
        QCOMPARE(form.devicePixelRatioF(), ratio);
        // grab returns a pixmap measured in device pixels, unlike the widget's own size. At ratio
        // 2 the 457 by 169 list must give 914 by 338.
        QCOMPARE(form.ListBox1->grab().size(), QSize(457 * ratio, 169 * ratio));

        // No other visible control.
        for (QWidget* w : form.ClientArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QMenu*>(w))
                QVERIFY2(seen.contains(w->objectName()), qPrintable(w->objectName()));
        // "Add folder" and "Add files" lie in front of the files list.
        const QObjectList order = form.ClientArea->children();
        // Later children are stacked above earlier ones. The order matters because the controls
        // overlap: the buttons start at y 112 and are 25 high, so their last row is 136, which is
        // also the first row of the list. Created or raised in another order, the list would cover
        // that edge.
        QVERIFY(order.indexOf(form.Button1) > order.indexOf(form.ListBox1));
        QVERIFY(order.indexOf(form.Button2) > order.indexOf(form.ListBox1));
    }

    // Compares the untouched window with a default-constructed SetupSettings. A default changed in
    // the struct but not in the controls, or the other way round, fails here.
    void startValuesAreTheDefaults()
    {
        TForm1 form;
        QVERIFY(form.ReadSettings() == script::SetupSettings{});
        // The order is part of the contract, not just the contents. Completion offers the first
        // match from the top, the drop-down tests step from one neighbour to the next, and the
        // saving test picks index 20, which is "<Temp>".
        const QStringList presets = {"<AppData>",
                                     "<CommonDesktop>",
                                     "<CommonFavorites>",
                                     "<CommonFiles>",
                                     "<CommonPrograms>",
                                     "<CommonStartMenu>",
                                     "<CommonStartup>",
                                     "<CommonTemplates>",
                                     "<Desktop>",
                                     "<Favorites>",
                                     "<Fonts>",
                                     "<Documents>",
                                     "<ProgramFiles>\\%PRODUCTSHORTNAME%",
                                     "<ProgramFiles>\\%PRODUCTSHORTNAME% %VERSION%",
                                     "<Programs>",
                                     "<QuickLaunch>",
                                     "<SentTo>",
                                     "<StartMenu>",
                                     "<StartUp>",
                                     "<System>",
                                     "<Temp>",
                                     "<Template>",
                                     "<Windows>"};
        QStringList items;
        for (int i = 0; i < form.ComboBox1->count(); ++i)
            items << form.ComboBox1->itemText(i);
        QCOMPARE(items, presets);
        QVERIFY(form.ComboBox1->isEditable());
        QCOMPARE(form.ComboBox1->maxVisibleItems(), 8);
        // The settings hold plain booleans, so a third, partly checked state would have nothing to
        // map to.
        for (QCheckBox* box : form.findChildren<QCheckBox*>())
            QVERIFY(!box->isTristate());
        // Sorting has to stay off so that entries keep the order in which they were added.
        for (QListWidget* list : form.findChildren<QListWidget*>()) {
            QVERIFY(list->selectedItems().isEmpty());
            QVERIFY(!list->isSortingEnabled());
        }
        // Only the files list lets several entries be selected at once; the three others hold one
        // selected entry at most.
        QCOMPARE(form.ListBox1->selectionMode(), QAbstractItemView::ExtendedSelection);
        for (QListWidget* list : {form.ListBox2, form.ListBox3, form.ListBox4})
            QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    }

    // What the user types and ticks reaches the script, each value on its
    // own lines: the file equals the writer's output for the same settings.
    void savedScriptCarriesWhatWasTyped()
    {
        TForm1 form;
        form.show();
        // Focus is given only within an active window. Without this wait, the checks on the focus
        // widget and the typing that relies on focus could fail at random.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The values contain what a careless path would damage: spaces at both ends, commas,
        // percent signs, angle brackets and letters outside ASCII. Trimming, splitting or
        // expanding any of them would show in the settings or in the file.
        const QList<QPair<QLineEdit*, QString>> typed = {
            {form.Edit1, " Müller, 100% <Pro> "},
            {form.Edit2, "2.5 beta,%s"},
            {form.Edit3, "<Programs>\\Tools, Inc"},
            {form.Edit4, "%%PRODUCTSHORTNAME%% é"},
            {form.Edit5, "https://example.org/a,b?x=%41"},
        };
        for (const auto& [edit, text] : typed) {
            edit->setFocus();
            // Selecting first makes the typed text replace the start value. Otherwise Edit2 would
            // end up with its "1.0" joined to the new version.
            edit->selectAll();
            TypeText(edit, text);
        }
        // A preset is chosen first and then typed over, so the saved path has to come from the
        // text in the field and not from the last chosen index.
        form.ComboBox1->setCurrentIndex(20);
        QCOMPARE(form.ComboBox1->currentText(), QString("<Temp>"));
        form.ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(form.ComboBox1->lineEdit(), "D:\\Free typed ");
        // One click toggles a box, so the values expected below are the opposite of the start
        // state for the boxes clicked. The click goes 6 pixels from the left edge, on the
        // indicator, because the middle of a wide box may lie beyond its caption, where a click
        // does nothing.
        for (QCheckBox* box : form.findChildren<QCheckBox*>())
            if (box != form.CheckBox3 && box != form.CheckBox4)  // these ask for a file
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));

        // Fields not set here keep their defaults, so the comparison also proves that typing and
        // ticking left the lists and the other settings alone.
        script::SetupSettings expected;
        expected.ProductShortName = " Müller, 100% <Pro> ";
        expected.ProductVersion = "2.5 beta,%s";
        expected.ShortcutsFolder = "<Programs>\\Tools, Inc";
        expected.ShortcutsGroup = "%%PRODUCTSHORTNAME%% é";
        expected.HomePageUrl = "https://example.org/a,b?x=%41";
        expected.InstallPath = "D:\\Free typed ";
        expected.AddUrl = false;
        expected.DialogPages = {false, false, false, false, false, false, true, true};
        expected.CreateProgramGroup = false;
        expected.CreateDesktopShortcuts = true;
        expected.CreateQuickLaunchShortcut = true;
        QVERIFY(form.ReadSettings() == expected);

        // The answer has to be queued before Button4Click, because the save dialog runs inside
        // that call and takes the answer there.
        DialogScript dialogs;
        const QString saved = dir_.filePath("typed.zbrx");
        dialogs.ChooseFiles({saved});
        form.Button4Click();
        const QString reference = dir_.filePath("reference.zbrx");
        // The reference is written straight from the hand-filled settings, without the window.
        // Equal bytes then mean that the window neither drops nor alters a value on its way to the
        // writer.
        script::WriteSetupScript(reference.toStdString(), expected);
        QCOMPARE(ReadAll(saved), ReadAll(reference));
        // Comparing two files from the same writer cannot notice a mistake the writer makes in
        // both. These checks therefore pin the bytes themselves: UTF-8 for the umlaut, both outer
        // spaces kept, the percent sign and brackets unescaped, and CR LF at the end.
        QVERIFY(ReadAll(saved).contains("%PRODUCTSHORTNAME%= M\xC3\xBCller, 100% <Pro> \r\n"));
        // The product name is used a second time as the publisher, after a comma-separated prefix.
        // The comma inside the name must stay as typed there too.
        QVERIFY(ReadAll(saved).contains("%UNINSTALLKEY%,Publisher,1, M\xC3\xBCller, 100% <Pro> \r\n"));
    }

    void tabWalksTheSequence()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), form.Edit1);
        // Edit1 stands at both ends so that the wrap-around is tested as well: 27 controls make 28
        // entries and 27 key presses. The order does not follow the places on screen; Edit5 sits
        // beside Edit4 but comes after ListBox4.
        const QStringList sequence = {"Edit1", "Edit2", "ComboBox1", "Edit3", "Edit4", "CheckBox1", "CheckBox2",
                                      "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8",
                                      "ListBox1", "Button1", "Button2", "ListBox2", "Button3", "Button4",
                                      "ListBox3", "ListBox4", "Edit5", "CheckBox9", "CheckBox10", "CheckBox11",
                                      "Button5", "CheckBox12", "Edit1"};
        // Gives the name to record for the current focus. For an editable combo box Qt may report
        // the box or its inner field, and both must count as ComboBox1.
        auto focused = [] {
            QWidget* w = QApplication::focusWidget();
            // The install-path box's field stands for the box.
            if (w && qobject_cast<QComboBox*>(w->parentWidget()))
                w = w->parentWidget();
            return w ? w->objectName() : QString("<none>");
        };
        QStringList forward{focused()};
        for (int i = 1; i < sequence.size(); ++i) {
            // The key goes to whatever has focus at that moment, so one wrong step shifts the rest
            // of the recorded list and the comparison shows where the walk left the sequence.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << focused();
        }
        QCOMPARE(forward, sequence);
        QStringList backward{focused()};
        for (int i = 1; i < sequence.size(); ++i) {
            // Shift+Tab reaches a Qt widget as Key_Backtab with the Shift modifier, not as
            // Key_Tab, so it is sent in that form.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << focused();
        }
        // The backward walk starts at the closing Edit1 and records the names from last to first.
        // Once reversed, it must equal the same sequence, so neither direction can skip a control
        // the other visits.
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(backward, sequence);
    }

    void fieldsSelectAllOnKeyboardFocusAndHaveNoLengthLimit()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Focus has to arrive by a real Tab press: the focus event carries its reason, and a plain
        // setFocus call would report a different one.
        QTest::keyClick(form.Edit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Edit2);
        QCOMPARE(form.Edit2->selectedText(), QString("1.0"));

        // QLineEdit stops at 32767 characters by default, so 40000 passes only if the limit was
        // raised for the field.
        const QString longText(40000, 'x');
        form.Edit3->setText(longText);
        // Moves the cursor to the end without marking anything, so the two typed letters are
        // appended and the length becomes 40002.
        form.Edit3->end(false);
        QTest::keyClicks(form.Edit3, "yz");
        QCOMPARE(form.Edit3->text().size(), 40002);
        // The combo box has an inner field with its own limit, so it needs its own check.
        form.ComboBox1->setEditText(longText);
        QCOMPARE(form.ComboBox1->currentText().size(), 40000);
    }

    // A single-line field keeps what came before the first line break of a
    // pasted text, and the text that stood after the cursor.
    void pastingSeveralLines_data()
    {
        // The columns are the text in the field, the cursor position in it, the clipboard text and
        // the expected result. With "ab" and the cursor at 1, pasting "one", a break and "two"
        // gives "a" + "one" + "b". With a leading break nothing precedes it, so "ab" stays as it
        // is. The CR LF row shows that the cut is made at the CR, so no stray CR is left behind.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("into empty") << "" << 0 << "first\nsecond" << "first";
        QTest::newRow("CR LF") << "" << 0 << "first\r\nsecond\r\n" << "first";
        QTest::newRow("in the middle") << "ab" << 1 << "one\ntwo" << "aoneb";
        QTest::newRow("leading line break") << "ab" << 2 << "\nrest" << "ab";
        QTest::newRow("one line") << "ab" << 2 << "cd" << "abcd";
    }

    void pastingSeveralLines()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QApplication::clipboard()->setText(pasted);
        // The plain field and the combo box's inner field must follow the same rule. The cast
        // gives both list members one type, which the braced list needs.
        for (QLineEdit* field : {static_cast<QLineEdit*>(form.Edit4), form.ComboBox1->lineEdit()}) {
            field->setFocus();
            // Setting the text and then the cursor also drops any selection made when the field
            // got focus; otherwise the paste would replace the old text instead of going in at the
            // cursor.
            field->setText(before);
            field->setCursorPosition(cursor);
            // Sent as a key press rather than by calling paste, so that the field's own key
            // handling is part of what is tested.
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            QTEST(field->text(), "after");
        }
    }

    // Completion while typing, then the field left by Tab, by Enter and by a
    // click on another control: the text shown is the text kept and saved.
    void installPathCompletion_data()
    {
        // The rows give the typed text, the text then shown and the part of it that is selected.
        // The first preset that matches regardless of letter case supplies only the missing end:
        // "<pro" matches "<ProgramFiles>\%PRODUCTSHORTNAME%", which stands before the variant with
        // the version and before "<Programs>", and the typed lower-case "p" stays. A text already
        // complete, such as "<TEMP>", gets nothing added and nothing selected.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("<") << "<" << "<AppData>" << "AppData>";
        QTest::newRow("<Pro") << "<Pro" << "<ProgramFiles>\\%PRODUCTSHORTNAME%" << "gramFiles>\\%PRODUCTSHORTNAME%";
        QTest::newRow("typed case kept") << "<pro" << "<programFiles>\\%PRODUCTSHORTNAME%" << "gramFiles>\\%PRODUCTSHORTNAME%";
        QTest::newRow("<Com") << "<Com" << "<CommonDesktop>" << "monDesktop>";
        QTest::newRow("<com") << "<com" << "<commonDesktop>" << "monDesktop>";
        QTest::newRow("<system") << "<system" << "<system>" << ">";
        QTest::newRow("<system> whole") << "<system>" << "<system>" << "";
        QTest::newRow("<TEMP> whole") << "<TEMP>" << "<TEMP>" << "";
        QTest::newRow("a preset exactly") << "<System>" << "<System>" << "";
        QTest::newRow("no preset") << "<X" << "<X" << "";
        QTest::newRow("free text") << "C:\\Apps" << "C:\\Apps" << "";
    }

    void installPathCompletion()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QLineEdit* field = form.ComboBox1->lineEdit();
        enum Leave { Tab, Enter, Click };
        // The three rounds use one window, so the field is cleared before typing; this also shows
        // that an earlier round leaves nothing behind that changes the next completion.
        for (Leave leave : {Tab, Enter, Click}) {
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
            field->clear();
            QTest::keyClicks(field, typed);
            QCOMPARE(form.ComboBox1->currentText(), text);
            // QTEST looks up the expected value in the named data column itself, which is why this
            // column is not fetched above.
            QTEST(field->selectedText(), "selected");
            switch (leave) {
            case Tab:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), form.Edit3);
                break;
            case Enter:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                // Enter alone leaves the focus in the field, so it is moved by code to make the
                // check after the switch hold for this way too.
                form.Edit4->setFocus();  // and away
                break;
            case Click:
                QTest::mouseClick(form.Edit1, Qt::LeftButton);
                QCOMPARE(QApplication::focusWidget(), form.Edit1);
                break;
            }
            // Indexed by the Leave value, so the order must match the enum.
            const char* how[] = {"Tab", "Enter", "a click"};
            QVERIFY2(!field->hasFocus(), how[leave]);
            // Leaving the field must not swap in the preset's spelling: "<system>" has to stay in
            // lower case and not turn into "<System>".
            QVERIFY2(field->text() == text, qPrintable(field->text() + " after " + how[leave]));
            QCOMPARE(QString::fromStdString(form.ReadSettings().InstallPath), text);
        }
    }

    // Alt+Down opens the list on the preset that is the text, letter case
    // and all, or on none; Enter on that highlight keeps the text, Enter on
    // a highlight moved by the user takes that preset.
    void installPathDropDownKeepsTheText_data()
    {
        // A "downs" value of 0 means Enter on the list as it opened. From no highlight, one Down
        // reaches the first preset, "<AppData>"; from "<System>" it reaches the next one,
        // "<Temp>". "<system>" opens with no highlight because the search for the current preset
        // respects letter case.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs");            // Down presses in the open list
        QTest::addColumn<QString>("highlighted");  // as the list opened
        QTest::addColumn<QString>("text");         // after Enter
        QTest::newRow("free text") << "D:\\Apps" << 0 << "" << "D:\\Apps";
        QTest::newRow("a preset exactly") << "<System>" << 0 << "<System>" << "<System>";
        QTest::newRow("a preset in other case") << "<system>" << 0 << "" << "<system>";
        QTest::newRow("moved from none") << "D:\\Apps" << 1 << "" << "<AppData>";
        QTest::newRow("moved from a preset") << "<System>" << 1 << "<System>" << "<Temp>";
    }

    void installPathDropDownKeepsTheText()
    {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(QString, highlighted);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QComboBox* box = form.ComboBox1;
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->lineEdit()->clear();
        QTest::keyClicks(QApplication::focusWidget(), typed);
        // Completion runs while these keys arrive, so the rows use texts it leaves whole. For
        // "<System>", the "<" is first completed to "<AppData>" with the end selected, the "S"
        // replaces that end, and so on until the typed text stands alone.
        QCOMPARE(box->currentText(), typed);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(box->view()->isVisible());
        const QModelIndex shown = box->view()->currentIndex();
        // With no highlight the view's index is invalid and is turned into an empty string, which
        // is how the data rows write "none".
        QCOMPARE(shown.isValid() ? shown.data().toString() : QString(), highlighted);
        // While the list is open the keys go to its view, not to the field below it.
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
        // The text is read only after the list has closed, so that a choice made with Enter has
        // been taken over by then.
        QTRY_VERIFY(!box->view()->isVisible());
        QTEST(box->currentText(), "text");
        QTEST(QString::fromStdString(form.ReadSettings().InstallPath), "text");
    }

    // Alt with a key that types types nothing in a field (the window has no
    // access keys for it); AltGr, which Windows reports as Ctrl+Alt, and
    // Shift still type.
    void altWithALetterTypesNothing_data()
    {
        // Key and modifiers are stored as int and cast back when the event is sent, so the data
        // table needs no enum types of its own.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        const QString path = "<ProgramFiles>\\%PRODUCTSHORTNAME%";
        for (const QString field : {"Edit2", "ComboBox1"}) {
            // The start text of each control; rows in which nothing may be typed expect exactly
            // this text back.
            const QString before = field == "Edit2" ? "1.0" : path;
            const QByteArray at = field.toLatin1() + ": ";
            QTest::newRow(at + "Alt+X") << field << int(Qt::Key_X) << "x" << int(Qt::AltModifier) << before;
            QTest::newRow(at + "Alt+Shift+X")
                << field << int(Qt::Key_X) << "X" << int(Qt::AltModifier | Qt::ShiftModifier) << before;
            QTest::newRow(at + "Alt+1") << field << int(Qt::Key_1) << "1" << int(Qt::AltModifier) << before;
            // Ctrl and Alt together must still type, so the text grows by "@". A rule that refused
            // every key with Alt held would pass the rows above and fail here.
            QTest::newRow(at + "AltGr+Q") << field << int(Qt::Key_At) << "@"
                                          << int(Qt::ControlModifier | Qt::AltModifier) << before + "@";
            QTest::newRow(at + "Shift+X") << field << int(Qt::Key_X) << "X" << int(Qt::ShiftModifier) << before + "X";
        }
    }

    void altWithALetterTypesNothing()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, keyText);
        QFETCH(int, modifiers);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* control = form.findChild<QWidget*>(field);
        // Focus goes to the control itself, but the text of an editable combo box lives in its
        // inner field, so that is what is read.
        QLineEdit* text = field == "Edit2" ? form.Edit2 : form.ComboBox1->lineEdit();
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        // Puts the cursor at the end and drops any selection, so a key that does type appends its
        // character instead of replacing the whole text.
        text->end(false);
        // The text is passed explicitly because the character does not follow from the key and
        // modifiers alone; the AltGr row must deliver "@".
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(key), keyText,
                            Qt::KeyboardModifiers(modifiers));
        QTEST(text->text(), "after");
    }

    void listsChangeOnlyThroughCommands()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        DialogScript dialogs;
        // The list must hold at least one entry at the start, since the double click below is
        // aimed at item 0.
        const QStringList before = Items(form.ListBox2);
        form.ListBox2->setFocus();
        const QRect first = form.ListBox2->visualItemRect(form.ListBox2->item(0));
        QTest::mouseDClick(form.ListBox2->viewport(), Qt::LeftButton, {}, first.center());
        // These keys commonly delete, rename or activate an entry in a list. Here they must do
        // nothing, which the unchanged texts and the empty records of dialog runs confirm
        // together.
        QTest::keyClick(form.ListBox2, Qt::Key_Delete);
        QTest::keyClick(form.ListBox2, Qt::Key_F2);
        QTest::keyClick(form.ListBox2, Qt::Key_Return);
        QCOMPARE(Items(form.ListBox2), before);
        QVERIFY(dialogs.inputRuns.isEmpty() && dialogs.fileRuns.isEmpty());
    }

    void popupMenusHoldTheirItems()
    {
        TForm1 form;
        // Both name and caption are compared because they do not always agree: Deleteallentry2 is
        // captioned "Delete selected entry". Go by the caption when connecting or changing an
        // item.
        QCOMPARE(MenuLayout(form.PopupMenu1),
                 QStringList({"Clearall1:Clear all", "N1:-", "Clearselectedentrys1:Clear selected entry", "N2:-",
                              "Addentrymanually1:Add entry manually"}));
        QCOMPARE(MenuLayout(form.PopupMenu2),
                 QStringList({"Addtodesktop1:Add to desktop", "Addtostartmenu1:Add to startmenu",
                              "AddtoQuicklaunch1:Add to Quicklaunch", "Changecurrententry2:Change current entry",
                              "Adduninstalltostartmenu1:Add uninstall to start menu", "N9:-",
                              "AddtoSentTo1:Add to SentTo", "N3:-", "Deleteallentry1:Delete all entry", "N4:-",
                              "Deleteallentry2:Delete selected entry", "N5:-",
                              "Addmanuallyyentry1:Add manually entry"}));
        QCOMPARE(MenuLayout(form.PopupMenu3),
                 QStringList({"Addentry1:Add entry", "N6:-", "Addmanuallyentry1:Add manually entry", "N7:-",
                              "Deleteselectedentry1:Delete selected entry", "N8:-",
                              "Changecurrententry1:Change current entry"}));
        QCOMPARE(MenuLayout(form.PopupMenu4),
                 QStringList({"Add1:Add", "remove1:Remove", "Changethecurrententry1:Change the current entry"}));
        for (QAction* action : form.findChildren<QAction*>()) {
            // Without shortcuts, a key pressed in a list or field cannot trigger a menu command by
            // itself.
            QVERIFY(action->shortcut().isEmpty() && action->icon().isNull() && !action->isCheckable());
            QVERIFY(action->isEnabled() && action->isVisible());
        }
    }

    // A right click on an entry opens the list's own menu, whose items get
    // access letters unique within it; the selection stays as it was.
    void rightClickOpensTheListsMenu()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QList<QPair<EntryListBox*, QMenu*>> lists = {{form.ListBox1, form.PopupMenu1},
                                                           {form.ListBox2, form.PopupMenu2},
                                                           {form.ListBox3, form.PopupMenu3},
                                                           {form.ListBox4, form.PopupMenu4}};
        for (const auto& [list, menu] : lists) {
            QCOMPARE(list->PopupMenu(), menu);
            // Adds an entry of its own, so there is a row to click in a list that starts empty
            // too.
            list->addItem("right-clicked");
            const QPoint inside = list->visualItemRect(list->item(list->count() - 1)).center();
            // A simulated press does not bring a context menu event with it, so that event is
            // built and sent separately. The press still comes first, as with a real mouse,
            // because it is the step that could change the selection.
            QTest::mousePress(list->viewport(), Qt::RightButton, {}, inside);
            QContextMenuEvent event(QContextMenuEvent::Mouse, inside, list->viewport()->mapToGlobal(inside));
            QApplication::sendEvent(list->viewport(), &event);
            QTRY_VERIFY(menu->isVisible());
            // Exactly one of the four menus may be open: a list connected to its neighbour's menu
            // would fail here.
            for (const auto& [other, otherMenu] : lists)
                QCOMPARE(otherMenu->isVisible(), otherMenu == menu);
            QSet<QChar> keys;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                const QString text = action->text();
                QCOMPARE(text.count('&'), 1);
                // The letter after the ampersand is the access key. It is compared in upper case
                // because the keyboard makes no difference between "a" and "A", so two items using
                // both would clash.
                QVERIFY(!keys.contains(text[text.indexOf('&') + 1].toUpper()));
                keys.insert(text[text.indexOf('&') + 1].toUpper());
            }
            // The menu must be closed before the next round, which expects the other three to be
            // hidden.
            menu->hide();
            // Neither the press nor the opened menu may have selected the clicked entry.
            QVERIFY(list->selectedItems().isEmpty());
        }
    }

    void dialogComponents()
    {
        TForm1 form;
        QCOMPARE(form.OpenDialog1->Title, QString("Choose file(s) for the setup"));
        QVERIFY(form.OpenDialog1->AllowMultiSelect && form.OpenDialog1->FileMustExist);
        QCOMPARE(form.OpenDialog1->Filter, QString());
        QCOMPARE(form.JvOpenDialog20001->Filter, QString("Text file *.txt|*.txt|All files *.*|*.*"));
        QVERIFY(!form.JvOpenDialog20001->AllowMultiSelect && !form.JvOpenDialog20001->FileMustExist);
        QCOMPARE(form.JvOpenDialog20001->Title, QString());
        QCOMPARE(form.JvSaveDialog20001->DefaultExt, QString("zbrx"));
        QCOMPARE(form.JvSaveDialog20001->DialogKind(), FileDialog::Kind::Save);
        for (FileDialog* d : {form.OpenDialog1, form.JvOpenDialog20001, form.JvSaveDialog20001}) {
            QCOMPARE(d->parent(), &form);
            // The index counts from 1, so this is the first filter in the list.
            QCOMPARE(d->FilterIndex, 1);
        }
        QCOMPARE(form.JvBrowseFolder1->parent(), &form);
        QCOMPARE(form.JvBrowseFolder1->Directory, QString());

        // A confirmed run is remembered, a cancelled one changes nothing.
        DialogScript dialogs;
        const QString b = dir_.filePath("b.txt");
        const QString c = dir_.filePath("c.txt");
        // Answers are used in the order they are queued: the first run is confirmed with two
        // files, the second cancelled. The two file dialogs make four runs in all, so fileRuns[1]
        // is the cancelled open run and fileRuns[3] the cancelled save run.
        dialogs.ChooseFiles({b, c});
        dialogs.CancelFile();
        QVERIFY(form.OpenDialog1->Execute(&form));
        QVERIFY(!form.OpenDialog1->Execute(&form));
        // With several files chosen, FileName holds the first and Files the whole list; the
        // cancelled run that followed must have left both alone.
        QCOMPARE(form.OpenDialog1->FileName, b);
        QCOMPARE(form.OpenDialog1->Files, QStringList({b, c}));
        QCOMPARE(form.OpenDialog1->FilterIndex, 1);
        // The second run has to open with the file remembered from the first, not with an empty
        // name.
        QCOMPARE(dialogs.fileRuns[1].fileName, b);
        // The 2 is the filter chosen in the dialog. It must be stored after the confirmed run and
        // be handed to the next one.
        dialogs.ChooseFiles({dir_.filePath("x.zbrx")}, 2);
        dialogs.CancelFile();
        QVERIFY(form.JvSaveDialog20001->Execute(&form));
        QVERIFY(!form.JvSaveDialog20001->Execute(&form));
        QCOMPARE(form.JvSaveDialog20001->FilterIndex, 2);
        QCOMPARE(dialogs.fileRuns[3].filterIndex, 2);
        QCOMPARE(dialogs.fileRuns[3].fileName, dir_.filePath("x.zbrx"));
        dialogs.ChooseFolder(dir_.path());
        dialogs.CancelFolder();
        QVERIFY(form.JvBrowseFolder1->Execute(&form));
        QVERIFY(!form.JvBrowseFolder1->Execute(&form));
        QCOMPARE(form.JvBrowseFolder1->Directory, dir_.path());
        // Records the folder each run started from: none the first time, then the folder that was
        // confirmed.
        QCOMPARE(dialogs.folderRuns, QStringList({"", dir_.path()}));
        QVERIFY(dialogs.AllAnswered());
    }

    void filtersBecomeQtNameFilters_data()
    {
        // Captions and patterns alternate between the bars, and each pair becomes one entry with
        // its patterns in brackets. Semicolons between patterns turn into spaces, so
        // "Pictures|*.png;*.bmp" gives "Pictures (*.png *.bmp)". "*.*" becomes "*", because in Qt
        // "*.*" would leave out names without a dot. An empty filter gives an empty list, not a
        // list with one empty entry.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("nameFilters");
        QTest::newRow("save") << "ZEBRIX *.zbrx|*.zbrx|All files|*.*" << QStringList{"ZEBRIX *.zbrx (*.zbrx)", "All files (*)"};
        QTest::newRow("text") << "Text file *.txt|*.txt|All files *.*|*.*"
                              << QStringList{"Text file *.txt (*.txt)", "All files *.* (*)"};
        QTest::newRow("several patterns") << "Pictures|*.png;*.bmp" << QStringList{"Pictures (*.png *.bmp)"};
        QTest::newRow("none") << "" << QStringList{};
    }

    void filtersBecomeQtNameFilters()
    {
        QFETCH(QString, filter);
        QTEST(NameFiltersFromFilter(filter), "nameFilters");
    }

    void everyFieldHasAnAccessibleName()
    {
        TForm1 form;
        // Searches all levels, so the check boxes inside the group boxes are covered too. Controls
        // that cannot take focus, hidden ones and menus are skipped.
        for (QWidget* w : form.ClientArea->findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&form) || qobject_cast<QMenu*>(w))
                continue;
            if (qobject_cast<QComboBox*>(w->parentWidget()))
                continue;  // the box's own field: the box is named
            // Qt keeps ownership of the returned interface, so it must not be deleted here.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        }
        // A name that is merely present could still be the wrong one, so two controls are checked
        // against the captions of the labels above them, Label1 and Label7.
        QCOMPARE(QAccessible::queryAccessibleInterface(form.Edit1)->text(QAccessible::Name), QString("PRODUCTSHORTNAME"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form.ListBox3)->text(QAccessible::Name),
                 QString("Execute after install"));
    }
};

// The moc include must stay after the class: a Q_OBJECT class defined in a .cpp file needs its
// generated code compiled in the same file.
ZEBRIX_GUI_TEST_MAIN(TestWindowControls)
#include "test_window_controls.moc"
