// A list box from the keyboard: the Menu key and Shift+F10 open its popup
// menu at the current entry, and a focused list shows a focus frame.
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <cmath>

#include "ui/entry_list_box.h"

QPoint EntryListBox::KeyboardMenuPlace()
{
    QPoint place(0, 0);
    if (QListWidgetItem* current = currentItem()) {
        scrollToItem(current);
        place = visualItemRect(current).bottomLeft() + QPoint(0, 1);
    }
    return viewport()->mapToGlobal(place);
}

void EntryListBox::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 stands for the Menu key, which the platform turns into a
    // context menu event of the keyboard.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(0, 0), mapToGlobal(QPoint(0, 0)),
                                    event->modifiers());
        contextMenuEvent(&menuEvent);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void EntryListBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = PopupMenu();
    if (!menu)
        return;
    // The keyboard's menu opens where the keyboard is, whatever place the
    // event names (for the Menu key that is the pointer's or the list's).
    menu->popup(event->reason() == QContextMenuEvent::Keyboard ? KeyboardMenuPlace() : event->globalPos());
    event->accept();
}

void EntryListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void EntryListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

// The focus frame: a line in the highlight colour just inside the list's
// border, as wide as the border's scale (one device pixel at 1 x, two at
// 1.5 x and 2 x), on whole device pixels, so that a list placed on half a
// pixel keeps all four sides. An empty list has no current entry whose own
// focus mark would show where the keyboard is: the frame shows it.
void EntryListBox::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    const QTransform toDevice = painter.deviceTransform();
    const QRectF device = toDevice.mapRect(QRectF(viewport()->rect()));
    const QRect whole(QPoint(int(std::ceil(device.left())), int(std::ceil(device.top()))),
                      QPoint(int(std::floor(device.right())) - 1, int(std::floor(device.bottom())) - 1));
    const int line = std::max(1, int(std::lround(toDevice.m11())));
    if (whole.width() <= 2 * line || whole.height() <= 2 * line)
        return;
    // From here on, coordinates are device pixels.
    painter.setTransform(toDevice.inverted());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
    painter.fillRect(QRect(whole.left(), whole.top(), whole.width(), line), colour);
    painter.fillRect(QRect(whole.left(), whole.bottom() - line + 1, whole.width(), line), colour);
    painter.fillRect(QRect(whole.left(), whole.top(), line, whole.height()), colour);
    painter.fillRect(QRect(whole.right() - line + 1, whole.top(), line, whole.height()), colour);
}
