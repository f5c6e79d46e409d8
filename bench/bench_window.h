// The window under test and a plain list beside it, for the benchmarks that
// time a command on the files list against QListWidget doing the same work.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QStringList>

#include <malloc.h>

#include <fstream>
#include <string>
#include <utility>

#include "bench/bench_qt.h"
#include "ui/form1.h"
#include "ui/missing_entry_marks.h"

// Both on screen (offscreen platform), made by MakeWindows and gone with
// RunListBenchmarks.
inline TForm1* form = nullptr;
inline QListWidget* plainList = nullptr;

// A plain list with ListBox1's settings, so that both lists lay out and
// paint alike.
inline QListWidget* MakePlainList(const QListWidget& like)
{
    auto* list = new QListWidget;
    list->setSelectionMode(like.selectionMode());
    list->setSelectionBehavior(like.selectionBehavior());
    list->setUniformItemSizes(like.uniformItemSizes());
    list->setEditTriggers(like.editTriggers());
    list->setHorizontalScrollBarPolicy(like.horizontalScrollBarPolicy());
    list->setVerticalScrollBarPolicy(like.verticalScrollBarPolicy());
    list->setTextElideMode(like.textElideMode());
    list->setWordWrap(like.wordWrap());
    list->setLayoutMode(like.layoutMode());
    list->setFont(like.font());
    list->resize(like.size());
    return list;
}

// `count` entries as a user on Windows adds them: absolute paths, 500 to a
// folder, that name nothing here.
inline QStringList WindowsEntries(int count)
{
    QStringList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i)
        entries << QStringLiteral("C:\\Product\\release\\part%1\\component_%2.dat").arg(i / 500).arg(i, 6, 10, QLatin1Char('0'));
    return entries;
}

inline void MakeWindows()
{
    if (form)
        return;
    form = new TForm1;
    Form1 = form;
    form->show();
    plainList = MakePlainList(*form->ListBox1);
    plainList->show();
    QCoreApplication::processEvents();
}

// Lets the list lay itself out and paints it now.
inline void Settle(QListWidget* list)
{
    QCoreApplication::processEvents();
    list->repaint();
}

// Runs the GUI thread's events until the files list has marked every entry
// that names nothing on disk. The marks are checked on a thread of their own
// after each change and come back to the GUI thread in batches while the
// user goes on; a benchmark waits for them outside its timed part, so that
// they land in neither side's time.
inline void WaitForMarks(QListWidget* list)
{
    const MissingEntryMarks* marks = list->findChild<MissingEntryMarks*>();
    while (marks && marks->Checking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The process's resident memory now (VmRSS) or at its peak (VmHWM), in MiB,
// from /proc/self/status; -1 where it is not told.
inline double MemoryMiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(line.find(':') + 1)) / 1024;
    return -1;
}

// Gives freed memory back and starts the peak afresh from what the process
// holds now (Linux: "5" to /proc/self/clear_refs), so that the peak of what
// follows, less the resident memory returned here, is what it took.
inline double StartPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return MemoryMiB("VmRSS:");
}

inline void Empty(QListWidget* list)
{
    list->clear();
    Settle(list);
}

// Times `work` on the files list, then waits, untimed, for the marks it set
// off.
template <class Work>
Timed TimeOnFilesList(Work&& work)
{
    const Timed timed = TimeOf(std::forward<Work>(work));
    WaitForMarks(form->ListBox1);
    return timed;
}

// Runs `command` on the files list by turns with QListWidget::addItems of
// `texts` into the plain list, the baseline of "Add files". Each list is
// emptied before its turn, untimed; each timed step ends with the list laid
// out and painted, and the marks of the files list are waited for untimed.
template <class Command>
PairedTotals RunAgainstAddItems(benchmark::State& state, const QStringList& texts, Command&& command)
{
    return RunPaired(
        state,
        [&] {
            Empty(form->ListBox1);
            return TimeOnFilesList([&] {
                command();
                Settle(form->ListBox1);
            });
        },
        [&] {
            Empty(plainList);
            return TimeOf([&] {
                plainList->addItems(texts);
                Settle(plainList);
            });
        });
}

inline int RunListBenchmarks(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {
        delete plainList;
        delete form;
        Form1 = nullptr;
    });
}
