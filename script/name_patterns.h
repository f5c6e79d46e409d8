// Name patterns of the file search: "*" stands for any run of bytes (none
// too), "?" for exactly one byte, and every other byte for itself. Pure text
// work on single names, no file-system access.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace script {

bool HasWildcards(std::string_view text);

// Whether the whole name matches the pattern.
bool MatchesNamePattern(std::string_view pattern, std::string_view name);

// Bytes as a tree, one node for each distinct start of the texts put in,
// frozen into flat arrays once every text is in. A node with few children
// lists them; one with many has a table of 256.
class ByteTree {
public:
    static constexpr std::uint32_t Root = 0;
    static constexpr std::uint32_t None = 0;  // no child: the root is nobody's child

    // Puts a text in and returns the node where it ends.
    std::uint32_t Insert(std::string_view text);
    void Freeze();

    std::size_t Size() const { return nodes_.size(); }
    std::uint32_t Child(std::uint32_t node, unsigned char byte) const
    {
        const Node& n = nodes_[node];
        if (n.table != NoTable)
            return tables_[n.table + byte];
        for (std::uint32_t e = n.edgesBegin; e < n.edgesEnd; ++e)
            if (edges_[e].byte == byte)
                return edges_[e].node;
        return None;
    }
    // The only child of a node that has exactly one, or None.
    std::uint32_t OnlyChild(std::uint32_t node, unsigned char& byte) const;
    template <class Visit>
    void ForEachChild(std::uint32_t node, Visit&& visit) const;

private:
    // At most this many children are listed; a node with more has a table
    // (so at most one node in five does, and the tables stay few).
    static constexpr std::size_t MostListed = 4;
    static constexpr std::uint32_t NoTable = ~std::uint32_t(0);
    struct Node {
        std::uint32_t edgesBegin = 0, edgesEnd = 0;
        std::uint32_t table = NoTable;
    };
    struct Edge {
        unsigned char byte;
        std::uint32_t node;
    };
    std::vector<std::vector<Edge>> children_{1};  // while texts are put in
    std::vector<Node> nodes_;
    std::vector<Edge> edges_;            // every node's children, in the order put in
    std::vector<std::uint32_t> tables_;  // 256 a table
};

// The least name in byte order that each of a set of patterns matches, found
// in one pass over a folder's names in any order. Names are offered once
// each. Each pattern is keyed on one of its literal parts (the bytes between
// wildcards: its start, its end or a part inside), the one fewest names have
// among the first names offered; a name is tried only against the patterns
// whose key it has where the key must stand. A pattern of wildcards alone
// depends only on a name's length.
class LeastMatches {
public:
    struct Match {
        bool found = false;
        std::string name;
        unsigned char type = 0;  // what the name was offered with
    };

    // The names offered before the keys are chosen.
    static constexpr std::size_t SampleSize = 1024;

    // Adds a pattern before the first Offer and returns its number; equal
    // patterns share one.
    std::size_t Add(std::string_view pattern);

    // Considers one name for every pattern; `type` is kept with a match.
    void Offer(std::string_view name, unsigned char type);

    // The least match of a pattern, once every name has been offered.
    const Match& Result(std::size_t pattern);

private:
    enum class Place : std::uint8_t { Start, End, Inside };
    struct Pattern {
        std::string text;
        Match least;
        std::size_t minLength = 0;  // the bytes that are no star
        bool star = false;
        std::uint64_t triedWith = 0;  // the number of the last name tried
    };
    struct Part {
        std::uint32_t literal;
        Place place;
    };

    // The literal starts, or ends read backwards, of the patterns keyed on
    // them. Walking a name down meets every pattern whose key the name has.
    class Anchors {
    public:
        void Insert(std::string_view text, bool backwards, std::size_t pattern);
        void Freeze();
        template <class Visit>
        void Walk(std::string_view name, bool backwards, Visit&& visit) const;
        bool Empty() const { return patterns_.empty(); }

    private:
        ByteTree tree_;
        std::vector<std::vector<std::size_t>> ending_;  // patterns by node, while keys are put in
        std::vector<std::uint32_t> patternsBegin_;     // frozen: node n's patterns start here in patterns_
        std::vector<std::size_t> patterns_;
        std::string shared_;  // the walk from the root while it cannot branch
        std::uint32_t afterShared_ = 0;
    };

    // Literal texts found anywhere in a name in one pass over its bytes (a
    // tree of the texts, each node linked to its longest proper end that is
    // also a start of some text).
    class Substrings {
    public:
        void Insert(std::string_view text, std::uint32_t literal);
        void Freeze();
        // visit(literal, end) for each literal that ends at byte `end`.
        template <class Visit>
        void Scan(std::string_view name, Visit&& visit) const;
        bool Empty() const { return tree_.Size() <= 1; }

    private:
        static constexpr std::uint32_t NoLiteral = ~std::uint32_t(0);
        ByteTree tree_;
        std::vector<std::uint32_t> literalOf_;   // by node
        std::vector<std::uint32_t> fallback_;    // by node: its longest proper end that is a start
        std::vector<std::uint32_t> nextEnding_;  // by node: the next node on that chain that ends a literal
    };

    void Index();
    void ChooseKeys();
    void Key(std::size_t pattern, const Part& part);
    void Try(std::string_view name, unsigned char type);
    void Consider(std::size_t pattern, std::string_view name, unsigned char type);
    void Finish();

    std::vector<Pattern> patterns_;
    std::unordered_map<std::string, std::size_t> numbers_;
    std::vector<std::string> literals_;
    std::vector<std::vector<Part>> parts_;  // by pattern, until the keys are chosen
    bool indexed_ = false;
    bool finished_ = false;
    bool sampling_ = false;
    std::vector<std::pair<std::string, unsigned char>> sample_;
    std::uint64_t names_ = 0;

    Anchors byStart_;
    Anchors byEnd_;
    Substrings inside_;
    std::vector<std::vector<std::size_t>> keyedInside_;  // patterns by literal
    // Patterns of wildcards alone, and the least name of each length.
    std::vector<std::size_t> wildcardsOnly_;
    std::vector<Match> leastOfLength_;
};

}  // namespace script
