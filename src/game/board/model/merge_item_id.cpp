/*
 * Gives an item id its text form and its hash.
 */
#include "game/board/model/merge_item_id.h"

#include <fmt/format.h>

namespace bw {

std::string MergeItemId::serializeId() const {
    return fmt::format("{}:{}", groupId, level);
}

std::size_t MergeItemId::hashCode() const {
    // Going through 32 bits first keeps a negative level from being sign-extended: -1 becomes
    // 0xFFFFFFFF.
    const auto levelBits = static_cast<std::size_t>(static_cast<std::uint32_t>(level));
    if (groupId.empty()) return levelBits;
    return (std::hash<std::string>{}(groupId)*397u) ^ levelBits;
}

}  // namespace bw
