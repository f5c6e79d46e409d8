/*
 * Keeps a line edit to one line by repairing each edit rather than rejecting it. The guard, set as
 * the field's validator, gets the text as edited, cuts line breaks first and then what exceeds the
 * typing limit. It finds the inserted part by comparing with the text the field last reported.
 */
#include "ui/single_line_edit.h"

#include <QKeyEvent>

#include <algorithm>
#include <limits>

SingleLineGuard::SingleLineGuard(QLineEdit* edit, int typingLimit)
    : QValidator(edit), typingLimit_(typingLimit), accepted_(edit->text())
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
}

QValidator::State SingleLineGuard::validate(QString& input, int& pos) const
{
    // Pasted lines: keep what came before the first line break, drop the rest
    // of the pasted text (which ends at the cursor), keep what followed it.
    const auto found = std::find_if(input.cbegin(), input.cend(),
                                    [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); });
    const qsizetype lineBreak = found == input.cend() ? -1 : found - input.cbegin();
    if (lineBreak >= 0) {
        // With "x\ny" pasted between "ab" and "cd", the cursor is at 5 and the break at 3: two
        // characters go, leaving "abxcd" and the cursor at 3.
        const qsizetype pastedEnd = std::max<qsizetype>(pos, lineBreak);
        input.remove(lineBreak, pastedEnd - lineBreak);
        input.remove(QLatin1Char('\r'));
        input.remove(QLatin1Char('\n'));
        pos = int(lineBreak);
    }

    if (typingLimit_ > 0 && input.size() > typingLimit_) {
        // Find the inserted run by comparing with the text before the change.
        const QString& before = accepted_;
        qsizetype prefix = 0;
        const qsizetype shorter = std::min(before.size(), input.size());
        while (prefix < shorter && before[prefix] == input[prefix])
            ++prefix;
        qsizetype suffix = 0;
        // Stops short of the prefix, so no character counts twice: "aa" grown to "aaa" gives
        // prefix 2, suffix 0.
        while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == input[input.size() - 1 - suffix])
            ++suffix;
        const qsizetype insertedRun = input.size() - prefix - suffix;
        if (insertedRun > 0) {
            // With limit 5, "abcd" turned into "abXYZcd" has room for 1 and becomes "abXcd"; a
            // text already past the limit has room for none.
            const qsizetype room = std::max<qsizetype>(0, typingLimit_ - (input.size() - insertedRun));
            const qsizetype keep = std::min(insertedRun, room);
            input = input.left(prefix + keep) + input.right(suffix);
            pos = int(prefix + keep);
        }
    }
    return Acceptable;
}

void MakeSingleLine(QLineEdit* edit, int typingLimit)
{
    edit->setMaxLength(std::numeric_limits<int>::max());
    // The edit, as parent, deletes the guard; setValidator takes no ownership.
    edit->setValidator(new SingleLineGuard(edit, typingLimit));
}

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent)
{
    MakeSingleLine(this);
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Alt with a key that has no printable text, such as an arrow, still reaches QLineEdit.
    const bool typesWithAlt = (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
                              !event->text().isEmpty() && event->text().front().isPrint();
    if (typesWithAlt) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
