// A one-line edit box: it never holds a line break, has no length limit of
// its own, and optionally limits typing the way a native edit control does.
#pragma once

#include <QLineEdit>
#include <QValidator>

// Keeps a line edit's text on one line and, when a typing limit is set,
// lets no insertion grow the text past it (a longer text set from code
// stays whole, and deleting is always allowed).
class SingleLineGuard : public QValidator {
    Q_OBJECT

public:
    explicit SingleLineGuard(QLineEdit* edit, int typingLimit = 0);
    State validate(QString& input, int& pos) const override;

private:
    int typingLimit_;
    QString accepted_;  // the text before the change being validated
};

// Alt with a letter (or any key that types) types nothing: the window has no
// access keys for it to reach, and a native edit box ignores it. AltGr, which
// Windows reports as Ctrl+Alt, still types its character.
class SingleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SingleLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Gives a line edit the single-line behaviour above.
void MakeSingleLine(QLineEdit* edit, int typingLimit = 0);
