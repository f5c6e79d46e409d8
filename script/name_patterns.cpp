#include "script/name_patterns.h"

#include <algorithm>
#include <cassert>

namespace script {

namespace {

constexpr auto npos = std::string_view::npos;

// The pattern's bytes before its first wildcard and after its last one: a
// matching name starts and ends with them.
std::string_view LiteralStart(std::string_view pattern)
{
    return pattern.substr(0, std::min(pattern.find_first_of("*?"), pattern.size()));
}

std::string_view LiteralEnd(std::string_view pattern)
{
    const auto last = pattern.find_last_of("*?");
    return last == npos ? pattern : pattern.substr(last + 1);
}

}  // namespace

bool HasWildcards(std::string_view text)
{
    for (const char c : text)
        if (c == '*' || c == '?')
            return true;
    return false;
}

bool MatchesNamePattern(std::string_view pattern, std::string_view name)
{
    // Greedy, returning to the last star when the rest fails: a later star
    // can take whatever an earlier one would have taken, so no further
    // backtracking is needed.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (star != npos) {
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::size_t LeastMatches::Add(std::string_view pattern)
{
    assert(!indexed_);
    const auto [at, added] = numbers_.try_emplace(std::string(pattern), patterns_.size());
    if (added)
        patterns_.push_back({std::string(pattern), {}});
    return at->second;
}

void LeastMatches::Anchors::Insert(std::string_view text, bool backwards, std::size_t pattern)
{
    std::uint32_t node = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[backwards ? text.size() - 1 - k : k]);
        auto& edges = children_[node];
        const auto at = std::find_if(edges.begin(), edges.end(), [byte](const Edge& e) { return e.byte == byte; });
        if (at != edges.end()) {
            node = at->node;
            continue;
        }
        const auto added = static_cast<std::uint32_t>(children_.size());
        edges.push_back({byte, added});
        children_.emplace_back();
        endingHere_.emplace_back();
        node = added;
    }
    endingHere_[node].push_back(pattern);
}

void LeastMatches::Anchors::Freeze()
{
    constexpr std::size_t MostListed = 4;
    nodes_.resize(children_.size());
    for (std::size_t n = 0; n < children_.size(); ++n) {
        const auto& edges = children_[n];
        if (edges.size() > MostListed) {
            nodes_[n].table = static_cast<std::uint32_t>(tables_.size());
            tables_.resize(tables_.size() + 256, 0);
            for (const Edge& e : edges)
                tables_[nodes_[n].table + e.byte] = e.node;
        } else {
            nodes_[n].edgesBegin = static_cast<std::uint32_t>(edges_.size());
            edges_.insert(edges_.end(), edges.begin(), edges.end());
            nodes_[n].edgesEnd = static_cast<std::uint32_t>(edges_.size());
        }
        nodes_[n].patternsBegin = static_cast<std::uint32_t>(patterns_.size());
        patterns_.insert(patterns_.end(), endingHere_[n].begin(), endingHere_[n].end());
        nodes_[n].patternsEnd = static_cast<std::uint32_t>(patterns_.size());
    }
    // The bytes every anchor begins with, checked at once: the patterns of
    // one folder often share them (a name's start, an extension).
    std::uint32_t node = 0;
    while (children_[node].size() == 1 && endingHere_[node].empty()) {
        shared_ += static_cast<char>(children_[node][0].byte);
        node = children_[node][0].node;
    }
    afterShared_ = node;
    children_.clear();
    endingHere_.clear();
}

template <class Visit>
void LeastMatches::Anchors::Walk(std::string_view name, bool backwards, Visit&& visit) const
{
    if (nodes_.size() <= 1)
        return;  // nothing but the root
    if (name.size() < shared_.size())
        return;
    for (std::size_t k = 0; k < shared_.size(); ++k)
        if (name[backwards ? name.size() - 1 - k : k] != shared_[k])
            return;
    const Node* node = &nodes_[afterShared_];
    for (std::uint32_t p = node->patternsBegin; p < node->patternsEnd; ++p)
        visit(patterns_[p]);
    for (std::size_t k = shared_.size(); k < name.size(); ++k) {
        const auto byte = static_cast<unsigned char>(name[backwards ? name.size() - 1 - k : k]);
        std::uint32_t next = 0;
        if (node->table != NoTable) {
            next = tables_[node->table + byte];
        } else {
            for (std::uint32_t e = node->edgesBegin; e < node->edgesEnd; ++e)
                if (edges_[e].byte == byte)
                    next = edges_[e].node;
        }
        if (next == 0)
            return;
        node = &nodes_[next];
        for (std::uint32_t p = node->patternsBegin; p < node->patternsEnd; ++p)
            visit(patterns_[p]);
    }
}

void LeastMatches::Index()
{
    indexed_ = true;
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
        const std::string_view text = patterns_[i].text;
        if (const auto start = LiteralStart(text); !start.empty())
            byStart_.Insert(start, false, i);
        else if (const auto end = LiteralEnd(text); !end.empty())
            byEnd_.Insert(end, true, i);
        else
            unanchored_.push_back(i);
    }
    byStart_.Freeze();
    byEnd_.Freeze();
}

void LeastMatches::Consider(std::size_t pattern, std::string_view name, unsigned char type)
{
    Match& least = patterns_[pattern].least;
    if (least.found && name >= least.name)
        return;
    if (!MatchesNamePattern(patterns_[pattern].text, name))
        return;
    least.found = true;
    least.name.assign(name);
    least.type = type;
}

void LeastMatches::Offer(std::string_view name, unsigned char type)
{
    if (!indexed_)
        Index();
    const auto consider = [&](std::size_t pattern) { Consider(pattern, name, type); };
    byStart_.Walk(name, false, consider);
    byEnd_.Walk(name, true, consider);
    for (const std::size_t p : unanchored_)
        Consider(p, name, type);
}

}  // namespace script
