#include "shell/views/rotate_forever.h"

#include "shell/tween/find_or_add_component.h"

#include "platform/engine/game_object.h"
#include "shell/tween/u_tween_async_extensions.h"

namespace bw {

UTweenManager& RotateForever::tween() {
    if (!_tween) _tween = &findOrAddComponent<UTweenManager>(gameObject());
    return *_tween;
}

UTweenable& RotateForever::node() {
    if (!_node) _node = &UTweenAsyncExtensions::getTweenNode(*this);
    return *_node;
}

void RotateForever::start() {
    tween().runAction(&node(), UTweenAction::RepeatForever(UTweenAction::RotateBy(kTurnSeconds, 360.0f)));
}

}  // namespace bw
