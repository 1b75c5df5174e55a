#pragma once

#include <cstdint>
#include <vector>

#include "core/callbacks/signals.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/geometry.h"
#include "platform/ui/pointer_handler.h"

namespace bw {

class GGButton;
class UTweenManager;
class UTweenable;

// The prize wheel: a disc of eight sectors the player may turn by finger, a pointer that flicks as sector
// borders pass it, and one scripted spin that lands within 14 degrees of the target category's centre. It
// knows nothing of prizes.
class Wheel : public engine::Component, public ui::PointerHandler {
public:
    // When set, a start only raises signalOnSkipFirstClick (once) and does not spin.
    bool skipClick = false;
    std::int32_t category = 0;

    engine::Ref<UTweenManager> tween;
    engine::Ref<UTweenable> wheelBackground;
    engine::Ref<UTweenable> spinner;
    std::vector<engine::Ref<UTweenable>> categoryIcons;
    engine::Ref<GGButton> spinnerButton;
    audio::AudioClipPtr spinnerSound;
    audio::AudioClipPtr categorySelectSound;
    // Plays the ticks at the loudness of the disc's speed; without it they play at full volume.
    engine::Ref<audio::AudioSource> tickSource;

    SignalVoid& signalOnSkipFirstClick() { return signalOnSkipFirstClick_; }
    SignalVoid& signalOnWheelEnd() { return signalOnWheelEnd_; }
    SignalVoid& signalOnAnimationStarted() { return signalOnAnimationStarted_; }
    SignalVoid& signalOnWheelClick() { return signalOnWheelClick_; }

    // Exceptions inside are logged.
    void startWheelAnimation();
    void hideWheel();
    void setClickable(bool clickable);
    void setButtonEnabled(bool enabled);
    void startLoadingNoAnimation();
    void startLoadingAnimation();

    void onPress(bool pressed, const ui::PointerEvent& event) override;
    void onDrag(const ui::PointerEvent& event) override;

    // The per-frame pointer logic for a frame of dt seconds.
    void trackFrame(float dt);

    bool wheelStarted() const { return wheelStarted_; }
    bool animationRunning() const { return animationRunning_; }
    std::int32_t wheelDirection() const { return wheelDirection_; }
    float wheelSpeed() const { return wheelSpeed_; }
    // The disc's rotation the running spin ends at.
    float spinTarget() const { return spinTarget_; }
    float spinSeconds() const { return spinSeconds_; }

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void startSpin();
    void stopSpin();
    render::Vec2 localTouch(const ui::PointerEvent& event) const;

    bool isSignalOnSkipFirstClickInvoked_ = false;
    bool animationRunning_ = false;
    float fortunePreviousAngle_ = 0.0f;
    std::int32_t wheelDirection_ = -1;
    float wheelSpeed_ = 0.0f;
    bool wheelStarted_ = false;
    std::int32_t oldSector_ = 7;
    bool isTrackingTouch_ = true;
    bool isTouchActive_ = false;
    render::Vec2 touchPosition_;
    float spinTarget_ = 0.0f;
    float spinSeconds_ = 0.0f;
    SignalVoid signalOnSkipFirstClick_;
    SignalVoid signalOnWheelEnd_;
    SignalVoid signalOnAnimationStarted_;
    SignalVoid signalOnWheelClick_;
};

}  // namespace bw
