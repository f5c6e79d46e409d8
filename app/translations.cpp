#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "script/translation.h"
#include "script/user_language.h"

#include <memory>
#include <string>
#include <vector>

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

// The languages the program ships its own translation of.
std::vector<std::string> ShippedLanguages()
{
    const QString prefix = QStringLiteral("gui_zebrix_");
    std::vector<std::string> shipped;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({prefix + QStringLiteral("*.qm")}))
        shipped.push_back(file.sliced(prefix.size()).chopped(3).toStdString());
    return shipped;
}

}  // namespace

QString ChosenLanguage(const QStringList& uiLanguages)
{
    std::vector<std::string> asked;
    for (const QString& name : uiLanguages)
        asked.push_back(name.toStdString());
    return QString::fromStdString(script::ChosenLanguage(asked, ShippedLanguages()));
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
