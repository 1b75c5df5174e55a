/*
 * Reads and replaces the items of a merge chain by level, with one shared range check guarding
 * both.
 */
#include "game/board/model/merge_item_group.h"

#include <utility>

namespace bw {

namespace {

bool isLevelInRange(std::int32_t level, std::size_t count) {
    // A group without items has no valid level: level 0 with a count of 0 fails too.
    return level >= 0 && static_cast<std::size_t>(level) < count;
}

}  // namespace

MergeItemPtr MergeItemGroup::getItemWithLevel(std::int32_t level) const {
    return isLevelInRange(level, items.size()) ? items[static_cast<std::size_t>(level)] : nullptr;
}

void MergeItemGroup::replaceElement(std::int32_t level, MergeItemPtr item) {
    if (!item || !isLevelInRange(level, items.size())) return;
    items[static_cast<std::size_t>(level)] = std::move(item);
}

}  // namespace bw
