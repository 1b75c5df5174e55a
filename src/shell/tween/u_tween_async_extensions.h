#pragma once

#include "platform/async/task.h"
#include "shell/tween/u_tween_action.h"

namespace bw {

class UTweenManager;
class UTweenable;

namespace engine {
class Component;
}

namespace UTweenAsyncExtensions {

// Starts the chain and completes when its end is reached: a step linked behind its last step (which takes
// precedence over a repetition) completes the task inside the frame step in which the chain's last step
// finishes. When the chain never gets there (it is stopped, its node or manager goes away, or the node is
// missing when it starts) the task is canceled.
async::Task<> runActionAsync(UTweenManager& tween, UTweenable* node, TweenActionPtr action, int actionTag = 0);
async::Task<> runActionAndWait(UTweenManager& tween, UTweenable* node, TweenActionPtr action, int actionTag = 0);

// The node on the script's scene object, added when it has none.
UTweenable& getTweenNode(engine::Component& script);

}  // namespace UTweenAsyncExtensions
}  // namespace bw
