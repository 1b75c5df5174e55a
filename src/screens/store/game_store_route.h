#pragma once

#include <optional>
#include <string>

#include "core/callbacks/callback_types.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/referer_category.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/store/game_store_pop_up.h"

namespace bw {

class GameScene;

// The flow around the store of one game scene: one opening at a time, answered once with whether a crystal
// pack (or an inner product) was bought. The store hides for a pack's purchase or a video and opens again
// after a failed purchase or the video; the player's close answers false. It lives on the scene's object.
class GameStoreRoute : public engine::Component {
public:
    using NotEnoughCurrencyType = GameStoreNotEnoughCurrencyType;

    struct Params {
        Params() = default;
        Params(RefererCategory referer, std::string refererId, NotEnoughCurrencyType notEnoughType)
            : referer(referer), refererId(std::move(refererId)), notEnoughType(notEnoughType) {}
        RefererCategory referer = RefererCategory::Unknown;
        std::string refererId;
        NotEnoughCurrencyType notEnoughType = NotEnoughCurrencyType::None;
    };

    // The scene's route, made on first use.
    static GameStoreRoute& gameStoreRoute(GameScene& scene);
    // Makes the purchase screens open the store of the active scene: for too few crystals, and from the top
    // panel.
    static void install();

    // A second opening while one is in progress is answered false at once. A store that cannot open answers
    // false and leaves the route idle.
    void startGameStoreRoute(const Params& params, const std::optional<InGameEventInfo>& currentEvent,
                             CallbackSuccess callback);
    void showChooseCoinsWindow();

    void makePurchase(const GameStorePopUp::ReferrerInfo<CoinsPurchase>& request);
    void makePurchaseForInnerProduct(const GameStorePopUp::ReferrerInfo<std::shared_ptr<const InnerProduct>>& request);
    // Spends the price on a new flash-sale offer; the pop-up hears whether it was spent.
    void refreshSale(std::int32_t price);
    // The deal's purchase; a success is recorded also when the store is gone by then.
    void buyDailyOffer(const DailyOffer& offer);
    void cancel();
    void success();

    bool isBusy() const { return static_cast<bool>(lastCallback_); }
    GameStorePopUp* savedPopUp() const { return savedPopUp_.get(); }
    const Params& params() const { return params_; }

private:
    void bind(GameStorePopUp& popUp);
    void callBack(bool result);

    engine::Ref<GameScene> scene_;
    CallbackSuccess lastCallback_;
    Params params_;
    engine::Ref<GameStorePopUp> savedPopUp_;
    std::optional<InGameEventInfo> currentEvent_;
};

}  // namespace bw
