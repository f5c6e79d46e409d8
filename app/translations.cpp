#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include "script/translation.h"

#include <memory>

namespace {

QString OwnTranslation(const QString& language)
{
    return QStringLiteral(":/i18n/gui_zebrix_%1.qm").arg(language);
}

// Installs the translation file `name` found in the first of `folders` that
// holds it; false when none does or it cannot be read.
bool Install(QCoreApplication& application, const QString& name, const QStringList& folders)
{
    auto translator = std::make_unique<QTranslator>(&application);
    for (const QString& folder : folders) {
        if (translator->load(name, folder)) {
            application.installTranslator(translator.release());
            return true;
        }
    }
    return false;
}

}  // namespace

QString ChosenLanguage(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale asked(name);
        if (asked.language() == QLocale::English)
            return QString();
        if (asked.language() == QLocale::C || asked.language() == QLocale::AnyLanguage)
            continue;
        const QString language = asked.name().section(QLatin1Char('_'), 0, 0);
        if (QFile::exists(OwnTranslation(language)))
            return language;
    }
    return QString();
}

QString InstallTranslations(QCoreApplication& application, const QLocale& locale)
{
    const QString language = ChosenLanguage(locale.uiLanguages());
    if (language.isEmpty())
        return QString();
    if (!Install(application, OwnTranslation(language), {QString()}))
        return QString();
    // The texts the core makes (the problems F7 shows, the errors of reading
    // and writing a script) in the window's language.
    script::SetLanguage(language.toStdString());
    // Qt's own texts: file dialogs, standard buttons, the input box's OK and
    // Cancel. Debian installs them in Qt's translations folder; the Windows
    // program folder carries them in translations/ beside the program.
    Install(application, QStringLiteral("qtbase_%1").arg(language),
            {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
             QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))});
    return language;
}
