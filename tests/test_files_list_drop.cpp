// Files and folders dropped on the files list from a file manager, through
// the drag-enter, drag-move and drop events a drop delivers.
#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "gui_test_support.h"
#include "test_support.h"
#include "ui/form1.h"

namespace {

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// The widget a drop at `pos` (in the window) reaches: the innermost one
// there that accepts drops, as the window finds it; null when none does.
QWidget* DropTargetAt(QWidget* window, QPoint pos)
{
    QWidget* widget = window->childAt(pos);
    if (!widget)
        widget = window;
    while (widget && !widget->isWindow() && !widget->acceptDrops())
        widget = widget->parentWidget();
    return widget && widget->acceptDrops() ? widget : nullptr;
}

struct DropOutcome {
    bool enter = false;  // the drop cursor over the list: accepted
    bool move = false;
    bool drop = false;
    Qt::DropAction action = Qt::IgnoreAction;
    bool reached = false;  // some widget took the events at all
};

// Drags `data` over the middle of `over` and drops it there.
DropOutcome DropOn(QWidget* window, QWidget* over, const QMimeData& data, Qt::DropActions offered)
{
    const QPoint inWindow = over->mapTo(window, over->rect().center());
    QWidget* target = DropTargetAt(window, inWindow);
    DropOutcome outcome;
    if (!target)
        return outcome;
    outcome.reached = true;
    const QPoint at = target->mapFrom(window, inWindow);
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    outcome.enter = enter.isAccepted();
    QDragMoveEvent move(at + QPoint(1, 1), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    outcome.move = move.isAccepted();
    // A person can release the button even over a refused place: the drop
    // must then add nothing either.
    QDropEvent drop(QPointF(at + QPoint(1, 1)), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    outcome.drop = drop.isAccepted();
    outcome.action = drop.dropAction();
    return outcome;
}

const Qt::DropActions FileManagerActions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

}  // namespace

class TestFilesListDrop : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Native(const QString& name) const { return QDir::toNativeSeparators(dir_.filePath(name)); }
    QUrl Url(const QString& name) const { return QUrl::fromLocalFile(dir_.filePath(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkpath("Docs"));
        WriteAll(dir_.filePath("readme.txt"), "x");
        WriteAll(dir_.filePath("setup.zbrx"), "[MACROSES]\r\n");
    }

    void dropOnTheFilesList_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("text");          // plain text in the drop
        QTest::addColumn<int>("offered");           // the drop actions the source offers
        QTest::addColumn<QStringList>("appended");  // empty: refused
        QTest::addColumn<int>("action");            // what the drop is accepted as

        const int all = int(FileManagerActions);
        QTest::newRow("files and a folder, in the order of the drop")
            << QList<QUrl>{Url("readme.txt"), QUrl::fromLocalFile(dir_.filePath("Docs") + "/"), Url("readme.txt")}
            << QString() << all << QStringList{Native("readme.txt"), Native("Docs"), Native("readme.txt")}
            << int(Qt::CopyAction);
        QTest::newRow("a script is a file like any other")
            << QList<QUrl>{Url("setup.zbrx")} << QString() << all << QStringList{Native("setup.zbrx")}
            << int(Qt::CopyAction);
        QTest::newRow("a file that no longer exists is still a path")
            << QList<QUrl>{Url("gone.txt")} << QString() << all << QStringList{Native("gone.txt")}
            << int(Qt::CopyAction);
        QTest::newRow("the root keeps its separator")
            << QList<QUrl>{QUrl::fromLocalFile(QDir::rootPath())} << QString() << all
            << QStringList{QDir::toNativeSeparators(QDir::rootPath())} << int(Qt::CopyAction);
        QTest::newRow("a link is taken when copying is not offered")
            << QList<QUrl>{Url("readme.txt")} << QString() << int(Qt::MoveAction | Qt::LinkAction)
            << QStringList{Native("readme.txt")} << int(Qt::LinkAction);
        QTest::newRow("a web address") << QList<QUrl>{QUrl("https://example.org/setup.exe")} << QString() << all
                                       << QStringList() << int(Qt::IgnoreAction);
        QTest::newRow("a file with a web address") << QList<QUrl>{Url("readme.txt"), QUrl("https://example.org/")}
                                                   << QString() << all << QStringList() << int(Qt::IgnoreAction);
        QTest::newRow("plain text") << QList<QUrl>{} << dir_.filePath("readme.txt") << all << QStringList()
                                    << int(Qt::IgnoreAction);
        QTest::newRow("only a move offered: never taken, the file stays where it is")
            << QList<QUrl>{Url("readme.txt")} << QString() << int(Qt::MoveAction) << QStringList()
            << int(Qt::IgnoreAction);
    }

    void dropOnTheFilesList()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, text);
        QFETCH(int, offered);
        QFETCH(QStringList, appended);
        QFETCH(int, action);

        DialogScript dialogs;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.ListBox1->addItems({"first", "second"});
        form.ListBox1->item(1)->setSelected(true);

        QMimeData data;
        if (!urls.isEmpty())
            data.setUrls(urls);
        if (!text.isEmpty())
            data.setText(text);
        const DropOutcome outcome = DropOn(&form, form.ListBox1, data, Qt::DropActions(offered));

        const bool taken = !appended.isEmpty();
        QVERIFY(outcome.reached);
        QCOMPARE(outcome.enter, taken);
        QCOMPARE(outcome.move, taken);
        QCOMPARE(outcome.drop, taken);
        if (taken)
            QCOMPARE(int(outcome.action), action);
        QCOMPARE(Items(form.ListBox1), QStringList({"first", "second"}) + appended);
        // The selection is not touched, and no dialog came.
        QCOMPARE(form.ListBox1->selectedItems().size(), 1);
        QVERIFY(form.ListBox1->item(1)->isSelected());
        QVERIFY(dialogs.AllAnswered());
    }

    // The other lists take no drop, and a drop on them adds to no list.
    void otherListsTakeNoDrop()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QMimeData data;
        data.setUrls({Url("readme.txt")});
        for (QListWidget* list : {form.ListBox2, form.ListBox3, form.ListBox4}) {
            const QStringList before = Items(list);
            const DropOutcome outcome = DropOn(&form, list, data, FileManagerActions);
            QVERIFY2(!outcome.enter && !outcome.drop, qPrintable(list->objectName()));
            QCOMPARE(Items(list), before);
        }
        QCOMPARE(form.ListBox1->count(), 0);
    }

    // The entries are those "Add files" and "Add folder" give for the same
    // choice.
    void formedAsTheDialogsFormThem()
    {
        DialogScript dialogs;
        TForm1 form;
        dialogs.ChooseFiles({Native("readme.txt"), Native("setup.zbrx")});
        form.Button2Click();
        dialogs.ChooseFolder(Native("Docs"));
        form.Button1Click();
        QVERIFY(dialogs.AllAnswered());
        QMimeData data;
        data.setUrls({Url("readme.txt"), Url("setup.zbrx"), QUrl::fromLocalFile(dir_.filePath("Docs") + "/")});
        QCOMPARE(EntryListBox::DroppedEntries(&data), Items(form.ListBox1));
    }
};

ZEBRIX_GUI_TEST_MAIN(TestFilesListDrop)
#include "test_files_list_drop.moc"
