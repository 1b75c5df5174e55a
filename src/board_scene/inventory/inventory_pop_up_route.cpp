/*
 * Opens the inventory pop-up and carries a slot purchase from the tap to the charge. The route
 * lives in a shared pointer held by the open callback and then by the pop-up's signals. A buy tap
 * runs `buyNewRow`, which has the crystals ensured and continues in `purchase`; because that
 * answer can come later, the board is checked again before anything is charged.
 */
#include "board_scene/inventory/inventory_pop_up_route.h"

#include "board_scene/inventory/inventory_slots.h"
#include "core/translation/translation.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_mechanics.h"
#include "game/economy/wallet/crystals_manager.h"
#include "screens/economy/wallet/ensure_enough_routes.h"
#include "shell/scenes/game_scene.h"

namespace bw {

InventoryPopUpRoute::InventoryPopUpRoute(InventoryPopUp::InventoryParams params, CallbackVoid callback)
    : inventoryParams_(std::move(params)), callback_(std::move(callback)) {
    if (inventoryParams_.runner != nullptr) runnerAlive_ = inventoryParams_.runner->aliveToken();
}

void InventoryPopUpRoute::startRoute(InventoryPopUp::InventoryParams params, CallbackVoid callback) {
    // `weak_from_this` and `shared_from_this` need a shared owner, so the route is created inside
    // one. `params` has been moved into it, which is why the next call reads the route's copy.
    const std::shared_ptr<InventoryPopUpRoute> route(new InventoryPopUpRoute(std::move(params), std::move(callback)));
    InventoryPopUp::createPopUp(GameScene::activeScene(), route->inventoryParams_,
                                [route](InventoryPopUp* popUp) { route->onOpened(popUp); });
}

void InventoryPopUpRoute::onOpened(InventoryPopUp* popUp) {
    if (popUp == nullptr) {
        if (callback_) callback_();
        return;
    }
    // The pop-up's signals hold the route while it is open.
    const std::shared_ptr<InventoryPopUpRoute> self = shared_from_this();
    // The route keeps no pointer to the pop-up, so these strong captures form no ownership cycle.
    popUp->signalOnClose().addListener([self] {
        if (self->callback_) self->callback_();
    });
    popUp->signalOnBuyoutClick.addListener([self] { self->buyNewRow(); });
}

bool InventoryPopUpRoute::boardAlive() const {
    return inventoryParams_.mergeMechanics != nullptr && inventoryParams_.runner != nullptr &&
           !runnerAlive_.expired() && inventoryParams_.runner->isRunning();
}

void InventoryPopUpRoute::buyNewRow() {
    if (!boardAlive()) return;
    IMergeInventoryController& inventory = inventoryParams_.mergeMechanics->inventoryController();
    if (!inventory.canUpgrade()) {
        if (GameScene* scene = GameScene::activeScene()) scene->showToast(Translation::_(InventoryPopUp::kMaximumText));
        return;
    }
    const std::int32_t price = inventory.getNextSlotPrice();
    // A weak pointer keeps a pending crystal check from prolonging the route: once the pop-up's
    // signals have let go of it, a late answer buys nothing.
    const std::weak_ptr<InventoryPopUpRoute> weak = weak_from_this();
    EnsureEnoughCrystalsRoute::ensureEnough(price, PurchaseReferer(RefererCategory::InventoryCapacity, ""),
                                            inventoryParams_.runner->mergeTableController().eventInfo(),
                                            [weak, price](bool enough) {
                                                const std::shared_ptr<InventoryPopUpRoute> route = weak.lock();
                                                if (route && enough) route->purchase(price);
                                            });
}

void InventoryPopUpRoute::purchase(std::int32_t price) {
    // The board may have ended while the crystals were being ensured, so the check made at the tap
    // no longer counts.
    if (!boardAlive() || !CrystalsManager::hasInstance()) return;
    MergeMechanics& mechanics = *inventoryParams_.mergeMechanics;
    const std::optional<InGameEventInfo> eventInfo = inventoryParams_.runner->mergeTableController().eventInfo();
    // Capturing `eventInfo` and `mechanics` by reference works because `settlePurchase` calls both
    // functions before it returns and does not keep them.
    InventorySlots::settlePurchase(
        mechanics.inventoryController(), price,
        [&eventInfo](const std::string& productId, std::int32_t amount) {
            return CrystalsManager::Instance().subtractCrystals(productId, amount, RefererCategory::InventoryCapacity,
                                                                eventInfo);
        },
        [&mechanics](std::int32_t amount) { mechanics.increaseInventoryCapacity(1, amount); });
}

}  // namespace bw
