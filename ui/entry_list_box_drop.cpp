// Files and folders dropped on a list box from a file manager: their full
// paths appended in the order of the drop. Anything that is not a local file
// or folder (a web address, plain text) is refused by the drop cursor.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "ui/entry_list_box.h"
#include "ui/run_command.h"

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
    dragData_ = event->mimeData();
    dragEntries_ = acceptDrops() ? DroppedEntries(dragData_) : QStringList();
    if (dragEntries_.isEmpty() || !AcceptWithoutMoving(event))
        event->ignore();
}

void EntryListBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (dragEntries_.isEmpty() || !AcceptWithoutMoving(event))
        event->ignore();
}

void EntryListBox::dragLeaveEvent(QDragLeaveEvent* event)
{
    dragEntries_.clear();
    dragData_ = nullptr;
    event->accept();
}

void EntryListBox::dropEvent(QDropEvent* event)
{
    RunCommand([&] {
        QStringList entries;
        if (acceptDrops())
            entries = event->mimeData() == dragData_ ? dragEntries_ : DroppedEntries(event->mimeData());
        dragEntries_.clear();
        dragData_ = nullptr;
        if (entries.isEmpty() || !AcceptWithoutMoving(event)) {
            event->ignore();
            return;
        }
        AppendEntries(entries);
    });
}
