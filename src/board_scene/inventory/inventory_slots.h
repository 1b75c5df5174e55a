#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/board/tables/i_merge_inventory_controller.h"

namespace bw {

namespace InventorySlots {

// The stored contents in display order: by item group id, then level; the stored order breaks ties.
std::vector<MergeCellContentPtr> displayOrder(const MergeContentList& stored);
// The product a slot purchase is charged as: named by the capacity before it.
std::string slotProductId(std::int32_t capacityBefore);

// Buys one slot once the crystals are there: nothing while the inventory cannot grow (the maximum may have
// been reached meanwhile), nothing when the charge is refused; otherwise the charge, then the slot.
// True when the slot was added.
bool settlePurchase(IMergeInventoryController& inventory, std::int32_t price,
                    const std::function<bool(const std::string& productId, std::int32_t price)>& charge,
                    const std::function<void(std::int32_t price)>& addSlot);

}  // namespace InventorySlots

}  // namespace bw
