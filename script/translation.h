// The texts the core and the command line make for a person to read (error
// texts, the problems of a setup, the command line's messages and help), in
// the user's language where one of its catalogues is shipped. The texts are
// written in English in the sources and marked there with Translate(), which
// lupdate reads as Qt's translate() (-tr-function-alias), so they are kept in
// .ts files beside the window's; the catalogues are made from those files at
// build time. Nothing here needs Qt: the command line runs without it.
//
// Never for the script's own texts (section and key names, macros, preset
// values): what goes into a .zbrx is the same in every language.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script {

struct CatalogueMessage {
    std::string_view Context;
    std::string_view Source;
    std::string_view Translation;
};

// One language's translations of the messages of one part of the program,
// sorted by context, then source.
struct Catalogue {
    std::string_view Language;  // "de", "fr"
    std::span<const CatalogueMessage> Messages;
};

// Makes `catalogue`'s translations available. The catalogue lives as long as
// the program (the generated tables are static). A program's own catalogues
// are made by zebrix_add_catalogue (cmake/ZebrixCatalogue.cmake) and added by
// the AddCatalogues_<name>() it generates; the core's own are added by the
// core itself before a language is set or the shipped ones are asked for.
// Catalogues and the language are set up once at start, before any thread
// translates.
void AddCatalogue(const Catalogue& catalogue);

// The languages of the registered catalogues, each once, the core's included.
std::vector<std::string> ShippedLanguages();

// The language messages are translated into, as "de" or "fr"; empty for the
// texts as written (English).
void SetLanguage(std::string_view language);
std::string_view Language();

// `source` of `context` in the language set, or `source` itself when that
// language has no translation of it. lupdate reads the two texts where they
// are written, so both are literals at the call; the text a table keeps is
// marked there with TranslateLater.
std::string_view Translate(std::string_view context, std::string_view source);

// Marks `source` of `context` for lupdate (as QT_TRANSLATE_NOOP) where it
// stands in a table; it is translated where it is shown, by
// Translate(context, source).
constexpr const char* TranslateLater(const char* /*context*/, const char* source)
{
    return source;
}

// `pattern` with %1 ... %9 replaced by args[0] ... args[8]; a % followed by
// anything else, or by a number with no argument, stays as it is.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace script
