#include "app/application.h"

#include <QFileInfo>
#include <QFont>
#include <QIcon>

#include <exception>

#include "ui/message_boxes.h"

QString TitleFromProgramFileName(const QString& fileName)
{
    const QString name = fileName.section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

ZebrixApplication::ZebrixApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Q_INIT_RESOURCE(icons);  // the icons live in a static library
    // The window's font, where it is missing, falls back to the nearest in
    // width of the fonts at hand rather than to the system's default face.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial")});
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
}

QString ZebrixApplication::Title() const
{
    return TitleFromProgramFileName(QFileInfo(applicationFilePath()).fileName());
}

void ZebrixApplication::ShowException(const QString& message) const
{
    ShowErrorBox(Title(), message);
}

bool ZebrixApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    return false;
}
