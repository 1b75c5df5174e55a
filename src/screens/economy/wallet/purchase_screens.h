#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/booster.h"
#include "game/economy/wallet/game_purchase.h"
#include "game/economy/wallet/payment_confirmation_info.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

enum class PurchasePopUpStatus : std::int32_t { Success = 0, Fail = 1 };

// The screens the purchase routes open, filled at start-up by the screens' owners. Each opening answers its
// callback exactly once, also when its open is dropped; a screen not installed, or a pop-up whose open would
// be dropped because another open is pending, answers at once as if the player had closed it.
struct PurchaseScreens {
    using Closed = std::function<void()>;
    // The chosen pack, or none when the player closed the pop-up (or it could not open).
    using BoosterPicked = std::function<void(std::shared_ptr<const InnerProduct>)>;
    // Whether the store flow reported success.
    using StoreEnded = std::function<void(bool)>;

    // "PurchasePopUp" over the active scene; `closed` runs once it has closed.
    std::function<void(PurchasePopUpStatus, const PaymentConfirmationInfo&, Closed)> showPurchasePopUp;
    // "BuyBoosterPopUp" for the booster; a picked pack hides it without a close.
    std::function<void(Booster, BoosterPicked)> showBuyBoosterPopUp;
    // The store opened for too few crystals; uninstalled it answers false.
    std::function<void(const PurchaseReferer&, const std::optional<InGameEventInfo>&, StoreEnded)> openStoreForCrystals;
    // The store opened from a top panel, whose result nobody waits for; uninstalled it opens nothing.
    std::function<void(RefererCategory, const std::optional<InGameEventInfo>&)> openStore;

    static PurchaseScreens& current();

    void purchasePopUp(PurchasePopUpStatus status, const PaymentConfirmationInfo& info, Closed closed) const;
    void buyBoosterPopUp(Booster booster, BoosterPicked picked) const;
    void storeForCrystals(const PurchaseReferer& referer, const std::optional<InGameEventInfo>& currentEvent,
                          StoreEnded ended) const;
    void store(RefererCategory referer, const std::optional<InGameEventInfo>& currentEvent) const;
};

}  // namespace bw
