// An editable combo box whose text field behaves as a SingleLineEdit.
#pragma once

#include <QComboBox>

// While typing, the field completes the text to the first item that begins
// with it, letter case aside, and the typed letters keep their case. Leaving
// the field (Tab, Enter, a click elsewhere) keeps exactly the text shown: an
// item is taken as the current one only when it matches that text exactly.
//
// The drop-down list opens with the item that is the text, letter case and
// all, highlighted, or none: Enter on a highlight the user has not moved
// keeps the text, and Enter with nothing highlighted closes the list.
//
// The field, which takes the box's focus, carries the box's accessible name
// and description: a screen reader meets the field, not the box.
class SingleLineComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit SingleLineComboBox(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeShownTextOnEnter(const QKeyEvent& key);

    Qt::CaseSensitivity typingCase_ = Qt::CaseInsensitive;
};
