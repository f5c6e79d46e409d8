#include "script/translation.h"

#include "script_catalogue.h"

#include <algorithm>
#include <string>
#include <tuple>

#ifdef _WIN32
#include <windows.h>
#endif

namespace script {
namespace {

struct State {
    std::vector<Catalogue> Catalogues;
    std::string Language;
    // Windows: the translations of the language set, for each catalogue, in
    // the system's 8-bit character set (below); empty elsewhere.
    std::vector<std::vector<std::string>> Converted;
};

State& TheState()
{
    static State state;
    return state;
}

bool Before(const CatalogueMessage& message, std::pair<std::string_view, std::string_view> key)
{
    return std::tie(message.Context, message.Source) < std::tie(key.first, key.second);
}

// The core's own texts: every program that links the core translates them
// without a call of its own.
void AddCoreCatalogues()
{
    AddCatalogues_script();
}

#ifdef _WIN32
// The core's texts are in the system's 8-bit character set, as the texts of
// a setup are (the window reads them as local 8-bit); the catalogues hold
// UTF-8. On Windows that set is the ANSI code page, so each translation of
// the language set is converted once, when it is set.
std::string InSystemCharacters(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(std::size_t(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), wide);
    const int narrow = WideCharToMultiByte(CP_ACP, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string converted(std::size_t(narrow), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), wide, converted.data(), narrow, nullptr, nullptr);
    return converted;
}

void ConvertForLanguage(State& state)
{
    state.Converted.clear();
    for (const Catalogue& catalogue : state.Catalogues) {
        std::vector<std::string> converted;
        if (catalogue.Language == state.Language) {
            converted.reserve(catalogue.Messages.size());
            for (const CatalogueMessage& message : catalogue.Messages)
                converted.push_back(InSystemCharacters(message.Translation));
        }
        state.Converted.push_back(std::move(converted));
    }
}
#endif

}  // namespace

void AddCatalogue(const Catalogue& catalogue)
{
    State& state = TheState();
    state.Catalogues.push_back(catalogue);
#ifdef _WIN32
    ConvertForLanguage(state);
#endif
}

std::vector<std::string> ShippedLanguages()
{
    AddCoreCatalogues();
    std::vector<std::string> languages;
    for (const Catalogue& catalogue : TheState().Catalogues) {
        if (std::find(languages.begin(), languages.end(), catalogue.Language) == languages.end())
            languages.emplace_back(catalogue.Language);
    }
    return languages;
}

void SetLanguage(std::string_view language)
{
    AddCoreCatalogues();
    State& state = TheState();
    state.Language = language;
#ifdef _WIN32
    ConvertForLanguage(state);
#endif
}

std::string_view Language()
{
    return TheState().Language;
}

std::string_view Translate(std::string_view context, std::string_view source)
{
    const State& state = TheState();
    if (state.Language.empty())
        return source;
    const std::pair<std::string_view, std::string_view> key{context, source};
    for (std::size_t c = 0; c < state.Catalogues.size(); ++c) {
        const Catalogue& catalogue = state.Catalogues[c];
        if (catalogue.Language != state.Language)
            continue;
        const auto found = std::lower_bound(catalogue.Messages.begin(), catalogue.Messages.end(), key, Before);
        if (found != catalogue.Messages.end() && found->Context == key.first && found->Source == key.second &&
            !found->Translation.empty()) {
            if (c < state.Converted.size() && !state.Converted[c].empty())
                return state.Converted[c][std::size_t(found - catalogue.Messages.begin())];
            return found->Translation;
        }
    }
    return source;
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = std::size_t(pattern[i + 1] - '1');
            if (index < args.size()) {
                text += args.begin()[index];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace script
