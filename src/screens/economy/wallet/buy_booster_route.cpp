/*
 * Runs a booster purchase as a loop: the pop-up yields a pack, the pack is bought, and a failed
 * purchase leads back to the pop-up. It ends on a success or when the pop-up yields no pack. The
 * pending lambdas own the route through shared_from_this(), so it must be held by a shared_ptr.
 */
#include "screens/economy/wallet/buy_booster_route.h"

#include "screens/economy/wallet/buy_inner_product_route.h"
#include "screens/economy/wallet/purchase_screens.h"

namespace bw {

void BuyBoosterRoute::startBuyBooster(Booster booster, Params params, std::optional<InGameEventInfo> currentEvent,
                                      CallbackPurchaseResult callback) {
    std::make_shared<BuyBoosterRoute>()->start(booster, std::move(params), std::move(currentEvent),
                                               std::move(callback));
}

void BuyBoosterRoute::start(Booster booster, Params params, std::optional<InGameEventInfo> currentEvent,
                            CallbackPurchaseResult callback) {
    // A stored callback marks the route as busy: a second start fails at once with its own
    // booster, and the running purchase keeps its state.
    if (callback_) {
        callback({booster, false, false});
        return;
    }
    booster_ = booster;
    params_ = std::move(params);
    currentEvent_ = std::move(currentEvent);
    callback_ = std::move(callback);
    openPopUp();
}

void BuyBoosterRoute::openPopUp() {
    PurchaseScreens::current().buyBoosterPopUp(booster_, [self = shared_from_this()](auto pack) {
        if (pack) {
            self->buy(std::move(pack));
        } else {
            self->end(false);
        }
    });
}

void BuyBoosterRoute::buy(std::shared_ptr<const InnerProduct> pack) {
    // Copies the parameters instead of moving them, since a failed purchase can lead here again.
    BuyInnerProductRoute::Params params{params_.referer, params_.refererId, true};
    BuyInnerProductRoute::startBuyInnerProductRoute(std::move(pack), std::move(params), currentEvent_,
                                                    [self = shared_from_this()](bool success) {
                                                        if (success) {
                                                            self->end(true);
                                                        } else {
                                                            self->openPopUp();
                                                        }
                                                    });
}

void BuyBoosterRoute::end(bool success) {
    if (!callback_) return;
    CallbackPurchaseResult callback = std::move(callback_);
    // Cleared before the call, so a repeated end() does nothing and the callback finds the route
    // free to start again.
    callback_ = nullptr;
    callback({booster_, success, false});
}

}  // namespace bw
