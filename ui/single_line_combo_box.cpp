#include "ui/single_line_combo_box.h"

#include "ui/single_line_edit.h"

SingleLineComboBox::SingleLineComboBox(QWidget* parent) : QComboBox(parent)
{
    // Installing the field makes the box editable, with Qt's inline completion.
    setLineEdit(new SingleLineEdit(this));
}
