// An editable combo box whose text field behaves as a SingleLineEdit.
#pragma once

#include <QComboBox>

class SingleLineComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit SingleLineComboBox(QWidget* parent = nullptr);
};
