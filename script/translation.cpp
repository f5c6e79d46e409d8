#include "script/translation.h"

#include "script_catalogue.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace script {
namespace {

struct State {
    std::vector<Catalogue> Catalogues;
    std::string Language;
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

}  // namespace

void AddCatalogue(const Catalogue& catalogue)
{
    TheState().Catalogues.push_back(catalogue);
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
    TheState().Language = language;
}

std::string_view Language()
{
    return TheState().Language;
}

std::string_view Translate(const char* context, const char* source)
{
    const State& state = TheState();
    if (state.Language.empty())
        return source;
    const std::pair<std::string_view, std::string_view> key{context, source};
    for (const Catalogue& catalogue : state.Catalogues) {
        if (catalogue.Language != state.Language)
            continue;
        const auto found = std::lower_bound(catalogue.Messages.begin(), catalogue.Messages.end(), key, Before);
        if (found != catalogue.Messages.end() && found->Context == key.first && found->Source == key.second &&
            !found->Translation.empty())
            return found->Translation;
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
