/*
 * Moves a task to the thread pool and brings its outcome back through the UI thread queue. The
 * start calls lead to performTask on the pool thread, which turns an exception into a value and
 * queues the callback with it. The waiting routines use the same path and watch a shared flag.
 */
#include "core/ticker/separate_thread.h"

#include "core/ticker/ui_thread.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/scheduler.h"
#include "platform/engine/log.h"

#include <memory>
#include <utility>

namespace bw {

void SeparateThread::executeInSeparateThread(CallbackVoid task, Callback callback) {
    async::Scheduler::require().runOnThreadPool(
        [task = std::move(task), callback = std::move(callback)]() mutable { performTask(task, std::move(callback)); });
}

void SeparateThread::createNewThreadForTask(CallbackVoid task, Callback callback) {
    executeInSeparateThread(std::move(task), std::move(callback));
}

void SeparateThread::performTask(const CallbackVoid& task, Callback callback) {
    // Stays null when the task succeeds, which is how the callback tells the two outcomes apart.
    std::exception_ptr failure;
    try {
        task();
    } catch (...) {
        failure = std::current_exception();
    }
    UIThread::switchToUiThread([callback = std::move(callback), failure] { callback(failure); });
}

engine::Routine SeparateThread::executeInSeparateThreadAndWait(CallbackVoid task, Callback callback) {
    // Shared, because the queued callback may still run after the waiting routine was stopped.
    auto finished = std::make_shared<bool>(false);
    Callback finishing = [finished, callback = std::move(callback)](std::exception_ptr failure) {
        *finished = true;
        // The flag is already set at this point, so a callback that throws still lets the waiting
        // routine end.
        callback(failure);
    };
    executeInSeparateThread(std::move(task), std::move(finishing));
    while (!*finished) co_await engine::WaitFrame{};
}

engine::Routine SeparateThread::executeInSeparateThreadAndWait(CallbackVoid task) {
    return executeInSeparateThreadAndWait(std::move(task), [](std::exception_ptr failure) {
        if (failure) engine::Log::exception(async::describeException(failure));
    });
}

}  // namespace bw
