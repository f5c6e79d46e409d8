/*
 * Reduces the locale names a system reports to one shipped language code, or to an empty string.
 * Names are gathered in order of preference, each is cut to its letters, and the first match ends
 * the search. No state is kept here, but UserLanguage() also registers the core's catalogues
 * through ShippedLanguages().
 */
#include "script/user_language.h"

#include "script/translation.h"

#include <algorithm>

namespace script {

std::vector<std::string> AskedLanguagesFrom(const std::function<const char*(const char*)>& variable)
{
    std::vector<std::string> asked;
    if (const char* list = variable("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            if (!entry.empty())
                asked.emplace_back(entry);
            // With no colon left the rest becomes empty and ends the loop; "de::fr" gives "de",
            // "fr".
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        // An empty value counts as unset, so LC_ALL="" lets LANG decide.
        if (value && *value) {
            asked.emplace_back(value);
            break;
        }
    }
    return asked;
}

std::string LanguageOfLocaleName(const std::string& name)
{
    std::string language;
    for (const char c : name) {
        if (c == '_' || c == '-' || c == '.' || c == '@')
            break;
        // A digit before any separator rejects the whole name: "d3_DE" gives empty, not "d".
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return std::string();
        language += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    // "C" and "POSIX" name no language; a language code has two or three
    // letters.
    if (language.size() < 2 || language.size() > 3)
        return std::string();
    return language;
}

std::string ChosenLanguage(const std::vector<std::string>& asked, const std::vector<std::string>& shipped)
{
    for (const std::string& name : asked) {
        const std::string language = LanguageOfLocaleName(name);
        if (language == "en")
            return std::string();
        // "C" yields an empty code, which matches no language code, so the next name is tried.
        if (std::find(shipped.begin(), shipped.end(), language) != shipped.end())
            return language;
    }
    return std::string();
}

std::string UserLanguage()
{
    return ChosenLanguage(AskedLanguages(), ShippedLanguages());
}

}  // namespace script
