#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "core/json/json_support.h"
#include "game/economy/wallet/bonus_gift.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"
#include "shell/routes/route.h"

namespace bw {

namespace engine {
class SceneManager;
}

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class CandyButton;
class StateLayout;
class UTweenManager;
class UTweenable;

// {isTime, bonusId, supposedDayId}; no part of the player record holds it.
class PlayerDecorDailyBonus : public JSONSupport {
public:
    bool isTime = false;
    std::int32_t bonusId = 0;
    std::int32_t supposedDayId = 0;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// The decor daily bonus's rules: in this build no gift is ever due.
class DecorDailyBonusManager {
public:
    static DecorDailyBonusManager& Instance();
    static bool isFeatureEnabled();

    bool isDecorDailyBonusTime() const;
    std::int32_t getDecorDailyBonusId() const { return 0; }
    void scoreUpDecorDailyBonus(std::int32_t /*bonusId*/) {}

    std::vector<BonusGift> gifts;
};

// One day of the calendar.
class BonusPopUpItem : public engine::Component {
public:
    enum class ItemMode : std::int32_t { Marked = 0, Highlighted = 1, Unknown = 3 };

    engine::Ref<StateLayout> itemLayout;
    engine::Ref<CandyButton> button;
    engine::Ref<ui::Label> title;
    engine::Ref<ui::Sprite> icon;
    engine::Ref<ui::Label> amount;
};

// "DecorDailyBonusPopUp": the gifts by day; the days before today marked, today's claimable once.
class DecorDailyBonusPopUp : public PopUp {
public:
    static constexpr const char* kScene = "DecorDailyBonusPopUp";
    static constexpr std::size_t kDays = 7;

    struct Params {
        std::vector<BonusGift> gifts;
        std::int32_t highlightedItemIndex = 0;
    };

    static void createPopUp(GameScene* parent, const Params& params, Callback<DecorDailyBonusPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(const Params& params);
    // Once: today's button hides and its icon flies; signalOnClaim follows the flight.
    void claim();
    SignalVoid& signalOnClaim() { return signalOnClaim_; }
    bool isAnimationShown() const { return isAnimationShown_; }
    int flightsStarted() const { return flightsStarted_; }

    std::vector<engine::Ref<BonusPopUpItem>> items;
    engine::Ref<BonusPopUpItem> highlightedItem;
    engine::Ref<UTweenManager> tween;

private:
    Params params_;
    bool isAnimationShown_ = false;
    int flightsStarted_ = 0;
    SignalVoid signalOnClaim_;
};

// "DecorDailyBonusOfferPopUp": sells the decoration's restoration.
class DecorDailyBonusOfferPopUp : public PopUp {
public:
    static constexpr const char* kScene = "DecorDailyBonusOfferPopUp";
    static void createPopUp(GameScene* parent, Callback<DecorDailyBonusOfferPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);
    void init();
    SignalVoid& onBuyClick() { return onBuyClick_; }

    engine::Ref<CandyButton> buyButton;

private:
    SignalVoid onBuyClick_;
};

// "DecorDailyBonusInfoPopUp": about the decoration.
class DecorDailyBonusInfoPopUp : public PopUp {
public:
    static constexpr const char* kScene = "DecorDailyBonusInfoPopUp";
    static void createPopUp(GameScene* parent, Callback<DecorDailyBonusInfoPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);
    void init();

    engine::Ref<CandyButton> okButton;
};

std::string_view stateName(BonusPopUpItem::ItemMode mode);

// What the decor's flows need of the town above the economy; filled at start-up.
struct DecorDailyBonusTown {
    std::function<bool(GameScene& scene)> isTownScene;
    // Moves the map group of the decoration to a state; the town map's matter.
    std::function<void(GameScene& scene, std::string_view groupName, std::string_view state)> transitToState;
    // The real-money purchase of the offer; reports success or failure once.
    std::function<void(GameScene& scene, std::function<void(bool)> done)> purchaseOffer;

    static DecorDailyBonusTown& current();
};

class DecorDailyBonusRoute {
public:
    static void miniRoute(GameScene* scene, MiniRouteParams& params, CallbackVoid callback);
    // Hides the calendar on its claim and calls back when it hid; a calendar that cannot open calls back.
    static void showPopUp(GameScene* scene, const DecorDailyBonusPopUp::Params& params, CallbackVoid callback);
};

class DecorDailyBonusOfferRoute {
public:
    static constexpr const char* DecorDailyBonusGroupname = "decor-daily-bonus-object";
    static constexpr const char* StateRestored = "restored";
    static constexpr const char* StateDefault = "default";

    static bool isFeatureActive();
    static bool isTimeToShowPopUp();
    static void miniRoute(GameScene* scene, MiniRouteParams& params, CallbackVoid callback);
    static void showPopUp(GameScene* scene, CallbackVoid callback);
    static void buyDecorDailyBonusOffer(GameScene* scene, DecorDailyBonusOfferPopUp& popUp);
    static void refreshState(GameScene* scene, std::string_view state);
    // On the town scene: the offer.
    static void onBuildingClick();
    // A click of the decoration-offer building runs onBuildingClick.
    static void connectBuilding(SignalVoid& signalOnClick);
};

class DecorDailyBonusInfoRoute {
public:
    static void miniRoute(GameScene* scene, MiniRouteParams& params, CallbackVoid callback);
    static void showPopUp(GameScene* scene, CallbackVoid callback);
    // The information on the active scene, when it is the town.
    static void onBuildingClick();
    // A click of the daily-bonus event building runs onBuildingClick.
    static void connectBuilding(SignalVoid& signalOnClick);
};

}  // namespace bw
