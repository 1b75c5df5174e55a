#include "screens/economy/daily_bonus/screens/wheel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "screens/economy/daily_bonus/wheel_math.h"
#include "shell/sound/sound_manager.h"
#include "shell/tween/easing.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace {

constexpr float kSpinStartTangent = 2.971129f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLoadingTurnSeconds = 2.0f;
constexpr float kIconPulseSeconds = 0.25f;
constexpr float kEndSignalDelay = 0.8f;

EasingCurve spinCurve() {
    static const EasingCurve curve =
        std::make_shared<const AnimationCurve>(Easing::createSimpleCurve(kSpinStartTangent, 0.0f));
    return curve;
}

}  // namespace

void Wheel::start() {
    const engine::Ref<Wheel> self(this);
    if (GGButton* button = spinnerButton.get()) {
        button->signalOnClick().addListener([self] {
            if (self) self->signalOnWheelClick_.invoke();
        });
    }
}

void Wheel::update() {
    if (animationRunning_) trackFrame(engine::Engine::current().time().deltaTime());
}

void Wheel::onDisable() {
    animationRunning_ = false;
}

void Wheel::startWheelAnimation() {
    try {
        startSpin();
    } catch (const std::exception& failure) {
        engine::Log::exception(std::string("Exception in Wheel::startWheelAnimation: ") + failure.what());
    }
}

void Wheel::startSpin() {
    if (skipClick) {
        if (!isSignalOnSkipFirstClickInvoked_) {
            isSignalOnSkipFirstClickInvoked_ = true;
            signalOnSkipFirstClick_.invoke();
        }
        return;
    }
    if (wheelStarted_) return;
    wheelStarted_ = true;
    setButtonEnabled(false);
    isTrackingTouch_ = false;
    signalOnAnimationStarted_.invoke();

    const float offset =
        engine::Engine::current().random().range(-wheel_math::kMaxLandingOffset, wheel_math::kMaxLandingOffset);
    const float target = wheel_math::getSectorCenter(wheel_math::sectorByCategory(category)) + offset;
    UTweenable* disc = wheelBackground.get();
    const float r0 = disc ? disc->getRotation() : 0.0f;
    const float start = wheel_math::normalize(r0);
    if (disc) disc->setRotation(start);
    fortunePreviousAngle_ = start;
    const float turn = wheel_math::spinTurn(r0, target, wheelDirection_);
    spinTarget_ = start + turn;
    spinSeconds_ = wheel_math::spinDuration(turn);
    animationRunning_ = true;
    const engine::Ref<Wheel> self(this);
    UTweenManager* tweens = tween.get();
    if (!tweens || !disc) {
        stopSpin();
        return;
    }
    tweens->runAction(disc, UTweenAction::Ease(spinCurve(), UTweenAction::RotateTo(spinSeconds_, spinTarget_))
                                ->then(UTweenAction::CallFunc([self] {
                                    if (self) self->stopSpin();
                                })));
}

void Wheel::stopSpin() {
    animationRunning_ = false;
    SoundManager::playEffect(categorySelectSound);
    UTweenManager* tweens = tween.get();
    const auto index = static_cast<std::size_t>(category);
    if (tweens && index < categoryIcons.size()) {
        if (UTweenable* icon = categoryIcons[index].get()) {
            tweens->runAction(
                icon,
                UTweenAction::Ease(Easing::EaseInBack(), UTweenAction::ScaleTo(kIconPulseSeconds, 1.5f))
                    ->then(UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::ScaleTo(kIconPulseSeconds, 1.0f))));
        }
    }
    const engine::Ref<Wheel> self(this);
    auto end = [self] {
        if (self) self->signalOnWheelEnd_.invoke();
    };
    if (tweens) {
        tweens->delayTime(kEndSignalDelay, end);
    } else {
        end();
    }
}

void Wheel::hideWheel() {
    UTweenManager* tweens = tween.get();
    if (!tweens) return;
    const engine::Ref<Wheel> self(this);
    if (UTweenable* disc = wheelBackground.get()) {
        tweens->runAction(disc, UTweenAction::FadeToWidget(kFadeSeconds, 0.0f)->then(UTweenAction::CallFunc([self] {
            if (self) self->gameObject().setActive(false);
        })));
    }
    if (UTweenable* pointer = spinner.get()) tweens->runAction(pointer, UTweenAction::FadeToWidget(kFadeSeconds, 0.0f));
}

void Wheel::setClickable(bool clickable) {
    if (UTweenable* pointer = spinner.get()) pointer->setAlphaWidget(clickable ? 1.0f : 0.5f);
    isTrackingTouch_ = clickable;
    setButtonEnabled(clickable);
}

void Wheel::setButtonEnabled(bool enabled) {
    if (GGButton* button = spinnerButton.get()) button->setIsEnabled(enabled);
}

void Wheel::startLoadingNoAnimation() {
    setButtonEnabled(false);
    isTrackingTouch_ = false;
    animationRunning_ = true;
}

void Wheel::startLoadingAnimation() {
    startLoadingNoAnimation();
    UTweenManager* tweens = tween.get();
    UTweenable* disc = wheelBackground.get();
    if (!tweens || !disc) return;
    tweens->runAction(disc, UTweenAction::RepeatForever(UTweenAction::Ease(
                                Easing::EaseOut(), UTweenAction::RotateBy(kLoadingTurnSeconds, -360.0f))));
}

render::Vec2 Wheel::localTouch(const ui::PointerEvent& event) const {
    const engine::Vector3 local =
        transform().inverseTransformPoint({event.worldPosition.x, event.worldPosition.y, 0.0f});
    return {local.x, local.y};
}

void Wheel::onPress(bool pressed, const ui::PointerEvent& event) {
    if (pressed) {
        if (!isTrackingTouch_ || isTouchActive_) return;
        animationRunning_ = true;
        isTouchActive_ = true;
        wheelDirection_ = 1;
        wheelSpeed_ = 0.0f;
        if (UTweenable* disc = wheelBackground.get()) fortunePreviousAngle_ = disc->getRotation();
        touchPosition_ = localTouch(event);
        return;
    }
    if (!isTouchActive_) return;
    animationRunning_ = false;
    isTouchActive_ = false;
    if (wheelSpeed_ > wheel_math::kFlickSpeed) signalOnWheelClick_.invoke();
}

void Wheel::onDrag(const ui::PointerEvent& event) {
    if (!isTouchActive_) return;
    const render::Vec2 touch = localTouch(event);
    if (UTweenable* disc = wheelBackground.get())
        disc->setRotation(disc->getRotation() + wheel_math::signedAngle(touchPosition_, touch));
    touchPosition_ = touch;
}

void Wheel::trackFrame(float dt) {
    UTweenable* disc = wheelBackground.get();
    if (!disc) return;
    const float rotation = disc->getRotation();
    const float d = wheel_math::deltaAngle(fortunePreviousAngle_, rotation);
    if (d > 0.0f) wheelDirection_ = 1;
    if (d < 0.0f) wheelDirection_ = -1;
    wheelSpeed_ = dt > 0.0f ? std::min(std::abs(d) / dt, wheel_math::kMaxSpeed) : wheelSpeed_;
    fortunePreviousAngle_ = rotation;

    UTweenable* pointer = spinner.get();
    const float pointerRotation = pointer ? pointer->getRotation() : 0.0f;
    const std::int32_t sector = wheel_math::getSector(rotation - pointerRotation);
    if (sector == oldSector_) return;
    const std::int32_t step = sector == (oldSector_ + 1) % wheel_math::WHEEL_SECTIONS ? 1 : -1;
    if (step != wheelDirection_) return;
    oldSector_ = sector;
    if (UTweenManager* tweens = tween.get(); tweens && pointer) {
        tweens->stopAllActions(pointer);
        tweens->runAction(
            pointer, UTweenAction::Ease(
                         Easing::EaseOut(),
                         UTweenAction::RotateTo(0.05f, wheel_math::pointerKick(pointerRotation, wheelSpeed_, step)))
                         ->then(UTweenAction::RotateTo(0.3f, 0.0f)));
    }
    // The tick's loudness follows the speed: a still disc ticks silently.
    const float volume = wheel_math::tickVolume(wheelSpeed_);
    if (volume <= 0.0f || !spinnerSound) return;
    audio::AudioSource* source = tickSource.get();
    if (!source) {
        SoundManager::playEffect(spinnerSound);
    } else if (SoundManager::isSoundOn()) {
        source->setVolume(volume);
        source->playOneShot(*spinnerSound);
    }
}

}  // namespace bw
