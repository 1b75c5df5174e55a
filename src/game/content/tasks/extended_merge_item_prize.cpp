/*
 * Flattens item quantities into single prize entries, each with experience 0.
 */
#include "game/content/tasks/extended_merge_item_prize.h"

namespace bw {

std::vector<ExtendedMergeItemPrize> ExtendedMergeItemPrizeExtensions::convertToExtendedPrize(
    const std::vector<MergeItemQuantity>& items) {
    std::vector<ExtendedMergeItemPrize> prizes;
    for (const MergeItemQuantity& quantity : items) {
        if (quantity.amount <= 0) continue;
        // Looked up once per quantity: an amount of 3 gives three entries sharing one item
        // pointer.
        const MergeItemPtr item = quantity.item();
        for (std::int32_t i = 0; i < quantity.amount; ++i) prizes.push_back({item, 0});
    }
    return prizes;
}

}  // namespace bw
