// A list box of text entries that opens its own popup menu when right-clicked.
#pragma once

#include <QListWidget>

// The popup menu is named by the dynamic property "popupMenu" (the object
// name of a PopupMenu of the same window), as the stored layout declares it.
// A right click gives the list the focus and leaves the selection as it is.
class EntryListBox : public QListWidget {
    Q_OBJECT

public:
    explicit EntryListBox(QWidget* parent = nullptr);

    QMenu* PopupMenu() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
