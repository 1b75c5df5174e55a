/*
 * Answers whether a balance covers a price, through a callback in both currencies so that callers
 * handle them alike. The coin check answers before it returns; the crystal check may answer later,
 * when the store has ended.
 */
#include "screens/economy/wallet/ensure_enough_routes.h"

#include "core/translation/translation.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "screens/economy/wallet/purchase_screens.h"
#include "shell/scenes/game_scene.h"

namespace bw {

bool EnsureEnoughCrystalsRoute::isEnoughCrystals(std::int32_t quantity) {
    return CrystalsManager::Instance().isEnoughCrystals(quantity);
}

void EnsureEnoughCrystalsRoute::ensureEnough(std::int32_t quantity, const PurchaseReferer& referer,
                                             const std::optional<InGameEventInfo>& currentEvent,
                                             std::function<void(bool)> callback) {
    if (isEnoughCrystals(quantity)) {
        callback(true);
        return;
    }
    // The balance is read again after the store, since a success there may still fall short: with
    // 40 crystals, a price of 100 and 50 bought, 90 gives false. The quantity and the callback are
    // captured by value because the store can outlast this call.
    PurchaseScreens::current().storeForCrystals(referer, currentEvent,
                                                [quantity, callback = std::move(callback)](bool storeSucceeded) {
                                                    callback(storeSucceeded && isEnoughCrystals(quantity));
                                                });
}

bool EnsureEnoughCoinsRoute::isEnoughCoins(std::int32_t quantity) {
    return CoinsManager::Instance().isEnoughCoins(quantity);
}

void EnsureEnoughCoinsRoute::ensureEnough(std::int32_t quantity, const PurchaseReferer& /*referer*/,
                                          const std::optional<InGameEventInfo>& /*currentEvent*/,
                                          std::function<void(bool)> callback) {
    if (isEnoughCoins(quantity)) {
        callback(true);
        return;
    }
    // Without an active scene the toast is skipped, but the caller still gets its answer.
    if (GameScene* scene = GameScene::activeScene()) scene->showToast(Translation::_("You need more money!"));
    callback(false);
}

}  // namespace bw
