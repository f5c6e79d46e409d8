// Paired timing: our code and its baseline run by turns inside one benchmark,
// so that both meet the same machine load; the ratio comes from the same run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

// Wall-clock seconds, and the seconds of CPU time this thread used in them.
struct Timed {
    double wall = 0;
    double cpu = 0;

    Timed& operator+=(const Timed& other)
    {
        wall += other.wall;
        cpu += other.cpu;
        return *this;
    }
};


// A fresh folder for a benchmark's files under the system's temporary
// folder, named from `prefix`; the program ends if none can be made.
inline std::filesystem::path NewBenchFolder(const char* prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

// The usual main of a benchmark program whose benchmarks keep their files
// in one folder: runs them, then removes `folder()` and all in it.
inline int RunBenchmarksThenRemove(int argc, char** argv, std::filesystem::path (*folder)())
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
    return 0;
}

inline double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The CPU time of every thread of the process: for work that hands part of
// itself to other threads.
inline double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

template <class Work>
Timed TimeOf(Work&& work, double (*cpuSeconds)() = ThreadCpuSeconds)
{
    const double cpu = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::forward<Work>(work)();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), cpuSeconds() - cpu};
}

// The machine's load average over the last minute (/proc/loadavg), or -1.
inline double LoadAverage()
{
    double load = -1;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

// What RunPaired summed over its iterations.
struct PairedTotals {
    Timed ours;
    Timed theirs;
    benchmark::IterationCount iterations = 0;
};

// Each iteration runs `measured` and `baseline` once, the order swapping
// every time; each returns the Timed of its timed part (what it prepares
// around that is not counted). The benchmark's time is the measured side's
// wall-clock time (register it with UseManualTime). Counters: the measured
// side's CPU ms and the baseline's wall-clock ms per iteration, the ratio of
// the wall-clock sums, and the ratio of the CPU-time sums, which other
// programs' load moves much less; and the load average when the run began
// and when it ended, to stand beside the figures.
template <class Measured, class Baseline>
PairedTotals RunPaired(benchmark::State& state, Measured measured, Baseline baseline)
{
    const double loadAtStart = LoadAverage();
    Timed ours;
    Timed theirs;
    bool baselineFirst = false;
    for (auto _ : state) {
        Timed a;
        Timed b;
        if (baselineFirst) {
            b = baseline();
            a = measured();
        } else {
            a = measured();
            b = baseline();
        }
        baselineFirst = !baselineFirst;
        state.SetIterationTime(a.wall);
        ours += a;
        theirs += b;
    }
    state.counters["cpu_ms"] = benchmark::Counter(ours.cpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["baseline_ms"] = benchmark::Counter(theirs.wall * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = theirs.wall > 0 ? ours.wall / theirs.wall : 0;
    state.counters["cpu_ratio"] = theirs.cpu > 0 ? ours.cpu / theirs.cpu : 0;
    state.counters["load_start"] = loadAtStart;
    state.counters["load_end"] = LoadAverage();
    return {ours, theirs, state.iterations()};
}

// What bench/run_benchmarks.sh judges. Both are counters, so a benchmark
// states its own targets next to its code.

// The paired ratio (ours over the baseline's wall-clock time) meets its
// target when it is at most `maxRatio`, and so must the ratio of the CPU
// time: a loaded machine moves the one, work on other threads the other.
inline void SetRatioTarget(benchmark::State& state, double maxRatio)
{
    state.counters["target"] = maxRatio;
}

// An absolute figure in ms, set beside the baseline's: it must stay below
// `limitMs`, otherwise it is a STALL, counted as a missed target.
inline void SetLimitMs(benchmark::State& state, const std::string& name, double oursMs, double baselineMs,
                       double limitMs)
{
    state.counters[name] = oursMs;
    state.counters["baseline_" + name] = baselineMs;
    state.counters[name + "_limit"] = limitMs;
}
