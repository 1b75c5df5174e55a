#pragma once

#include <memory>

#include "board_scene/inventory/inventory_pop_up.h"
#include "core/callbacks/callback_types.h"

namespace bw {

// Opens the inventory pop-up over the active scene and sells slots from it; the continuation runs once the
// player has closed it, or at once when it did not open.
class InventoryPopUpRoute : public std::enable_shared_from_this<InventoryPopUpRoute> {
public:
    static void startRoute(InventoryPopUp::InventoryParams params, CallbackVoid callback);

    // The slot purchase: at the maximum a toast; otherwise the crystals are ensured (the store opens when the
    // player is short), then charged and the slot added, only while the board can still grow.
    void buyNewRow();

private:
    InventoryPopUpRoute(InventoryPopUp::InventoryParams params, CallbackVoid callback);
    void onOpened(InventoryPopUp* popUp);
    void purchase(std::int32_t price);
    bool boardAlive() const;

    InventoryPopUp::InventoryParams inventoryParams_;
    CallbackVoid callback_;
    std::weak_ptr<const bool> runnerAlive_;
};

}  // namespace bw
