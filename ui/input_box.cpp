/*
 * Asks the user for one line of text in a modal dialog that is built on the stack for each call.
 * The label, field and buttons are children of that dialog and go with it, so the answer is read
 * from the field before the function returns. A caller cannot tell Cancel from OK on an unchanged
 * text: both give the default back.
 */
#include "ui/input_box.h"

#include <limits>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/dialog_seam.h"
#include "ui/single_line_edit.h"

namespace {

constexpr int TypingLimit = 255;

}  // namespace

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText)
{
    QDialog box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(caption);
    box.setMinimumWidth(320);

    auto* label = new QLabel(prompt, &box);
    label->setObjectName(QStringLiteral("InputBoxPrompt"));
    label->setWordWrap(true);
    auto* field = new QLineEdit(&box);
    field->setObjectName(QStringLiteral("InputBoxField"));
    // The default is shown whole, however long; only typing is limited.
    field->setMaxLength(std::numeric_limits<int>::max());
    // Set after the maximum is raised, since a field cuts its text to the maximum length in force.
    field->setText(defaultText);
    MakeSingleLine(field, TypingLimit);
    field->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);

    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);

    // The size has to be settled first, because the centring below works from box.size().
    box.adjustSize();
    if (const QScreen* screen = box.screen())
        box.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, box.size(), screen->availableGeometry()).topLeft());
    field->setFocus();

    return RunModal(box, DialogSeam::inputBox) == QDialog::Accepted ? field->text() : defaultText;
}
