// A number kept for each of many texts, found by the text: the texts are
// viewed where they stand, never copied, and the table is one block sized
// once, so that a list of a million entries costs no allocation per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace script {

class TextIndex {
public:
    // Room for `texts` distinct texts without growing; more may be put in.
    explicit TextIndex(std::size_t texts);

    // The number kept for `text`, and true, when it was not in yet and now
    // is with `value`; else the number it has, and false. The text must
    // stay where it is while the index is used.
    std::pair<std::uint32_t*, bool> TryEmplace(std::string_view text, std::uint32_t value)
    {
        return TryEmplace(text, HashOf(text), value);
    }

    // The number kept for `text`, or nullptr when it is not in.
    std::uint32_t* Find(std::string_view text) { return Find(text, HashOf(text)); }

    // The same with the text's HashOf worked out beforehand: a caller that
    // goes through many texts tells the index of a text some places ahead
    // (Prefetch), so that its slot is in the cache when it is asked, not
    // read from memory then.
    static std::size_t HashOf(std::string_view text);
    void Prefetch(std::size_t hash) const { __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]); }
    std::pair<std::uint32_t*, bool> TryEmplace(std::string_view text, std::size_t hash, std::uint32_t value);
    std::uint32_t* Find(std::string_view text, std::size_t hash);

    std::size_t Size() const { return size_; }

private:
    struct Slot {
        std::string_view text;
        std::uint32_t value = 0;
        std::uint32_t tag = 0;  // 0: empty; else part of the text's hash, to pass over most others unread
    };

    // The slot of the text, or the empty slot where it would go.
    Slot& SlotOf(std::string_view text, std::uint32_t tag, std::size_t hash);
    void Grow();

    std::vector<Slot> slots_;  // a power of two long, never more than half full
    std::size_t size_ = 0;
};

}  // namespace script
