// Start-up, two ways, each against the bare window of
// bench/bare_window_recipe.h (the window's widgets as plain Qt widgets of the
// same kinds and number), the two sides by turns:
//
// - startup_process: the whole program until its first paint: process start,
//   libraries, application object, window, show, the first paint pass. The
//   program (GUI_ZEBRIX, unchanged) and bare_window are started with the
//   probe bench/first_paint_probe.cpp preloaded, which reports the first
//   paint and the peak memory up to it and ends the process. Time runs from
//   just before the process is spawned until the report arrives; the CPU time
//   is the child's own (user and system). The peak memories stand beside it.
// - startup_window: inside one process, under the program's application
//   object: `new TForm1`, show, events until the first paint, against the
//   bare window built the same way; each window is deleted after its turn,
//   untimed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/bare_window_recipe.h"
#include "bench/bench_qt.h"
#include "ui/form1.h"

extern char** environ;

namespace {

const BareRecipe& Recipe()
{
    static const BareRecipe recipe = [] {
        TForm1 form;
        BareRecipe r = ReadRecipe(form);
        r.size = QSize(733, 584);
        return r;
    }();
    return recipe;
}

// Notes the first paint event that reaches the window or any widget in it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QWidget* window) : window_(window) {}
    bool painted = false;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && receiver->isWidgetType()
            && static_cast<QWidget*>(receiver)->window() == window_)
            painted = true;
        return false;
    }

private:
    const QWidget* window_;
};

// Shows the window and runs the event loop until a paint pass has run in it
// (the pass ends before processEvents returns).
bool ShowUntilPainted(QWidget* window)
{
    PaintWatch watch(window);
    QCoreApplication::instance()->installEventFilter(&watch);
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (!watch.painted && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&watch);
    return watch.painted;
}

void Discard(QWidget* window)
{
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Creates a window, shows it until its first paint (timed), counts its
// widgets and deletes it (untimed).
template <class Create>
Timed TimedStart(benchmark::State& state, Create create, int& widgets)
{
    QWidget* window = nullptr;
    bool painted = false;
    const Timed time = TimeOf([&] {
        window = create();
        painted = ShowUntilPainted(window);
    });
    widgets = int(window->findChildren<QWidget*>().size());
    Discard(window);
    if (!painted && !state.error_occurred())
        state.SkipWithError("a window was not painted within 5 s");
    return time;
}

void BM_StartupWindow(benchmark::State& state)
{
    const BareRecipe& recipe = Recipe();
    int widgets = 0;
    int baselineWidgets = 0;
    RunPaired(
        state, [&] { return TimedStart(state, [] { return new TForm1; }, widgets); },
        [&] { return TimedStart(state, [&] { return BuildBareWindow(recipe); }, baselineWidgets); });
    state.counters["widgets"] = widgets;
    state.counters["baseline_widgets"] = baselineWidgets;
    SetRatioTarget(state, 1.3);
}

// One start of a program until its first paint, through the probe.
struct ProcessStart {
    Timed time;
    double peakKib = 0;
    const char* fault = nullptr;
};

ProcessStart StartUntilPainted(const std::vector<std::string>& command)
{
    ProcessStart result;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        result.fault = "no pipe";
        return result;
    }
    fcntl(report[1], F_SETFD, 0);  // the child keeps the writing end

    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "FIRST_PAINT_FD=", 15) != 0)
            environment.emplace_back(*e);
    const char* preloaded = std::getenv("LD_PRELOAD");
    environment.push_back(std::string("LD_PRELOAD=") + FIRST_PAINT_PROBE
                          + (preloaded ? std::string(":") + preloaded : std::string()));
    environment.push_back("FIRST_PAINT_FD=" + std::to_string(report[1]));
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_t child = 0;
    std::string line;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data());
    close(report[1]);
    if (spawned != 0) {
        close(report[0]);
        result.fault = "the program could not be started";
        return result;
    }
    pollfd wait{report[0], POLLIN, 0};
    char chunk[64];
    while (line.find('\n') == std::string::npos) {
        const int ready = poll(&wait, 1, 10000);
        if (ready < 0 && errno == EINTR)
            continue;
        const ssize_t got = ready > 0 ? read(report[0], chunk, sizeof chunk) : 0;
        if (got <= 0)
            break;
        line.append(chunk, std::size_t(got));
    }
    result.time.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(report[0]);
    if (line.find('\n') == std::string::npos) {
        kill(child, SIGKILL);
        result.fault = "a program ended or waited 10 s without painting";
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.time.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                    + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    result.peakKib = std::atof(line.c_str());
    return result;
}

void BM_StartupProcess(benchmark::State& state)
{
    static QTemporaryDir folder;
    const QString recipeFile = folder.filePath(QStringLiteral("bare_window.recipe"));
    if (!QFile::exists(recipeFile) && !SaveRecipe(Recipe(), recipeFile)) {
        state.SkipWithError("the recipe file could not be written");
        return;
    }
    const std::vector<std::string> program{GUI_ZEBRIX_PROGRAM};
    const std::vector<std::string> bare{BARE_WINDOW_PROGRAM, QFile::encodeName(recipeFile).toStdString()};
    double peak = 0;
    double baselinePeak = 0;
    const auto run = [&](const std::vector<std::string>& command, double& peakKib) {
        const ProcessStart start = StartUntilPainted(command);
        if (start.fault && !state.error_occurred())
            state.SkipWithError(start.fault);
        peakKib = std::max(peakKib, start.peakKib);
        return start.time;
    };
    RunPaired(state, [&] { return run(program, peak); }, [&] { return run(bare, baselinePeak); });
    SetRatioTarget(state, 1.3);
    state.counters["peak_mib"] = peak / 1024;
    state.counters["baseline_peak_mib"] = baselinePeak / 1024;
}

BENCHMARK(BM_StartupProcess)->Name("startup_process")->UseManualTime()->MinTime(2.0)->MinWarmUpTime(0.5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWindow)->Name("startup_window")->UseManualTime()->MinWarmUpTime(0.2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {});
}
