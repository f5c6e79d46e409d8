// Which of the shipped languages the user asks for, for the programs that
// translate without Qt (the command line); the window asks Qt and tells the
// core (script::SetLanguage). Both follow the same rule: the first language
// the user names that is English or shipped decides, so a user who puts
// English before German reads English.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace script {

// The languages the user asks for, most wanted first, as the system names
// them ("de_DE.UTF-8", "fr", "C" on POSIX; "de-DE" on Windows). On POSIX
// from the environment: each entry of LANGUAGE (a colon list), then the
// first set one of LC_ALL, LC_MESSAGES and LANG. On Windows the user's
// preferred user-interface languages.
std::vector<std::string> AskedLanguages();

// The POSIX rule of AskedLanguages() over `variable`, which returns a
// variable's value or null when it is not set.
std::vector<std::string> AskedLanguagesFrom(const std::function<const char*(const char*)>& variable);

// The language part of a system's name: "de" for "de_DE.UTF-8", "de-AT" or
// "DE"; empty for "C", "POSIX" and names that are not a language.
std::string LanguageOfLocaleName(const std::string& name);

// The first of `asked` that is English or one of `shipped` decides: empty
// for English (the texts as written), else the shipped language ("de").
// Empty also when none is.
std::string ChosenLanguage(const std::vector<std::string>& asked, const std::vector<std::string>& shipped);

// ChosenLanguage(AskedLanguages(), the languages of the registered
// catalogues, the core's own among them).
std::string UserLanguage();

}  // namespace script
