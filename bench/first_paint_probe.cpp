// Loaded into a program with LD_PRELOAD by bench_startup: at the first paint
// of any of the program's widgets it writes the program's peak memory so far
// (VmHWM, KiB) as one line to the descriptor named by FIRST_PAINT_FD, and
// ends the program at once. The program itself is unchanged; the probe hooks
// in when the application object is made.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

long PeakKib()
{
    long kib = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                kib = std::strtol(line + 6, nullptr, 10);
        std::fclose(status);
    }
    return kib;
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(int fd) : fd_(fd) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && receiver->isWidgetType()) {
            seen_ = true;
            // Reported once the paint pass that this event belongs to is over.
            QMetaObject::invokeMethod(this, [this] { Report(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Report()
    {
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%ld\n", PeakKib());
        if (write(fd_, line, std::size_t(length)) != length)
            _exit(3);
        _exit(0);
    }

    int fd_;
    bool seen_ = false;
};

void Install()
{
    const char* fd = std::getenv("FIRST_PAINT_FD");
    if (!fd)
        return;
    QCoreApplication::instance()->installEventFilter(new FirstPaint(std::atoi(fd)));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
