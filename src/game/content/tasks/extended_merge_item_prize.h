#pragma once

#include <cstdint>
#include <vector>

#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_quantity.h"

namespace bw {

// One entry of a prize list shown to the player: an item, or an amount of experience when there is none.
struct ExtendedMergeItemPrize {
    MergeItemPtr mergeItem;
    std::int32_t experience = 0;
};

struct ExtendedMergeItemPrizeExtensions {
    // One entry per unit of each quantity, in order; an amount of 0 or less adds nothing and an id the
    // catalogue lacks gives entries without an item.
    static std::vector<ExtendedMergeItemPrize> convertToExtendedPrize(const std::vector<MergeItemQuantity>& items);
};

}  // namespace bw
