// The core's translations without Qt: filling patterns, looking texts up in
// the catalogues made from .ts files at build time (the core's own, and a
// fixture catalogue in the made-up language "xx"), and choosing the language
// from the environment.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fixture_catalogue.h"
#include "script/io_error.h"
#include "script/problems.h"
#include "script/translation.h"
#include "script/user_language.h"

namespace {

// Sets the language for one case and back to English after it.
struct LanguageSet {
    explicit LanguageSet(std::string_view language) { script::SetLanguage(language); }
    ~LanguageSet() { script::SetLanguage(""); }
};

}  // namespace

TEST_CASE("Format fills %1 to %9 once, and leaves every other percent sign as it is")
{
    struct Case {
        std::string_view pattern;
        std::vector<std::string_view> args;
        std::string_view expected;
    };
    const Case cases[] = {
        {"%1 and %2", {"a", "b"}, "a and b"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"x"}, "xx"},
        {"%9|%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "9|1"},
        {"%10", {"a"}, "a0"},                        // %1, then a plain 0
        {"%2 stays", {"a"}, "%2 stays"},             // no second argument
        {"%0 and %a and 100%", {"a"}, "%0 and %a and 100%"},
        {"%%1%", {"NAME"}, "%NAME%"},
        {"%1 %2", {"%2", "b"}, "%2 b"},              // an argument is not filled again
        {"%1", {""}, ""},
        {"", {"a"}, ""},
        {"end %", {"a"}, "end %"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.pattern);
        std::string result;
        switch (c.args.size()) {
        case 1: result = script::Format(c.pattern, {c.args[0]}); break;
        case 2: result = script::Format(c.pattern, {c.args[0], c.args[1]}); break;
        case 9:
            result = script::Format(c.pattern, {c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5],
                                                c.args[6], c.args[7], c.args[8]});
            break;
        default: FAIL("no case for that many arguments");
        }
        CHECK(result == c.expected);
    }
}

TEST_CASE("the core's own catalogue translates its texts in German and French, and is there without a call")
{
    const auto shipped = script::ShippedLanguages();
    CHECK(std::count(shipped.begin(), shipped.end(), "de") == 1);
    CHECK(std::count(shipped.begin(), shipped.end(), "fr") == 1);

    CHECK(script::Translate("InOutError", "File access denied") == "File access denied");
    {
        LanguageSet german("de");
        CHECK(script::Translate("InOutError", "File access denied") == "Zugriff auf die Datei verweigert");
        CHECK(script::InOutErrorText(ENOENT) == "Datei nicht gefunden");
        CHECK(script::Format(script::Translate("ScriptReader", "section %1 comes after %2"), {"[FILES]", "[BUILD]"}) ==
              "der Abschnitt [FILES] steht nach [BUILD]");
        CHECK(script::InfoOf(script::ProblemRule::ShortName).id == "short-name");
        CHECK(script::InfoOf(script::ProblemRule::ShortName).description ==
              "Der Kurzname des Produkts ist leer oder kann kein Ordnername sein.");
        // The same message in another context is another message.
        CHECK(script::Translate("Problems", "File access denied") == "File access denied");
    }
    {
        LanguageSet french("fr");
        CHECK(script::Translate("InOutError", "File access denied") == "Accès au fichier refusé");
        CHECK(script::Translate("Settings", "Execute after install") == "Exécuter après l'installation");
    }
    // A language with no catalogue, and a text no catalogue holds, read as written.
    {
        LanguageSet none("it");
        CHECK(script::Translate("InOutError", "File access denied") == "File access denied");
    }
    {
        LanguageSet german("de");
        CHECK(script::Translate("InOutError", "A text no catalogue holds") == "A text no catalogue holds");
    }
}

TEST_CASE("a catalogue made from a .ts file keeps every byte and only the finished translations")
{
    AddCatalogues_fixture();
    AddCatalogues_fixture();  // a second call adds nothing
    LanguageSet made("xx");
    struct Case {
        std::string_view context;
        std::string_view source;
        std::string_view expected;
    };
    const Case cases[] = {
        {"Zeta", "say \"hi\" \\ ??= 'quoted'", "sag \"hallo\" \\ ??= 'zitiert'"},
        {"Zeta", "two\nlines", "zwei\nZeilen"},
        {"Zeta", "unfinished", "unfinished"},
        {"Zeta", "vanished", "vanished"},
        {"Zeta", "obsolete", "obsolete"},
        {"Zeta", "empty", "empty"},
        // Sorted as bytes: lower case after upper case, UTF-8 after ASCII.
        {"alpha", "lower-case context", "Kontext in Kleinbuchstaben"},
        {"\xC3\x84rger", "Gr\xC3\xB6\xC3\x9F" "e 1", "Gr\xC3\xB6\xC3\x9F" "e \xC3\xBC" "1 \xC3\xA9" "2"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.source);
        CHECK(script::Translate(c.context, c.source) == c.expected);
    }
    const auto shipped = script::ShippedLanguages();
    CHECK(std::count(shipped.begin(), shipped.end(), "xx") == 1);
}

TEST_CASE("the language asked for in the environment: the first that is English or shipped decides")
{
    struct Case {
        std::map<std::string, std::string> environment;
        std::string_view expected;
    };
    const Case cases[] = {
        {{{"LANGUAGE", "de:fr"}}, "de"},
        {{{"LANGUAGE", "fr:de"}}, "fr"},
        {{{"LANGUAGE", "en:de"}}, ""},
        {{{"LANGUAGE", "en_GB:de"}}, ""},
        {{{"LANGUAGE", "it:sv:fr"}}, "fr"},
        {{{"LANGUAGE", "de_AT"}}, "de"},
        {{{"LANGUAGE", "::fr_CA"}}, "fr"},
        {{{"LANGUAGE", "it"}, {"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANGUAGE", "it"}, {"LANG", "en_US.UTF-8"}}, ""},
        {{{"LANGUAGE", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE@euro"}}, "de"},
        {{{"LANG", "C"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANGUAGE", "C:de"}}, "de"},
        // LC_ALL, then LC_MESSAGES, then LANG: the first one set decides.
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "fr"},
        {{{"LC_MESSAGES", "de_CH.UTF-8"}, {"LANG", "fr_FR"}}, "de"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const auto variable = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        std::string shown;
        for (const auto& [name, value] : c.environment)
            shown += name + "=" + value + " ";
        CAPTURE(shown);
        CHECK(script::ChosenLanguage(script::AskedLanguagesFrom(variable), {"de", "fr"}) == c.expected);
    }
}
