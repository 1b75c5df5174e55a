#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/callbacks/signals.h"
#include "game/economy/daily_bonus/daily_bonus_gift.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/popups/pop_up.h"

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
class Wheel;

enum class DailyBonusPurchaseType : std::int32_t { Free = 3, RewadedVideo = 4, Crystals = 2 };

// One shown prize: an icon and "x" with its amount.
struct DailyBonusPrize {
    enum class Icon : std::int32_t {
        Coins = 0,
        Crystals = 1,
        SkipTime = 2,
        Energy = 3,
        SmallChest = 4,
        BoosterBreakdown = 5,
        EnergyChest = 6
    };

    engine::Ref<engine::GameObject> root;
    engine::Ref<ui::Sprite> icon;
    engine::Ref<ui::Label> quantity;
    std::int32_t amount = 0;
    Icon type = Icon::Coins;
};

// "DailyBonusPopUp": the wheel of one spin. The prize is drawn as it opens; the spin's reward is queued as the
// spin starts, and "Get reward" only flies the prizes shown.
class DailyBonusPopUp : public PopUp {
public:
    static constexpr const char* kScene = "DailyBonusPopUp";

    enum class PopUpZoneState : std::int32_t { Start = 1, OnlyWheel = 2, Prize = 3 };
    enum class TypePrizeState : std::int32_t { Simple = 1, JackPot = 2, None = 3 };

    struct Params {
        DailyBonusMode mode = DailyBonusMode::Simple;
        std::int32_t spinsUsed = 0;
        std::int32_t crystalsPrice = 0;
    };

    static void createPopUp(GameScene* parent, const Params& params, Callback<DailyBonusPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);
    // The sprite of a prize icon.
    static std::string_view prizeSprite(DailyBonusPrize::Icon icon);

    void init(const Params& params);

    void onSpinnerClick();
    // Starts the paid or free spin; once started, queues its reward. Again once started: the reward's click.
    void onStartClick(DailyBonusPurchaseType purchaseType);
    // Counts the spin and queues its prize, once; the top panel's counters wait for the prizes' flight.
    void queueReward();
    // Flies the price from the pop-up's crystal counter to the start button; `landed` runs when the last piece
    // arrived, at once when the scene has no flights.
    void flyPrice(std::int32_t price, CallbackVoid landed);
    void onWatchVideoClick();
    void onCrystalsClick();
    void onGetRewardClick();
    // The dark overlay no longer closes it and its close button hides.
    void block();

    SignalVoid& signalGetRewardClick() { return signalGetRewardClick_; }
    SignalVoid& onGetVideoClick() { return onGetVideoClick_; }
    SignalVoid& onBuyForCrystalsClick() { return onBuyForCrystalsClick_; }
    SignalVoid& onFreeSpinClick() { return onFreeSpinClick_; }

    const Params& params() const { return params_; }
    std::int32_t sector() const { return sector_; }
    const std::optional<DailyBonusGift>& dailyBonusGift() const { return dailyBonusGift_; }
    const std::vector<DailyBonusPrize*>& prizes() const { return prizes_; }
    bool isRewardQueued() const { return isRewardQueued_; }
    bool isProcessEnd() const { return isProcessEnd_; }

    engine::Ref<StateLayout> popUpZoneStateLayout;
    engine::Ref<StateLayout> gainBonusLayout;
    engine::Ref<StateLayout> prizeHolder;
    engine::Ref<CandyButton> startButton;
    engine::Ref<CandyButton> getVideoBtn;
    engine::Ref<CandyButton> buyForCrystalsBtn;
    engine::Ref<CandyButton> getNoVideoBtn;
    engine::Ref<Wheel> wheel;
    engine::Ref<ui::Sprite> wheelSpritePlacement;
    engine::Ref<ui::Sprite> spinSpritePlacement;
    engine::Ref<ui::Sprite> ribbonSpritePlacement;
    engine::Ref<UTweenManager> tween;
    audio::AudioClipPtr soundOnPrize;
    // The player's crystals, shown while a crystal spin's price flies.
    ConsumablePrizeDestination crystalsFlyDestination;
    DailyBonusPrize mainPrize;
    std::vector<DailyBonusPrize> jackpotList;

private:
    void onWheelStart();
    void onWheelEnd();
    void applyMode();
    void displayAndSetRewards(DailyBonusPrize& view, DailyBonusPrize::Icon icon, std::int32_t quantity);
    void flyPrizes();
    void releaseCounters();

    Params params_;
    std::int32_t sector_ = 0;
    std::optional<DailyBonusGift> dailyBonusGift_;
    std::vector<DailyBonusPrize*> prizes_;
    bool isProcessEnd_ = false;
    bool isWheelStarted_ = false;
    bool isBonusForWatchVideoClicked_ = false;
    bool isBonusForCrystalsClicked_ = false;
    bool isRewardQueued_ = false;
    bool countersBlocked_ = false;
    SignalVoid signalGetRewardClick_;
    SignalVoid onGetVideoClick_;
    SignalVoid onBuyForCrystalsClick_;
    SignalVoid onFreeSpinClick_;
};

std::string_view stateName(DailyBonusMode mode);
std::string_view stateName(DailyBonusPopUp::PopUpZoneState state);
std::string_view stateName(DailyBonusPopUp::TypePrizeState state);

}  // namespace bw
