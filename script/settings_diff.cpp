#include "script/settings_diff.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace script {

namespace {

constexpr std::uint32_t None = UINT32_MAX;

// The pairs (old index, new index) of matched entries, in new order: which
// of them keep their order. The longest run of pairs whose old indices rise
// stays; every other pair has moved.
std::vector<bool> Staying(const std::vector<std::pair<std::size_t, std::size_t>>& pairs)
{
    // tails[k]: the pair that ends the best rising run of length k + 1.
    std::vector<std::size_t> tails;
    std::vector<std::size_t> previous(pairs.size(), SIZE_MAX);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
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
    while (tail < older.size() - head && tail < newer.size() - head &&
           older[older.size() - 1 - tail] == newer[newer.size() - 1 - tail])
        ++tail;
    const std::size_t oldEnd = older.size() - tail;
    const std::size_t newEnd = newer.size() - tail;
    if (head == oldEnd && head == newEnd)
        return changes;

    // Each text's unmatched old entries, first to last: a chain through `next`.
    std::unordered_map<std::string_view, std::uint32_t> first;
    first.reserve(oldEnd - head);
    std::vector<std::uint32_t> next(oldEnd - head, None);
    for (std::size_t i = oldEnd; i-- > head;) {
        auto [at, inserted] = first.try_emplace(older[i], std::uint32_t(i - head));
        if (!inserted) {
            next[i - head] = at->second;
            at->second = std::uint32_t(i - head);
        }
    }
    std::vector<bool> matchedOld(oldEnd - head, false);
    std::vector<std::pair<std::size_t, std::size_t>> pairs;  // old, new; in new order
    std::vector<std::size_t> added;
    for (std::size_t j = head; j < newEnd; ++j) {
        const auto at = first.find(newer[j]);
        if (at == first.end() || at->second == None) {
            added.push_back(j);
            continue;
        }
        const std::uint32_t old = at->second;
        at->second = next[old];
        matchedOld[old] = true;
        pairs.emplace_back(head + old, j);
    }

    for (std::size_t i = head; i < oldEnd; ++i)
        if (!matchedOld[i - head])
            changes.push_back({list, EntryChangeKind::Removed, older[i], i, EntryChange::NoIndex});
    for (const std::size_t j : added)
        changes.push_back({list, EntryChangeKind::Added, newer[j], EntryChange::NoIndex, j});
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
