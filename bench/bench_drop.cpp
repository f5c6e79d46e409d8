// A drop of 20,000 files from a file manager on the files list, through the
// drag-enter, drag-move and drop events, against QListWidget::addItems of the
// same paths into a plain list with ListBox1's settings, the two run by turns.
// Both lists are on screen (offscreen platform); each is emptied before its
// turn, untimed, and each timed step ends with the list laid out and painted.
// The paths name nothing on disk, so the files list's not-found check marks
// every one of them, on its own thread and in batches after the drop; the
// benchmark waits for it outside the timed part.
#include <QDir>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

#include "bench/bench_window.h"

namespace {

QStringList Paths(int count)
{
    QStringList paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i)
        paths << QDir::toNativeSeparators(QStringLiteral("/home/user/projects/product/release/part%1/component_%2.dat")
                                              .arg(i / 500)
                                              .arg(i, 6, 10, QLatin1Char('0')));
    return paths;
}

// What a file manager's drop delivers to the list: enter, one move, drop,
// each to the widget the window hands them to (the list's viewport).
bool Drop(QListWidget* list, const QMimeData& data)
{
    QWidget* target = list->viewport();
    if (!target->acceptDrops())
        return false;
    const QPoint at = target->rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return enter.isAccepted() && move.isAccepted() && drop.isAccepted();
}

void BM_Drop(benchmark::State& state)
{
    MakeWindows();
    const QStringList paths = Paths(int(state.range(0)));
    // The file manager's side: the URLs as a file manager puts them.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(QDir::fromNativeSeparators(path));
    data.setData(QStringLiteral("text/uri-list"), [&] {
        QByteArray list;
        for (const QUrl& url : urls)
            list += url.toEncoded() + "\r\n";
        return list;
    }());
    bool dropped = true;
    RunAgainstAddItems(state, paths, [&] { dropped = Drop(form->ListBox1, data) && dropped; });
    if (!dropped)
        state.SkipWithError("the drop was refused");
    else if (form->ListBox1->count() != paths.size() || plainList->count() != paths.size()
             || form->ListBox1->item(0)->text() != paths.first())
        state.SkipWithError("a list did not take the entries");
    SetRatioTarget(state, 1.5);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Drop)->Name("drop")->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunListBenchmarks(argc, argv);
}
