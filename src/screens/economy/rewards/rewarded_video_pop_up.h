#pragma once

#include <cstdint>
#include <string_view>

#include "core/callbacks/signals.h"
#include "platform/async/task.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;
class IScenePrizeDestinations;
class SceneFlyAnimationViewer;
class StateLayout;

// The result of a coins-for-video: "+" and the coins, a collect button and, when another video may follow, a
// button for it. Collect flies the coins to the scene's coins counter and then closes as the player would.
class RewardedVideoPopUp : public PopUp {
public:
    static constexpr const char* kScene = "RewardedVideoPopUp";

    enum class ButtonsMode : std::int32_t { Standart = 0, NoMore = 1 };

    struct Params {
        std::int32_t coinsReward = 0;
        bool showWatchMore = false;
        // Where the coins fly; none flies nothing.
        IScenePrizeDestinations* prizeDestinations = nullptr;
    };

    // Opens the pop-up over `parent`, sets it up with `params` and hands it to `callback` (none when the open
    // was refused or failed).
    static void createPopUp(GameScene* parent, const Params& params, Callback<RewardedVideoPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(const Params& params);
    // Only the first click counts.
    void onCollectClick();

    bool needsTopPanel() const override { return true; }

    // The player claims the coins.
    SignalVoid& onClaimClick() { return onClaimClick_; }
    SignalVoid& signalOnWatchMore() { return signalOnWatchMore_; }
    const Params& params() const { return params_; }
    std::int32_t sumCoinsToAddDuringAnimation() const { return sumCoinsToAddDuringAnimation_; }

    engine::Ref<ui::Label> coinsLabel;
    engine::Ref<CandyButton> buttonCollect;
    engine::Ref<CandyButton> buttonMore;
    engine::Ref<StateLayout> stateLayout;
    engine::Ref<SceneFlyAnimationViewer> flyAnimation;

private:
    static async::Task<> flyCoinsAndClose(engine::Ref<RewardedVideoPopUp> self);
    void showRest();

    Params params_;
    bool isCollectButtonClick_ = false;
    std::int32_t sumCoinsToAddDuringAnimation_ = 0;
    SignalVoid onClaimClick_;
    SignalVoid signalOnWatchMore_;
};

std::string_view stateName(RewardedVideoPopUp::ButtonsMode mode);

}  // namespace bw
