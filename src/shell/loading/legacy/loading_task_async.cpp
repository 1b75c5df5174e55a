/*
 * Bridges an awaitable body into the callback model. start hands a free coroutine its own copies
 * of the bodies and callbacks and does not wait for it to end, so the run does not depend on this
 * task object staying alive.
 */
#include "shell/loading/legacy/loading_task_async.h"

#include <stdexcept>

#include "platform/async/fire_and_forget.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

async::Task<> runBodies(LoadingTaskAsync::Task task, LoadingTaskAsync::TaskPercents taskPercents,
                        CallbackPercents percents, CallbackVoid callback) {
    try {
        // The function object is a parameter of this coroutine, so a lambda body and its captures
        // outlive the await.
        if (task) {
            async::Task<> body = task();
            co_await body;
        }
        if (taskPercents) {
            async::Task<> body = taskPercents(percents);
            co_await body;
        }
    } catch (...) {
        engine::Log::exception("[LoadingTaskAsync] The task failed and does not call back: " +
                               async::describeException(std::current_exception()));
        co_return;
    }
    // Stands outside the try block, so an exception from the callback is not logged as a failure
    // of the body.
    callBack(callback);
}

}  // namespace

LoadingTaskAsync::LoadingTaskAsync(Task task, TaskPercents taskPercents)
    : task_(std::move(task)), taskPercents_(std::move(taskPercents)) {}

LoadingTaskPtr LoadingTaskAsync::create(Task fn) {
    return std::make_shared<LoadingTaskAsync>(std::move(fn), nullptr);
}

LoadingTaskPtr LoadingTaskAsync::create(TaskPercents fn) {
    return std::make_shared<LoadingTaskAsync>(nullptr, std::move(fn));
}

void LoadingTaskAsync::start(CallbackPercents newPercents, CallbackVoid newCallback) {
    async::fireAndForget(runBodies(task_, taskPercents_, std::move(newPercents), std::move(newCallback)));
}

void LoadingTaskAsync::startSync() {
    throw std::logic_error("You can't start async task in sync mode");
}

}  // namespace bw
