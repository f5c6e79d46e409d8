#include "ui/list_commands.h"

#include <QListWidget>

#include "ui/input_box.h"

namespace list_commands {

void AddByHand(QListWidget* list)
{
    const QString entry = InputBox(QStringLiteral("manually entry"), QStringLiteral("Your entry"), QString());
    if (!entry.isEmpty())
        list->addItem(entry);
}

void ChangeSelected(QListWidget* list)
{
    const int count = list->count();
    for (int i = 0; i < count; ++i) {
        QListWidgetItem* item = list->item(i);
        if (item && item->isSelected())
            item->setText(InputBox(QStringLiteral("Change entry"), QStringLiteral("Change the entry"), item->text()));
    }
}

void DeleteSelected(QListWidget* list)
{
    // Downwards, so that a removal never shifts an index still to be visited.
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->item(i)->isSelected())
            delete list->takeItem(i);
}

void Clear(QListWidget* list)
{
    list->clear();
}

}  // namespace list_commands
