#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "board_scene/tutorials/choose_level_tutorials.h"
#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "platform/engine/ref.h"
#include "shell/popups/block_gui.h"

namespace bw {

class Tutorial;

// The town lesson that points at the prize wheel's button, once, for a free spin.
class DailyBonusTutorial : public std::enable_shared_from_this<DailyBonusTutorial> {
public:
    static constexpr float kRadius = 150.0f;
    static constexpr float kArrowAngle = -45.0f;
    static constexpr float kArrowSize = 200.0f;
    static constexpr float kArrowOffset = 150.0f;

    // From the wheel's level on, while the next spin is free and the lesson can start.
    static bool isTimeForTutorial(std::int32_t playerLevel);
    static ChooseTutorialRunner onBeforeLevel();
    // Shows the lesson on the next frame; `callback` runs once when it is over.
    static void startTutorial(ITownTutorialScene* scene, CallbackVoid callback);

    DailyBonusTutorial(ITownTutorialScene* scene, CallbackVoid callback)
        : scene_(scene), callback_(std::move(callback)) {}

private:
    void start();
    void onOverlayClick();
    void onWheelButton();
    void end();
    void runCallback();

    ITownTutorialScene* scene_;
    CallbackVoid callback_;
    engine::Ref<Tutorial> tutorial_;
    std::optional<BlockGUI> blockGUI_;
    SignalVoid* wheelClick_ = nullptr;
    std::optional<SignalVoid::ListenerId> wheelListener_;
};

}  // namespace bw
