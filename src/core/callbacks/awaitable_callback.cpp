/*
 * Runs callbacks from coroutines, after a task or one frame later; the versions that return
 * nothing hand the same coroutine to fireAndForget.
 */
#include "core/callbacks/awaitable_callback.h"

#include "platform/async/fire_and_forget.h"
#include "platform/async/scheduler.h"

namespace bw {

async::Task<> AwaitableCallbackExtensions::callCallbackAfterAction(async::Task<> task, std::function<void()> callback) {
    try {
        co_await task;
    } catch (const async::OperationCanceled&) {
        // Returning here skips the callback, while other exceptions pass through to the returned
        // task.
        co_return;
    }
    if (callback) callback();
}

void AwaitableCallbackExtensions::Callback(async::Task<> task, CallbackVoid callback) {
    async::fireAndForget(callCallbackAfterAction(std::move(task), std::move(callback)));
}

async::Task<> Later::runAsync(std::function<void()> action) {
    // Even an action that could run at once waits, so it never runs inside the caller's own call.
    co_await async::nextFrame();
    if (action) action();
}

void Later::run(std::function<void()> action) {
    async::fireAndForget(runAsync(std::move(action)));
}

}  // namespace bw
