// The program speaks the user's language where it ships a translation of its
// own (translations/, built in as resources under :/i18n), and Qt's own
// dialogs and buttons then speak it too (Qt's qtbase_XX.qm). English is the
// language the texts are written in: with English, or a language not
// shipped, nothing is installed and every text stays as written.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The shipped language the user asks for, as "de" or "fr", or empty for the
// texts as written. `uiLanguages` are the user's languages in their order of
// preference, as QLocale::uiLanguages() gives them ("de-DE", "fr"); for the
// system's locale they come from LANGUAGE, then LC_ALL, LC_MESSAGES, LANG.
// The first that is English or shipped decides, so that English before
// German stays English: the core's rule (script::ChosenLanguage), which the
// command line follows too.
QString ChosenLanguage(const QStringList& uiLanguages);

// Installs into `application` the translations of the language chosen for
// `locale`: the program's own and, where found, Qt's (in Qt's translations
// folder, or in translations/ beside the program). Returns that language,
// empty when none was installed.
QString InstallTranslations(QCoreApplication& application, const QLocale& locale);
