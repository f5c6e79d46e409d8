// Shared by the window benchmarks: they run inside the program's application
// object on the offscreen platform.
#pragma once

#include <QByteArray>
#include <QCoreApplication>

#include <functional>

#include "app/application.h"
#include "bench/paired.h"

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
