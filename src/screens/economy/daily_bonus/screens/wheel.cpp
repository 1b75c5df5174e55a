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
    if (animation_running_) trackFrame(engine::Engine::current().time().deltaTime());
}

void Wheel::onDisable() {
    animation_running_ = false;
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
    if (wheel_started_) return;
    wheel_started_ = true;
    setButtonEnabled(false);
    _is_tracking_touch = false;
    signalOnAnimationStarted_.invoke();

    const float offset =
        engine::Engine::current().random().range(-wheel_math::kMaxLandingOffset, wheel_math::kMaxLandingOffset);
    const float target = wheel_math::getSectorCenter(wheel_math::sectorByCategory(category)) + offset;
    UTweenable* disc = wheelBackground.get();
    const float r0 = disc ? disc->getRotation() : 0.0f;
    const float start = wheel_math::normalize(r0);
    if (disc) disc->setRotation(start);
    _fortune_previous_angle = start;
    const float turn = wheel_math::spinTurn(r0, target, _wheel_direction);
    spinTarget_ = start + turn;
    spinSeconds_ = wheel_math::spinDuration(turn);
    animation_running_ = true;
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
    animation_running_ = false;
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
    _is_tracking_touch = clickable;
    setButtonEnabled(clickable);
}

void Wheel::setButtonEnabled(bool enabled) {
    if (GGButton* button = spinnerButton.get()) button->setIsEnabled(enabled);
}

void Wheel::startLoadingNoAnimation() {
    setButtonEnabled(false);
    _is_tracking_touch = false;
    animation_running_ = true;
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
        if (!_is_tracking_touch || is_touch_active) return;
        animation_running_ = true;
        is_touch_active = true;
        _wheel_direction = 1;
        _wheel_speed = 0.0f;
        if (UTweenable* disc = wheelBackground.get()) _fortune_previous_angle = disc->getRotation();
        _touch_position = localTouch(event);
        return;
    }
    if (!is_touch_active) return;
    animation_running_ = false;
    is_touch_active = false;
    if (_wheel_speed > wheel_math::kFlickSpeed) signalOnWheelClick_.invoke();
}

void Wheel::onDrag(const ui::PointerEvent& event) {
    if (!is_touch_active) return;
    const render::Vec2 touch = localTouch(event);
    if (UTweenable* disc = wheelBackground.get())
        disc->setRotation(disc->getRotation() + wheel_math::signedAngle(_touch_position, touch));
    _touch_position = touch;
}

void Wheel::trackFrame(float dt) {
    UTweenable* disc = wheelBackground.get();
    if (!disc) return;
    const float rotation = disc->getRotation();
    const float d = wheel_math::deltaAngle(_fortune_previous_angle, rotation);
    if (d > 0.0f) _wheel_direction = 1;
    if (d < 0.0f) _wheel_direction = -1;
    _wheel_speed = dt > 0.0f ? std::min(std::abs(d) / dt, wheel_math::kMaxSpeed) : _wheel_speed;
    _fortune_previous_angle = rotation;

    UTweenable* pointer = spinner.get();
    const float pointerRotation = pointer ? pointer->getRotation() : 0.0f;
    const std::int32_t sector = wheel_math::getSector(rotation - pointerRotation);
    if (sector == _old_sector) return;
    const std::int32_t step = sector == (_old_sector + 1) % wheel_math::WHEEL_SECTIONS ? 1 : -1;
    if (step != _wheel_direction) return;
    _old_sector = sector;
    if (UTweenManager* tweens = tween.get(); tweens && pointer) {
        tweens->stopAllActions(pointer);
        tweens->runAction(
            pointer, UTweenAction::Ease(
                         Easing::EaseOut(),
                         UTweenAction::RotateTo(0.05f, wheel_math::pointerKick(pointerRotation, _wheel_speed, step)))
                         ->then(UTweenAction::RotateTo(0.3f, 0.0f)));
    }
    // The tick's loudness follows the speed: a still disc ticks silently.
    const float volume = wheel_math::tickVolume(_wheel_speed);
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
