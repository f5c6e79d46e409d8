// Drives the window's real "Add files" dialog component as a person would
// with many files: a folder of N files, the dialog opened on it, every file
// selected with Ctrl+A in the file list, Open pressed. Prints how long each
// stage took, and the longest single step of the GUI thread in it (the
// longest the window did not answer), for running under perf or callgrind:
//
//     profile_file_dialog N [folder] [--select-silently]
//
// The folder is made (N empty files) unless it holds N files already.
// --select-silently selects every file through the view's selection model
// with its signals blocked, skipping what the dialog does on a selection
// change (with 100,000 files that takes most of an hour on a busy machine),
// to time what comes after it.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "ui/file_dialogs.h"

namespace {

QElapsedTimer clock_;
qint64 last_ = 0;
double lastCpu_ = 0;
// The GUI thread's steps, seen from a timer that asks to run every 10 ms,
// as often as the stages' own polling: the gap between two of its runs is a
// step that held the thread (less up to 10 ms). A finer timer makes the
// dialog's model take the folder's entries in more, smaller batches, which
// costs it more.
qint64 lastTick_ = 0;
qint64 longestStep_ = 0;

void Tick()
{
    const qint64 now = clock_.elapsed();
    longestStep_ = std::max(longestStep_, now - lastTick_);
    lastTick_ = now;
}

// CPU time of the whole process (every thread), in ms: on a busy machine the
// wall-clock time says more about the others than about the dialog.
double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

void Stage(const char* what)
{
    const qint64 now = clock_.elapsed();
    const double cpu = ProcessCpuMs();
    // The step running now counts too: a stage may end inside one.
    const qint64 longest = std::max(longestStep_, now - lastTick_);
    std::printf("%-40s %8lld ms wall %8.0f ms CPU %8lld ms longest step\n", what, now - last_, cpu - lastCpu_,
                longest);
    std::fflush(stdout);
    last_ = now;
    lastCpu_ = cpu;
    longestStep_ = 0;
}

void MakeFolder(const QString& folder, int count)
{
    QDir().mkpath(folder);
    if (QDir(folder).entryList(QDir::Files).size() == count)
        return;
    for (int i = 0; i < count; ++i) {
        QFile file(QStringLiteral("%1/file%2.txt").arg(folder).arg(i, 6, 10, QLatin1Char('0')));
        file.open(QIODevice::WriteOnly);
    }
}

// Polls (as a person waits) until `ready` holds, then runs `then`.
template <class Ready, class Then>
void When(Ready ready, Then then)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, ready, then] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: profile_file_dialog N [folder]\n");
        return 2;
    }
    const int count = QString::fromLocal8Bit(argv[1]).toInt();
    const bool silently = argc > 3 && qstrcmp(argv[3], "--select-silently") == 0;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                    : QDir::temp().filePath(QStringLiteral("profile_file_dialog_%1").arg(count));
    MakeFolder(folder, count);

    QWidget owner;
    owner.resize(733, 584);
    owner.show();
    // Set up as the window sets up "Add files"; opened on the folder.
    FileDialog dialog(FileDialog::Kind::Open, &owner);
    dialog.Title = QStringLiteral("Choose file(s) for the setup");
    dialog.AllowMultiSelect = true;
    dialog.FileMustExist = true;
    dialog.FileName = QDir::toNativeSeparators(folder + QStringLiteral("/file000000.txt"));

    clock_.start();
    lastCpu_ = ProcessCpuMs();
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, &Tick);
    ticker.start();
    QFileDialog* shown = nullptr;
    QAbstractItemView* files = nullptr;
    When([&] { return (shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr; },
         [&] {
             Stage("dialog shown");
             // The list of files as shown: the details, or the plain list.
             files = shown->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
             if (!files || !files->isVisible())
                 files = shown->findChild<QAbstractItemView*>(QStringLiteral("listView"));
             When([&] { return files->model()->rowCount(files->rootIndex()) >= count; }, [&] {
                 Stage("folder listed");
                 files->setFocus();
                 if (silently) {
                     const QSignalBlocker quiet(files->selectionModel());
                     files->selectAll();
                     Stage("all selected, signals blocked");
                 } else {
                     QTest::keyClick(files, Qt::Key_A, Qt::ControlModifier);
                     Stage("Ctrl+A: all selected");
                 }
                 QApplication::processEvents();
                 Stage("events after the selection");
                 QObject::connect(shown, &QDialog::accepted, [&] { Stage("Open pressed: QFileDialog accepted"); });
                 auto* buttons = shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                 QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
             });
         });
    const bool confirmed = dialog.Execute(&owner);
    Stage("Open pressed: Execute returned");
    std::printf("confirmed %d, %lld files handed over\n", int(confirmed), qlonglong(dialog.Files.size()));
    return confirmed && dialog.Files.size() == count ? 0 : 1;
}
