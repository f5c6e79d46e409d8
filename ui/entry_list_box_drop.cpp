// Files and folders dropped on a list box from a file manager: their full
// paths appended in the order of the drop. Anything that is not a local file
// or folder (a web address, plain text) is refused by the drop cursor.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

#include "ui/entry_list_box.h"

namespace {

// Copy or link, never move: accepting a move would tell the file manager
// to delete what was dropped.
bool AcceptWithoutMoving(QDropEvent* event)
{
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
        if (event->possibleActions() & action) {
            event->setDropAction(action);
            event->accept();
            return true;
        }
    }
    event->ignore();
    return false;
}

// Whether every item of the drop is a local file or folder. Asked when a
// drag enters; its moves over the list reuse the answer, since a long list
// of URLs is parsed anew each time it is read.
bool AllLocal(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return !urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl& url) {
        return url.isLocalFile() && !url.toLocalFile().isEmpty();
    });
}

}  // namespace

QStringList EntryListBox::DroppedEntries(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    QStringList entries;
    entries.reserve(urls.size());
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            return {};
        entries << QDir::toNativeSeparators(QDir::cleanPath(path));
    }
    return entries;
}

void EntryListBox::dragEnterEvent(QDragEnterEvent* event)
{
    dragTakesAll_ = acceptDrops() && AllLocal(event->mimeData());
    if (!dragTakesAll_ || !AcceptWithoutMoving(event))
        event->ignore();
}

void EntryListBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (!dragTakesAll_ || !AcceptWithoutMoving(event))
        event->ignore();
}

void EntryListBox::dragLeaveEvent(QDragLeaveEvent* event)
{
    dragTakesAll_ = false;
    event->accept();
}

void EntryListBox::dropEvent(QDropEvent* event)
{
    dragTakesAll_ = false;
    const QStringList entries = acceptDrops() ? DroppedEntries(event->mimeData()) : QStringList();
    if (entries.isEmpty() || !AcceptWithoutMoving(event)) {
        event->ignore();
        return;
    }
    addItems(entries);
}
