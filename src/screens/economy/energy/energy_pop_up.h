#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "core/subjects/manual_subject_context.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class GameObject;
class SceneManager;
}  // namespace engine

namespace ui {
class Label;
class Widget;
}  // namespace ui

class BackwardTimer;
class CandyButton;
class RewardedVideoButton;
class StateLayout;

// The energy window: refill 100 energy for crystals, watch a video for energy, or wait. It shows the offers'
// availability and raises what the player chose; the flow that opened it acts on it.
class EnergyPopUp : public PopUp {
public:
    static constexpr const char* kScene = "EnergyPopUp";
    static constexpr float NOT_ACTIVE_ALPHA = 0.7f;
    static constexpr std::int32_t kRefillEnergy = 100;

    enum class Mode : std::int32_t { Full = 0, NotFull = 1, Unlimited = 2 };
    enum class BuyMode : std::int32_t { WithVideo = 0, WithoutVideo = 1 };
    enum class WatchVideoMode : std::int32_t { Button = 0, Timer = 1, Full = 2 };

    // Opens the pop-up over `parent` in normal or tutorial mode; `callback` gets it, or none when it could
    // not open.
    static void createPopUp(GameScene* parent, bool isTutorial, Callback<EnergyPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    bool preventQuickClose() const override { return true; }
    bool needsTopPanel() const override { return true; }
    bool canAcceptClicks() const override;
    void onPopUpFullyVisible() override;

    // Flies the energy from the video offer into the counter, then hides and calls back.
    void launchFlyAnimationVideo(std::int32_t energyAmount, CallbackVoid callback);

    void onRefillClick();
    void onWatchVideoClick();

    bool isTutorial() const { return isTutorial_; }
    bool isFlyAnimationActive() const { return isFlyAnimationActive_; }
    Mode mode() const { return mode_; }
    WatchVideoMode watchVideoMode() const { return watchVideoMode_; }
    // The crystals the refill button shows.
    std::int32_t shownPrice() const { return shownPrice_; }

    SignalVoid signalRefillEnergyClick;
    SignalVoid signalRefillForFreeEnergyClick;
    SignalVoid signalRefillRewardedVideo;
    SignalVoid signalOnFullyVisible;
    // Raised when the pop-up is destroyed without having hidden (its scene went first): no close follows.
    SignalVoid signalOnLost;

    engine::Ref<ui::Label> mainLabel;
    engine::Ref<CandyButton> refillButton;
    engine::Ref<CandyButton> watchVideoButton;
    // Drives watchVideoButton: its taps reach onWatchVideoClick only while a video is ready.
    engine::Ref<RewardedVideoButton> watchVideoRewardedButton;
    engine::Ref<engine::GameObject> levelTutorialCircle;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<ui::Label> energyForCrystals;
    engine::Ref<ui::Label> energyForVideo;
    engine::Ref<ui::Widget> energyForCrystalsContainer;
    engine::Ref<ui::Widget> energyForVideoContainer;
    engine::Ref<BackwardTimer> energyForVideoTimer;
    engine::Ref<BackwardTimer> unlimitedEnergyTimer;
    engine::Ref<StateLayout> stateLayout;
    engine::Ref<StateLayout> buyModeLayout;
    engine::Ref<StateLayout> buyButtonLayout;

protected:
    void start() override;
    void onDestroy() override;

private:
    void refreshMode(bool isFull);
    void setMode(Mode mode);
    void setCorrectPrice();
    void setVideoButtonMode();
    void launchFlyAnimation(const engine::GameObject* from, std::int32_t amount, CallbackVoid callback);

    ManualSubjectContext context_;
    bool animationStarted_ = false;
    bool isTutorial_ = false;
    bool isFlyAnimationActive_ = false;
    Mode mode_ = Mode::NotFull;
    WatchVideoMode watchVideoMode_ = WatchVideoMode::Button;
    std::int32_t shownPrice_ = 0;
};

std::string_view stateName(EnergyPopUp::Mode mode);
std::string_view stateName(EnergyPopUp::BuyMode mode);
std::string_view stateName(EnergyPopUp::WatchVideoMode mode);

}  // namespace bw
