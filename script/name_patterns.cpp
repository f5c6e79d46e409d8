/*
 * Finds, for each of many patterns at once, the least name in byte order that matches it, while
 * names arrive one at a time. Patterns are added first; the first name offered, or the first
 * result asked for, splits them into the literals between their wildcards. Each pattern with a
 * literal is filed under one of them, in a tree read from the name's start, one read from its end,
 * or an automaton that finds literals anywhere. A name then meets just the patterns whose literal
 * it holds, and MatchesNamePattern decides. Patterns of wildcards alone are answered last, by name
 * length.
 */
#include "script/name_patterns.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>
#include <tuple>

namespace script {

namespace {

constexpr auto npos = std::string_view::npos;

bool IsWildcard(char c)
{
    return c == '*' || c == '?';
}

}  // namespace

bool HasWildcards(std::string_view text)
{
    // Two searches for one byte each run faster than one for either. An
    // empty text may have no bytes at all to search (a null data pointer).
    return !text.empty() &&
           (std::memchr(text.data(), '*', text.size()) || std::memchr(text.data(), '?', text.size()));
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
        // The star is tested before the plain comparison, because a name may itself hold a "*",
        // which would otherwise use up the pattern's star as one ordinary character.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (star != npos) {
            // The last star takes one more character and the rest is tried again behind it. With
            // "*ab" on "aab", "b" fails against the second "a", so the star takes the first "a"
            // and "ab" then fits.
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern can match only if it is all stars.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// ---- ByteTree ----

std::uint32_t ByteTree::Insert(std::string_view text)
{
    assert(nodes_.empty());
    std::uint32_t node = Root;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        auto& edges = children_[node];
        const auto at = std::find_if(edges.begin(), edges.end(), [byte](const Edge& e) { return e.byte == byte; });
        if (at != edges.end()) {
            node = at->node;
            continue;
        }
        // The edge is stored before the node is added: emplace_back may move children_, and the
        // reference edges would then dangle.
        const auto added = static_cast<std::uint32_t>(children_.size());
        edges.push_back({byte, added});
        children_.emplace_back();
        node = added;
    }
    return node;
}

// Lays the edges of all nodes end to end in one array, each node keeping its range. Insert works
// on children_, which is emptied here, so all texts must be in before this call.
void ByteTree::Freeze()
{
    nodes_.resize(children_.size());
    for (std::size_t n = 0; n < children_.size(); ++n) {
        const auto& edges = children_[n];
        nodes_[n].edgesBegin = static_cast<std::uint32_t>(edges_.size());
        edges_.insert(edges_.end(), edges.begin(), edges.end());
        nodes_[n].edgesEnd = static_cast<std::uint32_t>(edges_.size());
        // A node with many edges also gets a table of 256 entries, one for each byte value, with
        // None where no child follows.
        if (edges.size() > MostListed) {
            nodes_[n].table = static_cast<std::uint32_t>(tables_.size());
            tables_.resize(tables_.size() + 256, None);
            for (const Edge& e : edges)
                tables_[nodes_[n].table + e.byte] = e.node;
        }
    }
    children_.clear();
    children_.shrink_to_fit();
}

// Gives None both for a leaf and for a node that branches; byte is then left as it was.
std::uint32_t ByteTree::OnlyChild(std::uint32_t node, unsigned char& byte) const
{
    const Node& n = nodes_[node];
    if (n.edgesEnd - n.edgesBegin != 1)
        return None;
    byte = edges_[n.edgesBegin].byte;
    return edges_[n.edgesBegin].node;
}

template <class Visit>
void ByteTree::ForEachChild(std::uint32_t node, Visit&& visit) const
{
    for (std::uint32_t e = nodes_[node].edgesBegin; e < nodes_[node].edgesEnd; ++e)
        visit(edges_[e].byte, edges_[e].node);
}

// ---- Anchors ----

void LeastMatches::Anchors::Insert(std::string_view text, bool backwards, std::size_t pattern)
{
    // Keys for name ends are stored reversed, so the same tree can be followed from the last
    // character back: ".txt" is kept as "txt.".
    const std::string key = backwards ? std::string(text.rbegin(), text.rend()) : std::string(text);
    const std::uint32_t node = tree_.Insert(key);
    if (ending_.size() <= node)
        ending_.resize(node + 1);
    // Several patterns may end at one node: "a*b" and "a*c" can both be filed under "a".
    ending_[node].push_back(pattern);
}

void LeastMatches::Anchors::Freeze()
{
    tree_.Freeze();
    ending_.resize(tree_.Size());
    // The extra last entry closes the range of the last node, so the patterns of node n run from
    // patternsBegin_[n] up to patternsBegin_[n + 1].
    patternsBegin_.resize(tree_.Size() + 1);
    for (std::size_t n = 0; n < ending_.size(); ++n) {
        patternsBegin_[n] = static_cast<std::uint32_t>(patterns_.size());
        patterns_.insert(patterns_.end(), ending_[n].begin(), ending_[n].end());
    }
    patternsBegin_[ending_.size()] = static_cast<std::uint32_t>(patterns_.size());
    // The bytes every key begins with, checked at once: the patterns of one
    // folder often share them (a name's start, an extension).
    std::uint32_t node = ByteTree::Root;
    unsigned char byte = 0;
    // Stops at the first node where a key ends or the tree branches, as going further would pass
    // over a shorter key. "abc" and "abd" share "ab"; "a" and "ab" share only "a".
    while (ending_[node].empty()) {
        const std::uint32_t next = tree_.OnlyChild(node, byte);
        if (next == ByteTree::None)
            break;
        shared_ += static_cast<char>(byte);
        node = next;
    }
    afterShared_ = node;
    ending_.clear();
}

template <class Visit>
void LeastMatches::Anchors::Walk(std::string_view name, bool backwards, Visit&& visit) const
{
    if (name.size() < shared_.size())
        return;
    for (std::size_t k = 0; k < shared_.size(); ++k)
        if (name[backwards ? name.size() - 1 - k : k] != shared_[k])
            return;
    std::uint32_t node = afterShared_;
    for (std::size_t k = shared_.size();; ++k) {
        // Patterns are visited before the end of the name is tested, so a key as long as the whole
        // name counts. Shorter keys on the way count too: "abc" meets both "a" and "ab".
        for (std::uint32_t p = patternsBegin_[node]; p < patternsBegin_[node + 1]; ++p)
            visit(patterns_[p]);
        if (k == name.size())
            return;
        node = tree_.Child(node, static_cast<unsigned char>(name[backwards ? name.size() - 1 - k : k]));
        if (node == ByteTree::None)
            return;
    }
}

// ---- Substrings ----

void LeastMatches::Substrings::Insert(std::string_view text, std::uint32_t literal)
{
    const std::uint32_t node = tree_.Insert(text);
    if (literalOf_.size() <= node)
        literalOf_.resize(node + 1, NoLiteral);
    // A node holds one literal number, so each distinct text must be inserted under a single
    // number.
    literalOf_[node] = literal;
}

// Builds an Aho-Corasick automaton. A node's fallback is the longest proper ending of its text
// that is also in the tree; nextEnding_ is the nearest node down that chain where a literal ends.
void LeastMatches::Substrings::Freeze()
{
    tree_.Freeze();
    literalOf_.resize(tree_.Size(), NoLiteral);
    fallback_.assign(tree_.Size(), ByteTree::Root);
    nextEnding_.assign(tree_.Size(), ByteTree::None);
    // Breadth first, so that a node's fallback is done before its children's.
    std::vector<std::uint32_t> order{ByteTree::Root};
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Taken by value and by index, because order grows while the children are visited.
        const std::uint32_t parent = order[i];
        tree_.ForEachChild(parent, [&](unsigned char byte, std::uint32_t child) {
            order.push_back(child);
            std::uint32_t fallback = ByteTree::Root;
            // Children of the root fall back to the root. Looking the byte up there would find the
            // child itself, and the chain would never end.
            if (parent != ByteTree::Root) {
                for (std::uint32_t at = fallback_[parent];; at = fallback_[at]) {
                    if (const std::uint32_t next = tree_.Child(at, byte); next != ByteTree::None) {
                        fallback = next;
                        break;
                    }
                    if (at == ByteTree::Root)
                        break;
                }
            }
            // With "abc" and "bc", node "ab" falls back to "b", so "abc" falls back to "bc" and
            // has it as its next ending.
            fallback_[child] = fallback;
            nextEnding_[child] = literalOf_[fallback] != NoLiteral ? fallback : nextEnding_[fallback];
        });
    }
}

template <class Visit>
void LeastMatches::Substrings::Scan(std::string_view name, Visit&& visit) const
{
    std::uint32_t node = ByteTree::Root;
    for (std::size_t k = 0; k < name.size(); ++k) {
        const auto byte = static_cast<unsigned char>(name[k]);
        // Falls back to ever shorter endings until one can take the byte; at the root the byte is
        // dropped. The name is thus read once, without going back.
        for (;;) {
            if (const std::uint32_t next = tree_.Child(node, byte); next != ByteTree::None) {
                node = next;
                break;
            }
            if (node == ByteTree::Root)
                break;
            node = fallback_[node];
        }
        // Reports the literals that end at this character, longest first; k is the index of their
        // last character.
        for (std::uint32_t at = literalOf_[node] != NoLiteral ? node : nextEnding_[node]; at != ByteTree::None;
             at = nextEnding_[at])
            visit(literalOf_[at], k);
    }
}

// ---- LeastMatches ----

std::size_t LeastMatches::Add(std::string_view pattern)
{
    // A pattern added after indexing would be filed under no key and never be tried.
    assert(!indexed_);
    // A pattern added twice gets the number it had before, so both callers read one result.
    const auto [at, added] = numbers_.try_emplace(std::string(pattern), patterns_.size());
    if (added) {
        Pattern p;
        p.text = pattern;
        // A star may stand for nothing, so it adds no length, while "?" does: "a*?b" needs at
        // least 3 characters.
        for (const char c : pattern) {
            if (c == '*')
                p.star = true;
            else
                ++p.minLength;
        }
        patterns_.push_back(std::move(p));
    }
    return at->second;
}

void LeastMatches::Index()
{
    indexed_ = true;
    std::unordered_map<std::string_view, std::uint32_t> literalNumbers;
    parts_.resize(patterns_.size());
    bool choice = false;
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
        const std::string_view text = patterns_[i].text;
        for (std::size_t begin = 0; begin < text.size();) {
            if (IsWildcard(text[begin])) {
                ++begin;
                continue;
            }
            std::size_t end = begin;
            while (end < text.size() && !IsWildcard(text[end]))
                ++end;
            const std::string_view literal = text.substr(begin, end - begin);
            // The map's keys are views into the pattern texts, which stay unchanged while it
            // lives. Equal literals of different patterns share one number.
            const auto [at, added] = literalNumbers.try_emplace(literal, std::uint32_t(literals_.size()));
            if (added)
                literals_.emplace_back(literal);
            // "ab*c?d" gives "ab" at the start, "c" inside and "d" at the end. A pattern without
            // wildcards is one literal at the start.
            const Place place = begin == 0 ? Place::Start : end == text.size() ? Place::End : Place::Inside;
            parts_[i].push_back({at->second, place});
            begin = end;
        }
        if (parts_[i].empty())
            wildcardsOnly_.push_back(i);
        // Names are held back for sampling only if some pattern has more than one literal to
        // choose from.
        choice = choice || parts_[i].size() > 1;
    }
    if (choice) {
        // Which part is the rarest is read off the first names offered.
        sampling_ = true;
        sample_.reserve(SampleSize);
    } else {
        ChooseKeys();
    }
}

// Picks one literal for each pattern to be filed under. Any of them would give right answers,
// since a matching name must hold them all; a rare one spares full comparisons. Without a sample
// all counts are 0 and the length decides.
void LeastMatches::ChooseKeys()
{
    // How many of the sampled names have each literal at the start, at the
    // end and anywhere.
    struct Counts {
        std::uint32_t start = 0, end = 0, inside = 0;
        std::uint64_t lastName = 0;
    };
    std::vector<Counts> counts(literals_.size());
    if (!sample_.empty()) {
        Substrings all;
        for (std::uint32_t l = 0; l < literals_.size(); ++l)
            all.Insert(literals_[l], l);
        all.Freeze();
        std::uint64_t number = 0;
        for (const auto& [name, type] : sample_) {
            ++number;
            const std::string_view sampled = name;  // a lambda cannot take a structured binding in C++20
            all.Scan(sampled, [&](std::uint32_t literal, std::size_t end) {
                Counts& c = counts[literal];
                if (end + 1 == literals_[literal].size())
                    ++c.start;
                if (end + 1 == sampled.size())
                    ++c.end;
                // A name that holds the literal several times counts once. Numbers start at 1, so
                // the initial 0 stands for no name yet.
                if (c.lastName != number) {
                    c.lastName = number;
                    ++c.inside;
                }
            });
        }
    }
    const auto cost = [&](const Part& part) {
        const Counts& c = counts[part.literal];
        const std::uint32_t names = part.place == Place::Start ? c.start : part.place == Place::End ? c.end : c.inside;
        // Fewest names first; then the longer literal; then an anchored one,
        // whose walk stops early.
        return std::make_tuple(names, std::numeric_limits<std::size_t>::max() - literals_[part.literal].size(),
                               part.place == Place::Inside);
    };
    keyedInside_.resize(literals_.size());
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
        if (parts_[i].empty())
            continue;
        const Part* best = &parts_[i].front();
        for (const Part& part : parts_[i])
            if (cost(part) < cost(*best))
                best = &part;
        Key(i, *best);
    }
    byStart_.Freeze();
    byEnd_.Freeze();
    inside_.Freeze();
    parts_.clear();
}

void LeastMatches::Key(std::size_t pattern, const Part& part)
{
    const std::string& literal = literals_[part.literal];
    switch (part.place) {
    case Place::Start:
        byStart_.Insert(literal, false, pattern);
        break;
    case Place::End:
        byEnd_.Insert(literal, true, pattern);
        break;
    case Place::Inside:
        // The literal enters the automaton with its first pattern only; later ones just join its
        // list.
        if (keyedInside_[part.literal].empty())
            inside_.Insert(literal, part.literal);
        keyedInside_[part.literal].push_back(pattern);
        break;
    }
}

// Does the cheap tests before the full match. A name not below the one already found cannot change
// the result, whether it matches or not.
void LeastMatches::Consider(std::size_t pattern, std::string_view name, unsigned char type)
{
    Pattern& p = patterns_[pattern];
    if (p.triedWith == names_)
        return;  // a key inside that the name has twice
    p.triedWith = names_;
    if (p.least.found && name >= p.least.name)
        return;
    // Without a star the length must be exact: "a?c" is compared with names of 3 characters only.
    if (name.size() < p.minLength || (!p.star && name.size() != p.minLength))
        return;
    if (!MatchesNamePattern(p.text, name))
        return;
    p.least.found = true;
    p.least.name.assign(name);
    p.least.type = type;
}

void LeastMatches::Try(std::string_view name, unsigned char type)
{
    // Each name gets its own number, by which Consider knows a pattern it has already tried with
    // it.
    ++names_;
    const auto consider = [&](std::size_t pattern) { Consider(pattern, name, type); };
    if (!byStart_.Empty())
        byStart_.Walk(name, false, consider);
    if (!byEnd_.Empty())
        byEnd_.Walk(name, true, consider);
    if (!inside_.Empty()) {
        inside_.Scan(name, [&](std::uint32_t literal, std::size_t) {
            for (const std::size_t pattern : keyedInside_[literal])
                consider(pattern);
        });
    }
    // Patterns of wildcards alone depend only on length, so the least name of each length is kept
    // once for all of them.
    if (!wildcardsOnly_.empty()) {
        if (leastOfLength_.size() <= name.size())
            leastOfLength_.resize(name.size() + 1);
        Match& least = leastOfLength_[name.size()];
        if (!least.found || name < least.name) {
            least.found = true;
            least.name.assign(name);
            least.type = type;
        }
    }
}

void LeastMatches::Offer(std::string_view name, unsigned char type)
{
    assert(!finished_);
    if (!indexed_)
        Index();
    if (!sampling_) {
        Try(name, type);
        return;
    }
    sample_.emplace_back(name, type);
    if (sample_.size() < SampleSize)
        return;
    // The keys are in place from here on, so the held names are tried now and later ones go
    // straight to Try.
    sampling_ = false;
    ChooseKeys();
    for (const auto& [sampled, sampledType] : sample_)
        Try(sampled, sampledType);
    sample_.clear();
    sample_.shrink_to_fit();
}

void LeastMatches::Finish()
{
    if (!indexed_)
        Index();
    // Fewer names came than the sample takes: the keys are chosen from those there are, and the
    // names tried now, or they would be lost.
    if (sampling_) {
        sampling_ = false;
        ChooseKeys();
        for (const auto& [sampled, sampledType] : sample_)
            Try(sampled, sampledType);
        sample_.clear();
    }
    finished_ = true;
    if (wildcardsOnly_.empty())
        return;
    // A pattern of wildcards alone matches every name of its length, or of
    // at least its length when it has a star: the least of those lengths.
    std::vector<const Match*> leastFrom(leastOfLength_.size() + 1, nullptr);
    // Runs from the longest length down, the extra last entry being null. With "b" and "abc"
    // offered, leastFrom[1] is "abc", so "?*" gets "abc" while "?" gets "b".
    for (std::size_t length = leastOfLength_.size(); length-- > 0;) {
        const Match* here = leastOfLength_[length].found ? &leastOfLength_[length] : nullptr;
        const Match* above = leastFrom[length + 1];
        leastFrom[length] = !here ? above : !above || here->name < above->name ? here : above;
    }
    for (const std::size_t i : wildcardsOnly_) {
        Pattern& p = patterns_[i];
        const Match* least = nullptr;
        // A pattern that needs more characters than the longest name has stays without a match.
        if (p.minLength < leastOfLength_.size())
            least = p.star ? leastFrom[p.minLength]
                           : leastOfLength_[p.minLength].found ? &leastOfLength_[p.minLength] : nullptr;
        if (least)
            p.least = *least;
    }
}

// The first call ends the search, so all names must be offered before it. The number is the one
// Add gave; found stays false where nothing matched.
const LeastMatches::Match& LeastMatches::Result(std::size_t pattern)
{
    if (!finished_)
        Finish();
    return patterns_[pattern].least;
}

}  // namespace script
