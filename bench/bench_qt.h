// Shared by the window benchmarks: they run inside the program's application
// object on the offscreen platform.
#pragma once

#include <QByteArray>
#include <QCoreApplication>

#include <QEventLoop>
#include <QListWidget>

#include <functional>

#include "app/application.h"
#include "bench/paired.h"
#include "ui/missing_entry_marks.h"

// Runs the GUI thread's events until the files list has marked every entry
// that names nothing on disk. The marks are checked on a thread of their own
// after each change; a benchmark waits for them outside its timed part, so
// that one step's marks do not land in the next step's time.
inline void WaitForMarks(QListWidget* list)
{
    const MissingEntryMarks* marks = list->findChild<MissingEntryMarks*>();
    while (marks && marks->Checking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Runs the registered benchmarks inside the application; `cleanUp` runs
// before the application goes, for the windows the benchmarks kept.
inline int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& cleanUp)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ZebrixApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    cleanUp();
    return 0;
}
