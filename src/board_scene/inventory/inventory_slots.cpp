/*
 * Holds the inventory's display order and purchase sequence apart from the pop-up, with charging
 * and slot adding passed in as functions.
 */
#include "board_scene/inventory/inventory_slots.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw {

namespace InventorySlots {

std::vector<MergeCellContentPtr> displayOrder(const MergeContentList& stored) {
    std::vector<MergeCellContentPtr> shown;
    for (const MergeCellContentPtr& content : stored) {
        // Null entries must go before the sort, since its comparison dereferences `item`. Group
        // and level pairs 7/2, 3/5, 7/1 come out as 3/5, 7/1, 7/2.
        if (content && content->item) shown.push_back(content);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const MergeCellContentPtr& a, const MergeCellContentPtr& b) {
        if (a->item->groupId != b->item->groupId) return a->item->groupId < b->item->groupId;
        return a->item->level < b->item->level;
    });
    return shown;
}

std::string slotProductId(std::int32_t capacityBefore) {
    return fmt::format("inventory-enlarge-{}", capacityBefore);
}

bool settlePurchase(IMergeInventoryController& inventory, std::int32_t price,
                    const std::function<bool(const std::string& productId, std::int32_t price)>& charge,
                    const std::function<void(std::int32_t price)>& addSlot) {
    if (!inventory.canUpgrade()) return false;
    // The product id is built before the slot is added, so growing from 5 charges
    // "inventory-enlarge-5". A missing `charge` counts as a refusal.
    if (!charge || !charge(slotProductId(inventory.currentCapacity().value()), price)) return false;
    if (addSlot) addSlot(price);
    return true;
}

}  // namespace InventorySlots

}  // namespace bw
