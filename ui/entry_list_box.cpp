#include "ui/entry_list_box.h"

#include <QContextMenuEvent>
#include <QMenu>

EntryListBox::EntryListBox(QWidget* parent) : QListWidget(parent) {}

QMenu* EntryListBox::PopupMenu() const
{
    const QString name = property("popupMenu").toString();
    return name.isEmpty() ? nullptr : window()->findChild<QMenu*>(name);
}

void EntryListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void EntryListBox::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = PopupMenu()) {
        menu->popup(event->globalPos());
        event->accept();
    }
}
