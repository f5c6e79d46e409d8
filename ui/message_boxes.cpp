#include "ui/message_boxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

#include "ui/dialog_seam.h"

namespace {

void ShowMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    // An information box shows its lines as given: the box widens to the
    // longest line instead of wrapping it.
    if (icon == QMessageBox::Information)
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setMinimumWidth(label->fontMetrics().size(0, text).width());
    RunModal(box, DialogSeam::messageBox);
}

}  // namespace

QString WithFullStop(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowInformationBox(QWidget* owner, const QString& title, const QString& text)
{
    ShowMessageBox(owner, QMessageBox::Information, title, text);
}

void ShowErrorBox(const QString& title, const QString& message)
{
    ShowMessageBox(QApplication::activeWindow(), QMessageBox::Critical, title, WithFullStop(message));
}

QString TitleFromProgramFileName(const QString& fileName)
{
    const QString name = fileName.section(QLatin1Char('.'), 0, 0);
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
