#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/booster.h"
#include "game/economy/wallet/game_purchase.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

// Buys a booster pack: the booster pop-up opens; the player's close ends the route unsuccessfully, a picked
// pack is bought at once (no result pop-up) and ends it successfully, and a failed purchase opens the pop-up
// again. The callback is called at most once.
class BuyBoosterRoute : public std::enable_shared_from_this<BuyBoosterRoute> {
public:
    struct Params {
        RefererCategory referer = RefererCategory::Unknown;
        std::string refererId;
    };
    struct PurchaseResult {
        Booster booster = Booster::Breakdown;
        bool success = false;
        bool boughtForVideo = false;
        bool operator==(const PurchaseResult&) const = default;
    };
    using CallbackPurchaseResult = std::function<void(const PurchaseResult&)>;

    static void startBuyBooster(Booster booster, Params params, std::optional<InGameEventInfo> currentEvent,
                                CallbackPurchaseResult callback);

    void start(Booster booster, Params params, std::optional<InGameEventInfo> currentEvent,
               CallbackPurchaseResult callback);

private:
    void openPopUp();
    void buy(std::shared_ptr<const InnerProduct> pack);
    void end(bool success);

    Booster booster_ = Booster::Breakdown;
    Params params_;
    std::optional<InGameEventInfo> currentEvent_;
    CallbackPurchaseResult callback_;
};

}  // namespace bw
