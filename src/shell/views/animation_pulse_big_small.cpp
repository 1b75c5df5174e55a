/*
 * Runs an endless two-step scale action on its object's tween node. Starting, changing the maximum
 * and stopping all first clear the running scale actions.
 */
#include "shell/views/animation_pulse_big_small.h"

#include "shell/tween/find_or_add_component.h"

#include "platform/engine/game_object.h"
#include "shell/tween/u_tween_async_extensions.h"

namespace bw {

UTweenManager& AnimationPulseBigSmall::tween() {
    if (!tween_) tween_ = &findOrAddComponent<UTweenManager>(gameObject());
    return *tween_;
}

UTweenable& AnimationPulseBigSmall::node() {
    if (!node_) node_ = &UTweenAsyncExtensions::getTweenNode(*this);
    return *node_;
}

// Setting isStopped before the start keeps the object still.
void AnimationPulseBigSmall::start() {
    if (!isStopped) startAnimation();
}

void AnimationPulseBigSmall::startAnimation() {
    isStopped = false;
    // Without this a restart would leave two pulses competing; actions on other fields go on.
    tween().stopAllActionsByField(&node(), UTweenAction::Field::Scale);
    bigSmallAction_ = UTweenAction::RepeatForever(
        UTweenAction::ScaleTo(kHalfPulseSeconds, maxScale)->then(UTweenAction::ScaleTo(kHalfPulseSeconds, 1.0f)));
    tween().runAction(&node(), bigSmallAction_);
}

// This also starts a pulse that was stopped.
void AnimationPulseBigSmall::setMaxScale(float newMaxScale) {
    maxScale = newMaxScale;
    startAnimation();
}

void AnimationPulseBigSmall::stopAnimation() {
    isStopped = true;
    tween().stopAllActionsByField(&node(), UTweenAction::Field::Scale);
    // Stopping can leave the scale anywhere mid-pulse.
    node().setScale({1.0f, 1.0f});
}

}  // namespace bw
