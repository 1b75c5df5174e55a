/*
 * Turns the end of a tween chain into an awaitable task. An extra callback step is linked behind
 * the chain: running it completes the task, while its onChainAbandoned handler cancels the token
 * the task was made with.
 */
#include "shell/tween/u_tween_async_extensions.h"

#include "shell/tween/find_or_add_component.h"

#include "core/callbacks/awaitable_callback.h"
#include "platform/async/cancellation.h"
#include "platform/engine/game_object.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

#include <memory>

namespace bw::UTweenAsyncExtensions {

namespace {

// Drops the 0 that the end step passes, so callers get a task without a result.
async::Task<> withoutValue(async::Task<int> reached) {
    co_await reached;
}

}  // namespace

async::Task<> runActionAsync(UTweenManager& tween, UTweenable* node, TweenActionPtr action, int actionTag) {
    async::CancellationTokenSource abandoned;
    auto reached = std::make_shared<AwaitableCallback<int>>(abandoned.token());
    TweenActionPtr end = UTweenAction::CallFunc([reached] { reached->CallCallback(0); });
    end->onChainAbandoned = [abandoned]() mutable { abandoned.cancel(); };
    if (action) {
        action->then(end);
    } else {
        action = end;
    }
    // The task is made before the chain starts, because a chain of immediate steps runs to its end
    // inside runAction.
    async::Task<> task = withoutValue(reached->Async());
    tween.runAction(node, action, actionTag);
    return task;
}

async::Task<> runActionAndWait(UTweenManager& tween, UTweenable* node, TweenActionPtr action, int actionTag) {
    return runActionAsync(tween, node, std::move(action), actionTag);
}

UTweenable& getTweenNode(engine::Component& script) {
    return findOrAddComponent<UTweenable>(script.gameObject());
}

}  // namespace bw::UTweenAsyncExtensions
