#include "script/text_index.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace script {

namespace {

std::size_t SlotsFor(std::size_t texts)
{
    return std::bit_ceil(std::max<std::size_t>(16, texts * 2));
}

// The high half of the hash, never 0 (which marks an empty slot): the slot
// is chosen by the low bits, so that the tag tells apart texts that share one.
std::uint32_t TagOf(std::size_t hash)
{
    return std::uint32_t(std::uint64_t(hash) >> 32) | 1u;
}

}  // namespace

TextIndex::TextIndex(std::size_t texts) : slots_(SlotsFor(texts)) {}

TextIndex::Slot& TextIndex::SlotOf(std::string_view text, std::uint32_t tag, std::size_t hash)
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.tag == 0 || (slot.tag == tag && slot.text == text))
            return slot;
    }
}

void TextIndex::Grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.tag == 0)
            continue;
        SlotOf(slot.text, slot.tag, HashOf(slot.text)) = slot;
    }
}

std::size_t TextIndex::HashOf(std::string_view text)
{
    return std::hash<std::string_view>{}(text);
}

std::pair<std::uint32_t*, bool> TextIndex::TryEmplace(std::string_view text, std::size_t hash, std::uint32_t value)
{
    if ((size_ + 1) * 2 > slots_.size())
        Grow();
    const std::uint32_t tag = TagOf(hash);
    Slot& slot = SlotOf(text, tag, hash);
    if (slot.tag != 0)
        return {&slot.value, false};
    slot = {text, value, tag};
    ++size_;
    return {&slot.value, true};
}

std::uint32_t* TextIndex::Find(std::string_view text, std::size_t hash)
{
    Slot& slot = SlotOf(text, TagOf(hash), hash);
    return slot.tag != 0 ? &slot.value : nullptr;
}

}  // namespace script
