#include "app/application.h"

#include <QFont>
#include <QIcon>

#include "ui/run_command.h"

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

bool ZebrixApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
