#pragma once

#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// Sets the node's scale to 0, then after `delay` grows it to full size over `duration` with the ease-out-back
// curve. Nothing without a manager or a node.
inline void growIn(UTweenManager* tween, UTweenable* node, float delay, float duration) {
    if (!tween || !node) return;
    node->setScale({0.0f, 0.0f});
    tween->runAction(node, UTweenAction::DelayTime(delay)->then(
                               UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::ScaleTo(duration, 1.0f))));
}

}  // namespace bw
