#include "ui/single_line_combo_box.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include "ui/single_line_edit.h"

SingleLineComboBox::SingleLineComboBox(QWidget* parent) : QComboBox(parent)
{
    auto* field = new SingleLineEdit(this);
    // When the field is left, the combo box looks for an item equal to the
    // text, with the completer's letter-case rule, and shows that item's text.
    // With the rule of completion (case aside) that would turn "<system>"
    // into the item "<System>"; so matching is exact for that moment only.
    // This connection comes before the combo box's own, the one below after.
    connect(field, &QLineEdit::editingFinished, this, [this] {
        if (QCompleter* completer = lineEdit()->completer()) {
            typingCase_ = completer->caseSensitivity();
            completer->setCaseSensitivity(Qt::CaseSensitive);
        }
    });
    // Installing the field makes the box editable, with Qt's inline completion.
    setLineEdit(field);
    connect(field, &QLineEdit::editingFinished, this, [this] {
        if (QCompleter* completer = lineEdit()->completer())
            completer->setCaseSensitivity(typingCase_);
    });
    field->installEventFilter(this);
    // After the list's own filter, so that this one sees its keys first.
    view()->installEventFilter(this);
}

// The list would open on the item last chosen, whatever the text has become
// since, and Enter would put that item in place of the text.
void SingleLineComboBox::showPopup()
{
    QComboBox::showPopup();
    const int same = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    const QModelIndex item = same < 0 ? QModelIndex() : model()->index(same, modelColumn(), rootModelIndex());
    view()->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    if (item.isValid())
        view()->scrollTo(item);
}

// The layout sets the box's name and description with its translated texts,
// after the box is polished: they are handed on when the box is shown, and
// again when the language changes, which reaches the box after the window
// has set its texts anew.
bool SingleLineComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::LanguageChange) {
        lineEdit()->setAccessibleName(accessibleName());
        lineEdit()->setAccessibleDescription(accessibleDescription());
    }
    return QComboBox::event(event);
}

// Enter on a completed text would put the completion, in the item's letter
// case, into the field. Taking the text as shown first, cursor at its end,
// leaves Enter nothing to complete. Keys reach the field through the box
// (which has the focus) or, sent to it, directly.
void SingleLineComboBox::TakeShownTextOnEnter(const QKeyEvent& key)
{
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && lineEdit()->hasSelectedText())
        lineEdit()->end(false);
}

void SingleLineComboBox::keyPressEvent(QKeyEvent* event)
{
    TakeShownTextOnEnter(*event);
    QComboBox::keyPressEvent(event);
}

bool SingleLineComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress)
        TakeShownTextOnEnter(*static_cast<QKeyEvent*>(event));
    // The list takes Enter as a shortcut; with nothing highlighted it would
    // swallow it and stay open.
    if (watched == view() && event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !view()->currentIndex().isValid()) {
            hidePopup();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}
