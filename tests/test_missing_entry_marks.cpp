// Entries of the files list that name nothing on disk: drawn greyed and in
// italics, with a tooltip, and with the accessible description "not found"
// while a screen reader is present; refreshed when entries change and when
// the window is activated again; the check runs off the GUI thread and an
// abandoned run shows nothing. A mark stays with its entry whatever a
// command does to the list.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QDir>
#include <QHelpEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <atomic>
#include <mutex>

#include "gui_test_support.h"
#include "script/problems.h"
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

// The list as drawn, beside a plain list of the same entries, size, font,
// colours and scroll position in which the rows `marked` carry the look of a mark as values of
// their own: the list's font in italics and the disabled text colour.
QPair<QImage, QImage> DrawnBesideMarkedByHand(QListWidget* list, const QList<int>& marked)
{
    QListWidget plain;
    plain.setUniformItemSizes(list->uniformItemSizes());
    plain.setHorizontalScrollBarPolicy(list->horizontalScrollBarPolicy());
    plain.setTextElideMode(list->textElideMode());
    plain.setFont(list->font());
    plain.setPalette(list->palette());
    plain.resize(list->size());
    QFont italic;
    italic.setItalic(true);
    for (int row = 0; row < list->count(); ++row) {
        auto* item = new QListWidgetItem(list->item(row)->text(), &plain);
        if (marked.contains(row)) {
            item->setData(Qt::FontRole, italic);
            item->setData(Qt::ForegroundRole, list->palette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
    list->clearSelection();
    list->setCurrentItem(nullptr);
    plain.show();
    QCoreApplication::processEvents();
    plain.verticalScrollBar()->setValue(list->verticalScrollBar()->value());
    return {list->viewport()->grab().toImage(), plain.viewport()->grab().toImage()};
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
        // Drawn as an entry with a mark's font and colour of its own is, and
        // only the marked ones; the tooltip names what Save will write.
        const auto [drawn, byHand] = DrawnBesideMarkedByHand(list, {3, 6, 7, 8});
        QCOMPARE(drawn, byHand);
        const auto [drawnAgain, unmarkedByHand] = DrawnBesideMarkedByHand(list, {});
        QVERIFY(drawnAgain != unmarkedByHand);
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(ShownToolTip(list, row),
                     MissingEntryMarks::IsMarked(list, row) ? MissingEntryMarks::NotFoundToolTip() : QString());
        // In English the marks say what F7 and zebrix-script check say.
        QCOMPARE(MissingEntryMarks::NotFoundToolTip(), FromScriptText(script::NotFoundMessage));
        QCOMPARE(MissingEntryMarks::NotFoundKeptFileToolTip(), FromScriptText(script::NotFoundKeptFileMessage));

        // Made on disk meanwhile: no polling sees it...
        WriteAll(dir_.filePath("missing.txt"), "x");
        WriteAll(dir_.filePath("Docs/b.pdf"), "x");
        QTest::qWait(300);
        QCOMPARE(MarkedRows(list), QList<int>({3, 6, 7, 8}));
        // ...activating the window again does.
        QVERIFY(ActivateAgain(form, other));
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>({7, 8}));
        QCOMPARE(ShownToolTip(list, 3), QString());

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
    // and sorting, the entries are marked as they now stand. Texts handed
    // over while appending stand only until the next change.
    void knownTextsFollowEveryChange()
    {
        TForm1 form;
        QListWidget* list = form.ListBox1;
        QVERIFY(MarksOf(form));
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
        form.ListBox1->AppendEntries({Path("nothing"), Path("readme.txt")});
        list->item(0)->setText(Path("Docs"));  // before the check has started
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>());
        form.ListBox1->AppendEntries({Path("nothing")});
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>{2});
    }

    // Deleting many scattered entries keeps each entry's mark: right after
    // the command each kept entry is drawn as it was before, and the check
    // that follows finds the same.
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
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(list->item(row)->text(), entries[2 * row + 1]);
        QCOMPARE(MarkedRows(list), expected);
        const auto [drawn, byHand] = DrawnBesideMarkedByHand(list, expected);
        QCOMPARE(drawn, byHand);
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), expected);
    }

    // Entries that come while a check runs abandon it: it checks no
    // further batch, and what it found is never shown; the check that
    // follows marks the entries as they now stand.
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

        DialogScript dialogs;
        TForm1 form;
        // A failed case lets the check go before the window waits for it.
        const auto letGo = qScopeGuard([&] {
            hold = false;
            release.release(100);
        });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Row 0 names nothing; the rest exist, more than one batch of them.
        QStringList entries{Path("nothing")};
        for (int i = 0; i < 2 * MissingEntryMarks::BatchSize; ++i)
            entries << Path("readme.txt");
        form.ListBox1->addItems(entries);
        QVERIFY(QTest::qWaitFor([&] { return held.tryAcquire(); }, 10000));  // the first batch is held

        // An entry comes while the first batch is being checked, as a user adds one.
        dialogs.Type(Path("added"));
        form.Addentrymanually1Click();
        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(form.ListBox1->count(), 2 * MissingEntryMarks::BatchSize + 2);

        // The held batch ends; the run it belongs to is over.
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
        QCOMPARE(MarkedRows(form.ListBox1), QList<int>({0, 2 * MissingEntryMarks::BatchSize + 1}));
        const std::lock_guard guard(lock);
        QCOMPARE(batches.size(), 4);  // the new run's three batches; the old one checked only its first
        QCOMPARE(batches[2], qMakePair(batches[1].first, MissingEntryMarks::BatchSize));
        QCOMPARE(batches[3], qMakePair(batches[1].first, 2 * MissingEntryMarks::BatchSize));
    }

    // A batch's result that the check sent before the user came back to the
    // window, and that arrives after, tells of the disk as it was: it is not
    // shown, though its run had not been abandoned when it was sent.
    void aResultSentBeforeARefreshIsNotShown()
    {
        std::mutex lock;
        QList<QPair<quint64, int>> batches;  // (run, first row), as they began
        QSemaphore held;
        QSemaphore release;
        MissingEntryMarks::beforeBatch = [&](std::uint64_t run, int firstRow) {
            qsizetype begun = 0;
            {
                const std::lock_guard guard(lock);
                batches << qMakePair(quint64(run), firstRow);
                begun = batches.size();
            }
            if (begun <= 3) {
                held.release();
                release.acquire();
            }
        };

        TForm1 form;
        // A failed case lets the check go before the window waits for it.
        const auto letGo = qScopeGuard([&] { release.release(100); });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Row 0 names a file not made yet; more than one batch in all.
        QStringList entries{Path("missing.txt")};
        for (int i = 0; i < MissingEntryMarks::BatchSize; ++i)
            entries << Path("readme.txt");
        form.ListBox1->addItems(entries);
        QVERIFY(QTest::qWaitFor([&] { return held.tryAcquire(); }, 10000));  // the first batch is held
        // From here no event of the window runs until the file is made and
        // the user is back: the first batch's result waits in the queue.
        release.release();
        QVERIFY(held.tryAcquire(1, 10000));  // the second batch is held: the first one's result is sent
        WriteAll(dir_.filePath("missing.txt"), "x");
        QEvent back(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form.ListBox1, &back);
        release.release();
        QVERIFY(QTest::qWaitFor([&] { return held.tryAcquire(); }, 10000));  // the next run's first batch is held
        QCoreApplication::processEvents();
        {
            const std::lock_guard guard(lock);
            QCOMPARE(batches.size(), 3);
            QCOMPARE(batches[1], qMakePair(batches[0].first, MissingEntryMarks::BatchSize));
            QCOMPARE(batches[2].second, 0);
            QVERIFY(batches[2].first > batches[0].first);
        }
        QCOMPARE(MarkedRows(form.ListBox1), QList<int>{});
        release.release();
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(form.ListBox1), QList<int>{});
    }

    // Deleting 20 scattered entries of 41 and adding one: every entry is
    // then marked as its text is found or not, those that moved included.
    void scatteredDeleteThenAdd()
    {
        DialogScript dialogs;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QListWidget* list = form.ListBox1;
        QStringList entries;
        for (int i = 0; i < 41; ++i)
            entries << (i % 3 == 0 ? Path(QString("nothing%1").arg(i)) : i % 3 == 1 ? Path("readme.txt") : Path("Docs"));
        list->addItems(entries);
        QVERIFY(Settled(form));
        for (int k = 0; k < 20; ++k)
            ClickRow(list, 2 * k + 1 + (k > 9), k == 0 ? Qt::NoModifier : Qt::ControlModifier);
        QCOMPARE(SelectedRows(list).size(), 20);
        form.Clearselectedentrys1Click();
        QCOMPARE(list->count(), 21);
        QVERIFY(SelectedRows(list).isEmpty());
        dialogs.Type(Path("nothing-added"));
        form.Addentrymanually1Click();
        QVERIFY(dialogs.AllAnswered());
        QVERIFY(Settled(form));
        QList<int> expected;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().contains("nothing"))
                expected << row;
        QCOMPARE(expected.size(), 9);  // eight kept, one added
        QCOMPARE(MarkedRows(list), expected);
        const auto [drawn, byHand] = DrawnBesideMarkedByHand(list, expected);
        QCOMPARE(drawn, byHand);
    }

    // While a screen reader is present, a marked entry's accessible
    // description is "not found", and follows the marks; one
    // that comes after the marks finds the entries described.
    void screenReadersHearTheMark()
    {
        struct ScreenReader {
            ScreenReader() { QAccessible::setActive(true); }
            ~ScreenReader() { QAccessible::setActive(false); }
        };
        TForm1 form;
        QWidget other;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QListWidget* list = form.ListBox1;
        list->addItems({Path("readme.txt"), Path("missing.txt"), Path("Docs"), Path("Docs/*.pdf")});
        QVERIFY(Settled(form));
        QCOMPARE(MarkedRows(list), QList<int>({1, 3}));
        const auto described = [list] {
            QList<int> rows;
            for (int row = 0; row < list->count(); ++row) {
                const QString description = AccessibleDescription(list, row);
                if (!description.isEmpty() && description != QString("not found"))
                    return QList<int>{-1};
                if (!description.isEmpty())
                    rows << row;
            }
            return rows;
        };
        QCOMPARE(described(), QList<int>());  // nobody listens
        const ScreenReader present;
        QCOMPARE(described(), QList<int>({1, 3}));
        WriteAll(dir_.filePath("missing.txt"), "x");
        QVERIFY(ActivateAgain(form, other));
        QVERIFY(Settled(form));
        QCOMPARE(described(), QList<int>{3});
        list->addItem(Path("gone"));
        QVERIFY(Settled(form));
        QCOMPARE(described(), QList<int>({3, 4}));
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
