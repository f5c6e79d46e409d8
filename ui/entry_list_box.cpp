/*
 * Turns the list's dynamic properties into behaviour: a popup menu found by name and marks for
 * missing entries.
 */
#include "ui/entry_list_box.h"

#include <QDynamicPropertyChangeEvent>
#include <QMouseEvent>
#include <QMenu>

#include "ui/missing_entry_marks.h"

EntryListBox::EntryListBox(QWidget* parent) : QListWidget(parent) {}

QMenu* EntryListBox::PopupMenu() const
{
    // Looked up at each call; null also when the window has no menu of that name.
    const QString name = property("popupMenu").toString();
    return name.isEmpty() ? nullptr : window()->findChild<QMenu*>(name);
}

bool EntryListBox::event(QEvent* event)
{
    // Qt sends this event after storing the value, so property() already reads the new one.
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "marksMissingEntries"
        && property("marksMissingEntries").toBool() && !findChild<MissingEntryMarks*>())
        new MissingEntryMarks(this);
    return QListWidget::event(event);
}

void EntryListBox::mousePressEvent(QMouseEvent* event)
{
    // The base class would select the entry under the pointer; the context menu event arrives
    // separately.
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}
