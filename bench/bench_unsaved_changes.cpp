// What keeping track of unsaved changes costs beside a long files list.
//
// keystroke: a letter typed into PRODUCTSHORTNAME and deleted again, by key
// events, with the events they set off run (the settings compared, the
// caption marked and unmarked), in a window whose files list holds N
// entries, against the same in a window whose files list is empty. Typing
// must not read the list: the ratio stays near 1 however long it is.
//
// entry_changed, entry_moved: on a list of N entries beside a field, watched
// by UnsavedChanges, against the same list and field unwatched, the events
// each change sets off run: the last entry changed and changed back (the
// watcher compares that entry), and the first entry moved to the end and
// back by removing and adding it (the length is as it was, so the watcher
// compares every entry: the most a list command costs it).
//
// take_as_saved: the watcher taking a list of N entries as saved, as it
// does after every open and save (it reads the list's texts back), against
// QListWidget::addItems of the same entries into an empty list, the cost of
// filling it. Reported, with no target: it is what an open or a save adds.
//
// Filling the lists and the check that marks the files list's entries (on
// its own thread) are not timed.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "bench/bench_window.h"
#include "ui/unsaved_changes.h"

namespace {

TForm1* emptyForm = nullptr;

// The files list of the window under test holds `count` entries, checked
// and marked.
void Fill(int count)
{
    if (form->ListBox1->count() == count)
        return;
    const QStringList entries = WindowsEntries(count);
    form->ListBox1->clear();
    form->ListBox1->addItems(entries);
    WaitForMarks(form->ListBox1);
}

// A key pressed and released on `field`, as the system delivers it, and the
// events it sets off run.
void Key(QLineEdit* field, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
    QCoreApplication::processEvents();
}

void TypeAndDelete(QLineEdit* field)
{
    Key(field, Qt::Key_X, QStringLiteral("x"));
    Key(field, Qt::Key_Backspace, QString());
}

void BM_Keystroke(benchmark::State& state)
{
    MakeWindows();
    if (!emptyForm) {
        emptyForm = new TForm1;
        emptyForm->show();
    }
    Fill(int(state.range(0)));
    form->Edit1->end(false);
    emptyForm->Edit1->end(false);
    const QString before = form->Edit1->text();
    RunPaired(
        state, [&] { return TimeOf([] { TypeAndDelete(form->Edit1); }); },
        [&] { return TimeOf([] { TypeAndDelete(emptyForm->Edit1); }); });
    if (form->Edit1->text() != before || emptyForm->Edit1->text() != before)
        state.SkipWithError("the keys did not type and delete a letter");
    SetRatioTarget(state, 1.5);
}

// A list beside a field, as the window's area holds them, watched or not.
struct Area {
    QWidget widget;
    QListWidget* list = new QListWidget(&widget);
    QLineEdit* field = new QLineEdit(&widget);
    UnsavedChanges* watcher = nullptr;

    Area(const QStringList& entries, bool watched)
    {
        list->addItems(entries);
        if (watched)
            watcher = new UnsavedChanges({{field}, {}, {list}, {}}, &widget);
    }
};

void ChangeLastAndBack(QListWidget* list)
{
    QListWidgetItem* last = list->item(list->count() - 1);
    const QString text = last->text();
    last->setText(text + QLatin1Char('x'));
    QCoreApplication::processEvents();
    last->setText(text);
    QCoreApplication::processEvents();
}

void MoveFirstToEndAndBack(QListWidget* list)
{
    QListWidgetItem* first = list->takeItem(0);
    QCoreApplication::processEvents();
    list->addItem(first);
    QCoreApplication::processEvents();
    QListWidgetItem* last = list->takeItem(list->count() - 1);
    QCoreApplication::processEvents();
    list->insertItem(0, last);
    QCoreApplication::processEvents();
}

void BM_WatchedList(benchmark::State& state, void (*change)(QListWidget*))
{
    const QStringList entries = WindowsEntries(int(state.range(0)));
    Area watched(entries, true);
    Area unwatched(entries, false);
    const PairedTotals totals = RunPaired(
        state, [&] { return TimeOf([&] { change(watched.list); }); },
        [&] { return TimeOf([&] { change(unwatched.list); }); });
    if (watched.watcher->Differ() || watched.list->count() != entries.size())
        state.SkipWithError("the list did not come back as it was");
    const double iterations = double(totals.iterations);
    SetLimitMs(state, "op_ms", totals.ours.wall * 1e3 / iterations, totals.theirs.wall * 1e3 / iterations, 100);
}

void BM_TakeAsSaved(benchmark::State& state)
{
    const QStringList entries = WindowsEntries(int(state.range(0)));
    Area watched(entries, true);
    QListWidget filled;
    RunPaired(
        state, [&] { return TimeOf([&] { watched.watcher->TakeAsSaved(); }); },
        [&] {
            filled.clear();
            return TimeOf([&] { filled.addItems(entries); });
        });
}

BENCHMARK(BM_Keystroke)->Name("keystroke")->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WatchedList, entry_changed, ChangeLastAndBack)
    ->Name("entry_changed")->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WatchedList, entry_moved, MoveFirstToEndAndBack)
    ->Name("entry_moved")->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeAsSaved)->Name("take_as_saved")->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {
        delete emptyForm;
        delete plainList;
        delete form;
        Form1 = nullptr;
    });
}
