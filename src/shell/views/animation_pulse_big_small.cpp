#include "shell/views/animation_pulse_big_small.h"

#include "shell/tween/find_or_add_component.h"

#include "platform/engine/game_object.h"
#include "shell/tween/u_tween_async_extensions.h"

namespace bw {

UTweenManager& AnimationPulseBigSmall::tween() {
    if (!_tween) _tween = &findOrAddComponent<UTweenManager>(gameObject());
    return *_tween;
}

UTweenable& AnimationPulseBigSmall::node() {
    if (!_node) _node = &UTweenAsyncExtensions::getTweenNode(*this);
    return *_node;
}

void AnimationPulseBigSmall::start() {
    if (!isStopped) startAnimation();
}

void AnimationPulseBigSmall::startAnimation() {
    isStopped = false;
    tween().stopAllActionsByField(&node(), UTweenAction::Field::Scale);
    bigSmallAction = UTweenAction::RepeatForever(
        UTweenAction::ScaleTo(kHalfPulseSeconds, maxScale)->then(UTweenAction::ScaleTo(kHalfPulseSeconds, 1.0f)));
    tween().runAction(&node(), bigSmallAction);
}

void AnimationPulseBigSmall::setMaxScale(float newMaxScale) {
    maxScale = newMaxScale;
    startAnimation();
}

void AnimationPulseBigSmall::stopAnimation() {
    isStopped = true;
    tween().stopAllActionsByField(&node(), UTweenAction::Field::Scale);
    node().setScale({1.0f, 1.0f});
}

}  // namespace bw
