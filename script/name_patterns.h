// Name patterns of the file search: "*" stands for any run of bytes (none
// too), "?" for exactly one byte, and every other byte for itself. Pure text
// work on single names, no file-system access.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script {

bool HasWildcards(std::string_view text);

// Whether the whole name matches the pattern.
bool MatchesNamePattern(std::string_view pattern, std::string_view name);

// The least name in byte order that each of a set of patterns matches, found
// in one pass over a folder's names in any order. Names are offered once
// each; a pattern costs nothing for a name that cannot match its literal
// start (or, for a pattern that starts with a wildcard, its literal end).
class LeastMatches {
public:
    struct Match {
        bool found = false;
        std::string name;
        unsigned char type = 0;  // what the name was offered with
    };

    // Adds a pattern before the first Offer and returns its number; equal
    // patterns share one.
    std::size_t Add(std::string_view pattern);

    // Considers one name for every pattern; `type` is kept with a match.
    void Offer(std::string_view name, unsigned char type);

    const Match& Result(std::size_t pattern) const { return patterns_[pattern].least; }

private:
    struct Pattern {
        std::string text;
        Match least;
    };

    // The literal starts (or ends, read backwards) of the patterns as a tree
    // of bytes, frozen into flat arrays once every pattern is known. Walking
    // a name down it meets every pattern whose literal part the name has.
    class Anchors {
    public:
        void Insert(std::string_view text, bool backwards, std::size_t pattern);
        void Freeze();
        template <class Visit>
        void Walk(std::string_view name, bool backwards, Visit&& visit) const;

    private:
        // A node with few children lists them; one with many has a table of
        // 256 (at most one node in four can, so the tables stay few).
        static constexpr std::uint32_t NoTable = ~std::uint32_t(0);
        struct Node {
            std::uint32_t edgesBegin = 0, edgesEnd = 0;
            std::uint32_t table = NoTable;
            std::uint32_t patternsBegin = 0, patternsEnd = 0;
        };
        struct Edge {
            unsigned char byte;
            std::uint32_t node;
        };
        // While patterns are added: children by byte, patterns by node.
        std::vector<std::vector<Edge>> children_{1};
        std::vector<std::vector<std::size_t>> endingHere_{1};
        // Frozen.
        std::vector<Node> nodes_;
        std::vector<Edge> edges_;
        std::vector<std::uint32_t> tables_;  // 256 a table; 0 for no child (the root is no child)
        std::vector<std::size_t> patterns_;
        std::string shared_;  // the walk from the root while it cannot branch
        std::uint32_t afterShared_ = 0;
    };

    void Index();
    void Consider(std::size_t pattern, std::string_view name, unsigned char type);

    std::vector<Pattern> patterns_;
    std::unordered_map<std::string, std::size_t> numbers_;
    Anchors byStart_;
    Anchors byEnd_;  // patterns that start with a wildcard
    std::vector<std::size_t> unanchored_;
    bool indexed_ = false;
};

}  // namespace script
