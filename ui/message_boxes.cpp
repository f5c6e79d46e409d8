/*
 * Builds the program's message boxes on the stack and runs them through RunModal under one seam.
 * The information, report and error boxes share ShowMessageBox, while AskQuestion sets up its own
 * box because it needs a choice of buttons and an answer. An error that ended a command passes
 * from ShowException, which supplies the title, to ShowErrorBox, which completes the message with
 * WithFullStop.
 */
#include "ui/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

#include "ui/dialog_seam.h"

namespace {

enum class Lines { AsGiven, Wrapped };

void ShowMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text,
                    Lines lines = Lines::Wrapped)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    // Lines as given: the box widens to the longest line instead of wrapping
    // it. Otherwise Qt's box wraps a line wider than half the screen, and
    // within words once a word is wider than the room it leaves.
    if (lines == Lines::AsGiven)
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setMinimumWidth(label->fontMetrics().size(0, text).width());
    RunModal(box, DialogSeam::messageBox);
}

}  // namespace

QMessageBox::StandardButton AskQuestion(QWidget* owner, const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escape)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, buttons, owner);
    // The button exists only when the caller asked for Discard; otherwise the pointer is null.
    if (QAbstractButton* discard = box.button(QMessageBox::Discard))
        discard->setText(QCoreApplication::translate("MessageBoxes", "Don't Save"));
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escape);
    RunModal(box, DialogSeam::messageBox);
    // With no button clicked this gives NoButton, which the return turns into the escape answer.
    const QMessageBox::StandardButton chosen = box.standardButton(box.clickedButton());
    return chosen == QMessageBox::NoButton ? escape : chosen;
}

QString WithFullStop(const QString& message)
{
    // "Disk full" gains a stop, as "l" sorts after it; "Done." and "Failed!" stay as they are. The
    // empty check comes first because back() needs a character.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowInformationBox(QWidget* owner, const QString& title, const QString& text)
{
    ShowMessageBox(owner, QMessageBox::Information, title, text, Lines::AsGiven);
}

void ShowReportBox(QWidget* owner, const QString& title, const QString& text)
{
    ShowMessageBox(owner, QMessageBox::Information, title, text, Lines::Wrapped);
}

void ShowErrorBox(const QString& title, const QString& message)
{
    ShowMessageBox(QApplication::activeWindow(), QMessageBox::Critical, title, WithFullStop(message));
}

QString TitleFromProgramFileName(const QString& fileName)
{
    const QString name = fileName.section(QLatin1Char('.'), 0, 0);
    // SETUP.v2.exe gives SETUP above and Setup here. The first character keeps its case, so
    // mySetup.exe gives mysetup.
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    return TitleFromProgramFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void ShowException(const QString& message)
{
    ShowErrorBox(ApplicationTitle(), message);
}
