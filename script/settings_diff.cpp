/*
 * Walks the settings in listing order and reports texts and flags that differ, and turns each pair
 * of lists into removals, additions and moves. For a list, the equal ends are cut off first, the
 * old middle is indexed by text, and the new middle is then matched against it entry by entry.
 * Staying finally picks which matched pairs kept their order. The index, the chains and the
 * matched marks count from `head`, while reported positions count from the start of the whole
 * list.
 */
#include "script/settings_diff.h"

#include <algorithm>
#include <cstdint>

#include "script/text_index.h"

namespace script {

namespace {

// Ends a chain of old entries. Positions are kept in 32 bits, so the compared middle must have
// fewer entries than this.
constexpr std::uint32_t None = UINT32_MAX;

// How many texts ahead the index is told which slot comes (TextIndex::Prefetch).
constexpr std::size_t Ahead = 16;

// The pairs (old index, new index) of matched entries, in new order: which
// of them keep their order. The longest run of pairs whose old indices rise
// stays; every other pair has moved.
std::vector<bool> Staying(const std::vector<std::pair<std::size_t, std::size_t>>& pairs)
{
    // tails[k]: the pair that ends the best rising run of length k + 1.
    std::vector<std::size_t> tails;
    std::vector<std::size_t> previous(pairs.size(), SIZE_MAX);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Old indices in `tails` strictly rise, which the binary search needs. For old indices 2,
        // 0, 1 `tails` becomes [0], [1], [1, 2]: pairs 1 and 2 stay, pair 0 has moved.
        const auto place = std::lower_bound(tails.begin(), tails.end(), pairs[i].first,
                                            [&](std::size_t pair, std::size_t old) { return pairs[pair].first < old; });
        if (place != tails.begin())
            previous[i] = *(place - 1);
        if (place == tails.end())
            tails.push_back(i);
        else
            *place = i;
    }
    std::vector<bool> staying(pairs.size(), false);
    // `tails` need not be a run itself, as a later pair may have replaced an earlier member; only
    // the links in `previous` give the run.
    for (std::size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = previous[i])
        staying[i] = true;
    return staying;
}

}  // namespace

bool OrderMatters(const SettingRow& list)
{
    return list.list == &SetupSettings::ExecuteEntries;
}

std::vector<EntryChange> CompareEntries(std::span<const std::string> older, std::span<const std::string> newer,
                                        const SettingRow* list, bool orderMatters)
{
    std::vector<EntryChange> changes;
    // What stands alike at both ends is neither added, removed nor moved.
    std::size_t head = 0;
    while (head < older.size() && head < newer.size() && older[head] == newer[head])
        ++head;
    std::size_t tail = 0;
    // Stopping at `head` keeps an entry from counting at both ends: from "a" to "a", "a" gives
    // head 1, tail 0, and new index 1 is added.
    while (tail < older.size() - head && tail < newer.size() - head &&
           older[older.size() - 1 - tail] == newer[newer.size() - 1 - tail])
        ++tail;
    const std::size_t oldEnd = older.size() - tail;
    const std::size_t newEnd = newer.size() - tail;
    if (head == oldEnd && head == newEnd)
        return changes;

    // Each text's unmatched old entries, first to last: a chain through `next`.
    TextIndex first(oldEnd - head);
    std::vector<std::size_t> oldHashes(oldEnd - head);
    for (std::size_t i = head; i < oldEnd; ++i)
        oldHashes[i - head] = TextIndex::HashOf(older[i]);
    std::vector<std::uint32_t> next(oldEnd - head, None);
    // Going backwards puts the first of equal entries at the front of its chain: for x, y, x the
    // index ends with x at 0 and next[0] is 2.
    for (std::size_t i = oldEnd; i-- > head;) {
        if (i >= head + Ahead)
            first.Prefetch(oldHashes[i - head - Ahead]);
        auto [at, inserted] = first.TryEmplace(older[i], oldHashes[i - head], std::uint32_t(i - head));
        if (!inserted) {
            next[i - head] = *at;
            *at = std::uint32_t(i - head);
        }
    }
    std::vector<bool> matchedOld(oldEnd - head, false);
    std::vector<std::pair<std::size_t, std::size_t>> pairs;  // old, new; in new order
    std::vector<std::size_t> added;
    std::vector<std::size_t> newHashes(newEnd - head);
    for (std::size_t j = head; j < newEnd; ++j)
        newHashes[j - head] = TextIndex::HashOf(newer[j]);
    for (std::size_t j = head; j < newEnd; ++j) {
        if (j + Ahead < newEnd)
            first.Prefetch(newHashes[j + Ahead - head]);
        std::uint32_t* const at = first.Find(newer[j], newHashes[j - head]);
        // Null means the old middle never had this text; None means its copies are all taken by
        // earlier new entries.
        if (!at || *at == None) {
            added.push_back(j);
            continue;
        }
        const std::uint32_t old = *at;
        *at = next[old];
        matchedOld[old] = true;
        pairs.emplace_back(head + old, j);
    }

    for (std::size_t i = head; i < oldEnd; ++i)
        if (!matchedOld[i - head])
            changes.push_back({list, EntryChangeKind::Removed, older[i], i, EntryChange::NoIndex});
    for (const std::size_t j : added)
        changes.push_back({list, EntryChangeKind::Added, newer[j], EntryChange::NoIndex, j});
    // `pairs` was filled with rising new indices, the order Staying relies on.
    if (orderMatters) {
        const std::vector<bool> staying = Staying(pairs);
        for (std::size_t k = 0; k < pairs.size(); ++k)
            if (!staying[k])
                changes.push_back({list, EntryChangeKind::Moved, newer[pairs[k].second], pairs[k].first,
                                   pairs[k].second});
    }
    return changes;
}

SettingsDiff CompareSettings(const SetupSettings& older, const SetupSettings& newer)
{
    SettingsDiff diff;
    for (const SettingRow* row : AllSettings()) {
        switch (row->kind) {
        case SettingKind::Text:
            if (TextOf(*row, older) != TextOf(*row, newer))
                diff.Settings.push_back({row, TextOf(*row, older), TextOf(*row, newer)});
            break;
        case SettingKind::Flag:
        case SettingKind::Page:
            // FlagOf tells the two kinds apart, so they share a branch; the text views stay empty.
            if (FlagOf(*row, older) != FlagOf(*row, newer))
                diff.Settings.push_back({row, {}, {}, FlagOf(*row, older), FlagOf(*row, newer)});
            break;
        case SettingKind::List: {
            std::vector<EntryChange> changes =
                CompareEntries(ListOf(*row, older), ListOf(*row, newer), row, OrderMatters(*row));
            diff.Entries.insert(diff.Entries.end(), changes.begin(), changes.end());
            break;
        }
        }
    }
    return diff;
}

}  // namespace script
