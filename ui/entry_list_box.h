// A list box of text entries that opens its own popup menu when right-clicked
// or from the keyboard.
#pragma once

#include <QListWidget>
#include <QStringList>

class QMimeData;

// The popup menu is named by the dynamic property "popupMenu" (the object
// name of a PopupMenu of the same window), as the stored layout declares it.
// A right click gives the list the focus and leaves the selection as it is.
// From the keyboard, the Menu key and Shift+F10 open the menu at the current
// entry, or at the list's top-left corner when there is none; a list that
// has the focus shows a focus frame, whether it holds entries or not.
//
// A list whose layout sets "acceptDrops" takes files and folders dropped from
// a file manager (entry_list_box_drop.cpp); one whose layout sets the dynamic
// property "marksMissingEntries" marks the entries that name nothing on disk
// (MissingEntryMarks).
class EntryListBox : public QListWidget {
    Q_OBJECT

public:
    explicit EntryListBox(QWidget* parent = nullptr);

    QMenu* PopupMenu() const;

    // The entries a drop of `data` appends, in its order, each formed as
    // "Add files" and "Add folder" form theirs: native separators, no
    // separator at the end (a root keeps its own). Empty unless every item
    // is a local file or folder.
    static QStringList DroppedEntries(const QMimeData* data);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Where the menu opens from the keyboard, in global coordinates: the
    // bottom-left corner of the current entry (scrolled into view), or the
    // top-left corner of the list's inside when there is no current entry.
    QPoint KeyboardMenuPlace();

    // The entries of the drag over the list, formed when it entered: empty
    // unless it holds only local files and folders. A long list of URLs is
    // parsed anew each time it is read, so its moves and its drop reuse them.
    QStringList dragEntries_;
    const QMimeData* dragData_ = nullptr;
};
