/*
 * Runs one endless rotation action from the object's start.
 */
#include "shell/views/rotate_forever.h"

#include "shell/tween/find_or_add_component.h"

#include "platform/engine/game_object.h"
#include "shell/tween/u_tween_async_extensions.h"

namespace bw {

UTweenManager& RotateForever::tween() {
    if (!tween_) tween_ = &findOrAddComponent<UTweenManager>(gameObject());
    return *tween_;
}

UTweenable& RotateForever::node() {
    if (!node_) node_ = &UTweenAsyncExtensions::getTweenNode(*this);
    return *node_;
}

void RotateForever::start() {
    // RotateBy is relative, so each repeat goes on from the angle where the last one ended, at 90
    // degrees a second.
    tween().runAction(&node(), UTweenAction::RepeatForever(UTweenAction::RotateBy(kTurnSeconds, 360.0f)));
}

}  // namespace bw
