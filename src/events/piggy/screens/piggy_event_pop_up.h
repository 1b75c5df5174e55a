#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/callbacks/signals.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
class ObjectTemplates;
}  // namespace engine

class BackwardTimer;
class CandyButton;
class PiggyEventBar;
class PiggyEventGoal;
class PiggyPrizeInfoWidget;
class StateLayout;

// The piggy bank's main pop-up: the bank, its bar and free prizes, the buy-out and, when a paid payout is owed,
// the payout itself (on becoming visible).
class PiggyEventPopUp : public PopUp {
public:
    static constexpr const char* kScene = "PiggyEventPopUp";

    enum class Mode : std::int32_t {
        InitialMode = 0,
        CanBuyMode = 1,
        FullMode = 2,
        RewardMode = 3,
        AdditionalMode = 4,
        AdditionalRewardedMode = 5,
        WaitingMode = 6
    };
    static Mode modeFor(bool running, bool payoutOwed, std::int32_t steps, std::int32_t bank);
    static Mode getCurrentMode();

    static void createPopUp(GameScene* parent, Callback<PiggyEventPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init();
    void onPurchaseClick();
    void onSmallPrizeClick(std::size_t index);
    void onPopUpFullyVisible() override;

    SignalVoid& signalPurchasePiggyBankClick() { return signalPurchasePiggyBankClick_; }
    Mode mode() const { return mode_; }
    std::int32_t scoreToAddDuringAnimation() const { return scoreToAddDuringAnimation_; }

    engine::Ref<PiggyEventBar> piggyEventBar;
    engine::Ref<BackwardTimer> timerLabel;
    engine::Ref<ui::Label> coinsLabel;
    engine::Ref<ui::Label> modeLabel;
    engine::Ref<CandyButton> okButton;
    engine::Ref<CandyButton> waitOkButton;
    engine::Ref<CandyButton> purchaseButton;
    engine::Ref<engine::GameObject> guiCoins;
    // Where the payout's crystals start their flight.
    engine::Ref<engine::GameObject> crystalsFlyAnimationTransform;
    engine::Ref<ui::Label> guiCoinsLabel;
    engine::Ref<StateLayout> stateLayout;
    std::vector<engine::Ref<PiggyEventGoal>> prizesPositions;
    engine::Ref<PiggyPrizeInfoWidget> currentPiggyPrizeInfoWidget;

private:
    void tryToGetAPrize();
    void launchCoinsFlyAnimation();
    // The crystals still to land, on the bank's label.
    void showCrystalsLeft(std::int32_t crystals);

    SignalVoid signalPurchasePiggyBankClick_;
    Mode mode_ = Mode::InitialMode;
    std::int32_t scoreToAddDuringAnimation_ = 0;
};

std::string_view stateName(PiggyEventPopUp::Mode mode);

}  // namespace bw
