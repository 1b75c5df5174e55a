#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/game_purchase.h"
#include "game/economy/wallet/payment_confirmation_info.h"
#include "game/economy/wallet/referer_category.h"
#include "platform/engine/ref.h"

namespace bw {

class GameScene;

// The one flow that buys an inner product: checks that the player holds both prices, queues the purchase,
// reports it and, unless immediate, shows the result. Bound to the scene active at its start, whose top-panel
// counters stay frozen while it runs. It ends exactly once.
class BuyInnerProductRoute : public std::enable_shared_from_this<BuyInnerProductRoute> {
public:
    using CallbackSuccess = std::function<void(bool)>;

    struct Params {
        RefererCategory referer = RefererCategory::Unknown;
        std::string refererId;
        // No result pop-up (booster packs).
        bool immediateTransaction = false;
    };

    // Creates a route on the active scene and starts it; the callback gets true once the purchase is made,
    // false otherwise.
    static void startBuyInnerProductRoute(std::shared_ptr<const InnerProduct> product, Params params,
                                          std::optional<InGameEventInfo> currentEvent, CallbackSuccess callback);

    void start(std::shared_ptr<const InnerProduct> product, Params params, std::optional<InGameEventInfo> currentEvent,
               CallbackSuccess callback);

private:
    void checkCoins();
    void checkCrystals();
    void complete();
    void showResult(bool success);
    void end(bool success);

    GameScene* liveScene() const;

    engine::Ref<GameScene> scene_;
    CallbackSuccess lastCallback_;
    std::shared_ptr<const InnerProduct> product_;
    Params params_;
    std::optional<PaymentConfirmationInfo> confirmationInfo_;
    std::optional<InGameEventInfo> currentEvent_;
    bool countersFrozen_ = false;
};

}  // namespace bw
