#include "app/application.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QScreen>

#include "app/translations.h"

ZebrixApplication::ZebrixApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Q_INIT_RESOURCE(icons);  // the icons live in a static library
    InstallTranslations(*this, QLocale::system());
    // The window's font, "MS Sans Serif" at 8 points. Debian's fonts-wine
    // ships a free one of that name, with the same widths to the pixel, but
    // outside the font paths: it is added here. It is drawn from fixed
    // bitmaps made for 96 pixels per inch, so only at that scale; at other
    // scales, and where it is missing, the nearest in width of the scalable
    // fonts at hand stands in, rather than the system's default face.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->devicePixelRatio() == 1.0)
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial")});
    // Liberation Sans runs a little wider than the window's font (labels up
    // to 7 pixels, and the longest check box caption past its group box's
    // edge): narrowed to 97 per cent, the window's captions come within 3
    // pixels of the layout's widths either way, and every caption stays
    // inside its frame. Only the window's font; dialogs keep their own.
    if (QFontInfo(QFont(QStringLiteral("MS Sans Serif"), 8)).family() == QLatin1String("Liberation Sans")) {
        QFont narrower;
        narrower.setStretch(97);
        setFont(narrower, "TForm1");
    }
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
}
