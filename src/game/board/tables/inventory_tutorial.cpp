/*
 * Holds the inventory tutorial in a slot without a fallback, so callers test current() for null.
 */
#include "game/board/tables/inventory_tutorial.h"

#include "core/runtime/current_slot.h"

namespace bw {

IInventoryTutorial* InventoryTutorial::current() {
    return CurrentSlot<IInventoryTutorial>::installed();
}

void InventoryTutorial::install(IInventoryTutorial* tutorial) {
    CurrentSlot<IInventoryTutorial>::install(tutorial);
}

}  // namespace bw
