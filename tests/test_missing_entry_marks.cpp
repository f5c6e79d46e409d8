// Entries of the files list that name nothing on disk: marked greyed, in
// italics, with a tooltip and the accessible description "not found";
// refreshed when entries change and when the window is activated again; the
// check runs off the GUI thread and an abandoned run shows nothing.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QDir>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <mutex>

#include "gui_test_support.h"
#include "script/script_writer.h"
#include "test_support.h"
#include "ui/form1.h"
#include "ui/missing_entry_marks.h"
#include "ui/text_conversion.h"

namespace {

MissingEntryMarks* MarksOf(const TForm1& form)
{
    return form.ListBox1->findChild<MissingEntryMarks*>();
}

// Waits until the latest check has marked every entry.
bool Settled(const TForm1& form)
{
    MissingEntryMarks* marks = MarksOf(form);
    return marks && QTest::qWaitFor([marks] { return !marks->Checking(); }, 10000);
}

QList<int> MarkedRows(const QListWidget* list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (MissingEntryMarks::IsMarked(list, i))
            rows << i;
    return rows;
}

QString AccessibleDescription(QListWidget* list, int row)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    if (!view || !view->tableInterface())
        return "<no table interface>";
    QAccessibleInterface* cell = view->tableInterface()->cellAt(row, 0);
    return cell ? cell->text(QAccessible::Description) : "<no cell>";
}

// Makes another window active, then the form again.
bool ActivateAgain(TForm1& form, QWidget& other)
{
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other))
        return false;
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

}  // namespace

class TestMissingEntryMarks : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Path(const QString& name) const { return QDir::toNativeSeparators(dir_.filePath(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkpath("Docs/sub"));
        WriteAll(dir_.filePath("readme.txt"), "x");
        WriteAll(dir_.filePath("Docs/a.txt"), "x");
    }

    // What a case made on disk goes, even when the case failed half-way.
    void cleanup()
    {
        MissingEntryMarks::beforeBatch = nullptr;
        QFile::remove(dir_.filePath("missing.txt"));
        QFile::remove(dir_.filePath("Docs/b.pdf"));
    }

    // Existing, missing, pattern-matched and unmatched entries; a file made
    // later is seen when the window is activated again, not before.
    void marksFollowTheDisk()
    {
        TForm1 form;
        QWidget other;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form) || (form.activateWindow(), QTest::qWaitForWindowActive(&form)));
        const QStringList entries = {
            Path("readme.txt"),     // 0 a file
            Path("Docs"),           // 1 a folder
            Path("Docs") + "/",     // 2 a folder, with a separator after it
            Path("missing.txt"),    // 3 nothing
            Path("Docs/*.txt"),     // 4 a pattern that matches a file
            Path("Docs/s*"),        // 5 a pattern that matches a folder
            Path("Docs/*.pdf"),     // 6 a pattern that matches nothing
            Path("D?cs/a.txt"),     // 7 a wildcard in a folder part: the search takes none
            "",                     // 8 empty
        };
        form.ListBox1->addItems(entries);
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(form.ListBox1), QList<int>({3, 6, 7, 8}));

        QListWidget* list = form.ListBox1;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            const bool marked = MissingEntryMarks::IsMarked(list, row);
            QCOMPARE(item->font().italic(), marked);
            QCOMPARE(item->foreground().color() == list->palette().color(QPalette::Disabled, QPalette::Text), marked);
            QCOMPARE(item->toolTip(), marked ? MissingEntryMarks::NotFoundToolTip : QString());
            QCOMPARE(AccessibleDescription(list, row), marked ? QString("not found") : QString());
            // Unmarked entries carry nothing beyond their text.
            if (!marked)
                QVERIFY(!item->data(Qt::FontRole).isValid() && !item->data(Qt::ForegroundRole).isValid());
        }
        QVERIFY(MissingEntryMarks::NotFoundToolTip.contains("Not found"));
        QVERIFY(MissingEntryMarks::NotFoundToolTip.contains("folder line"));

        // Made on disk meanwhile: no polling sees it...
        WriteAll(dir_.filePath("missing.txt"), "x");
        WriteAll(dir_.filePath("Docs/b.pdf"), "x");
        QTest::qWait(300);
        QCOMPARE(MarkedRows(list), QList<int>({3, 6, 7, 8}));
        // ...activating the window again does.
        QVERIFY(ActivateAgain(form, other));
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>({7, 8}));
        QVERIFY(!list->item(3)->font().italic() && list->item(3)->toolTip().isEmpty());
        QCOMPARE(AccessibleDescription(list, 3), QString());

        // Gone again and activated again: marked again.
        QVERIFY(QFile::remove(dir_.filePath("missing.txt")));
        QVERIFY(ActivateAgain(form, other));
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>({3, 7, 8}));
    }

    // A changed entry and an added one are checked again at once.
    void changedAndAddedEntries()
    {
        TForm1 form;
        form.ListBox1->addItems({Path("readme.txt"), Path("nothing")});
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(form.ListBox1), QList<int>{1});
        form.ListBox1->item(0)->setText(Path("readme.txt.old"));
        form.ListBox1->item(1)->setText(Path("Docs"));
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(form.ListBox1), QList<int>{0});
        DialogScript dialogs;
        dialogs.ChooseFiles({Path("gone.txt"), Path("readme.txt")});
        form.Button2Click();
        QVERIFY(dialogs.AllAnswered());
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(form.ListBox1), QList<int>({0, 2}));
        // Removing entries keeps the others' marks with them.
        QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {},
                          form.ListBox1->visualItemRect(form.ListBox1->item(0)).center());
        QCOMPARE(form.ListBox1->selectedItems().size(), 1);
        form.Clearselectedentrys1Click();
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(form.ListBox1), QList<int>{1});
        QCOMPARE(form.ListBox1->item(1)->text(), Path("gone.txt"));
    }

    // The marks keep the texts they have read and read back only what a
    // change may have moved or changed: after removing, inserting, editing
    // and sorting, each check marks the entries as they now stand. Texts
    // handed over by a command stand only until the next change; a
    // hand-over of another count is ignored.
    void knownTextsFollowEveryChange()
    {
        TForm1 form;
        QListWidget* list = form.ListBox1;
        MissingEntryMarks* marks = MarksOf(form);
        QVERIFY(marks);
        list->addItems({Path("readme.txt"), Path("nothing"), Path("Docs")});
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>{1});

        delete list->takeItem(0);  // nothing, Docs
        list->addItem(Path("nothing2"));  // an append starts a check
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>({0, 2}));

        list->insertItem(1, Path("gone"));  // nothing, gone, Docs, nothing2
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>({0, 1, 3}));

        list->item(0)->setText(Path("readme.txt"));  // readme.txt, gone, Docs, nothing2
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>({1, 3}));

        list->sortItems();  // Docs, gone, nothing2, readme.txt
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>({1, 2}));

        list->clear();
        list->addItems({Path("nothing"), Path("readme.txt")});
        marks->TakeTexts({Path("nothing"), Path("readme.txt")});
        list->item(0)->setText(Path("Docs"));  // before the check has started
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>());

        list->clear();
        list->addItems({Path("nothing"), Path("readme.txt")});
        marks->TakeTexts({Path("readme.txt")});
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>{0});
    }

    // Deleting many scattered entries moves the kept ones into place with
    // their marks: right after the command each kept entry shows what it
    // showed before, and the check that follows finds the same.
    void marksMoveWithTheirEntriesWhenManyGo()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QListWidget* list = form.ListBox1;
        list->clear();
        QStringList entries;
        QList<int> expected;  // marked rows once every even row is gone
        for (int i = 0; i < 60; ++i) {
            const bool missing = i % 3 == 0;
            entries << (missing ? Path(QString("nothing%1").arg(i)) : Path("readme.txt"));
            if (i % 2 == 1 && missing)
                expected << i / 2;
        }
        list->addItems(entries);
        QVERIFY(Settled(form));
        for (int row = 0; row < list->count(); row += 2)
            ClickRow(list, row, row == 0 ? Qt::NoModifier : Qt::ControlModifier);
        QCOMPARE(list->selectedItems().size(), 30);
        form.Clearselectedentrys1Click();
        QCOMPARE(list->count(), 30);
        QCOMPARE(MarkedRows(list), expected);
        for (int row = 0; row < list->count(); ++row) {
            QCOMPARE(list->item(row)->text(), entries[2 * row + 1]);
            QCOMPARE(list->item(row)->font().italic(), expected.contains(row));
        }
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), expected);
    }

    // Entries that change while a check runs abandon it: it checks no
    // further batch, and what it found is never shown.
    void aRunningCheckIsAbandoned()
    {
        std::mutex lock;
        QList<QPair<quint64, int>> batches;  // (run, first row), as they began
        QSemaphore held;
        QSemaphore release;
        std::atomic<bool> hold{true};
        MissingEntryMarks::beforeBatch = [&](std::uint64_t run, int firstRow) {
            {
                const std::lock_guard guard(lock);
                batches << qMakePair(quint64(run), firstRow);
            }
            if (hold) {
                held.release();
                release.acquire();
            }
        };

        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Row 0 names nothing; the rest exist, more than one batch of them.
        QStringList entries{Path("nothing")};
        for (int i = 0; i < 2 * MissingEntryMarks::BatchSize; ++i)
            entries << Path("readme.txt");
        form.ListBox1->addItems(entries);
        QVERIFY(QTest::qWaitFor([&] { return held.tryAcquire(); }, 10000));  // the first batch is held

        // Row 0 goes while the first batch is being checked, as a user deletes it.
        QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {},
                          form.ListBox1->visualItemRect(form.ListBox1->item(0)).center());
        form.Clearselectedentrys1Click();
        QCOMPARE(form.ListBox1->count(), 2 * MissingEntryMarks::BatchSize);
        QVERIFY(form.ListBox1->item(0)->isSelected() == false);

        // The held batch ends; its result (row 0 not found) belongs to the
        // entries as they were and must not mark today's row 0.
        release.release();
        QVERIFY(QTest::qWaitFor([&] { return held.tryAcquire(); }, 10000));  // the next run's first batch is held
        QCoreApplication::processEvents();
        QCOMPARE(MarkedRows(form.ListBox1), QList<int>{});
        {
            const std::lock_guard guard(lock);
            QCOMPARE(batches.size(), 2);
            QCOMPARE(batches[0].second, 0);
            QCOMPARE(batches[1].second, 0);
            QVERIFY(batches[1].first > batches[0].first);  // a new run, not the old one's next batch
        }
        hold = false;
        release.release();
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(form.ListBox1), QList<int>{});
        const std::lock_guard guard(lock);
        QCOMPARE(batches.size(), 3);  // the new run's two batches; the old one checked only its first
        QCOMPARE(batches[2], qMakePair(batches[1].first, MissingEntryMarks::BatchSize));
    }

    // The marks are only shown: Save writes what the writer writes, with
    // no question.
    void saveWithMarkedEntries()
    {
        DialogScript dialogs;
        TForm1 form;
        form.ListBox1->addItems({Path("readme.txt"), Path("nothing"), Path("Docs/*.pdf")});
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(form.ListBox1), QList<int>({1, 2}));
        const QString saved = dir_.filePath("saved.zbrx");
        const QString expected = dir_.filePath("expected.zbrx");
        dialogs.ChooseFiles({saved});
        form.Button4Click();
        QVERIFY(dialogs.AllAnswered());
        QVERIFY(dialogs.messages.isEmpty());
        script::WriteSetupScript(ToFileSystemPath(expected), form.ReadSettings());
        QCOMPARE(ReadAll(saved), ReadAll(expected));
        QVERIFY(ReadAll(saved).contains(",1,*.*,,%INSTALLPATH%\\nothing\r\n"));
    }
};

ZEBRIX_GUI_TEST_MAIN(TestMissingEntryMarks)
#include "test_missing_entry_marks.moc"
