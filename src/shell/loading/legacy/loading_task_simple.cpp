/*
 * Adapts plain functions to the task model in two forms. The callback form gives its body a
 * guarded completion, with one flag per task that lets the first completion through. The
 * synchronous form runs its action in place and returns false from isAsync, which makes
 * LoadingTaskList use startSync.
 */
#include "shell/loading/legacy/loading_task_simple.h"

#include <stdexcept>

namespace bw {

LoadingTaskSimple::LoadingTaskSimple(TaskDelegate main, CallbackVoid startAction)
    : main_(std::move(main)), startAction_(std::move(startAction)) {}

LoadingTaskPtr LoadingTaskSimple::create(TaskSimpleDelegate simple) {
    return std::make_shared<LoadingTaskSimple>(
        [simple = std::move(simple)](CallbackPercents percents, CallbackVoid callback) {
            simple([percents = std::move(percents), callback = std::move(callback)] {
                reportPercents(percents, 100);
                // Called without a check, because start passes its guarded completion here, which
                // is not empty.
                callback();
            });
        },
        nullptr);
}

LoadingTaskPtr LoadingTaskSimple::createEmpty() {
    return std::make_shared<LoadingTaskSync>(nullptr);
}

LoadingTaskPtr LoadingTaskSimple::createSync(CallbackVoid action) {
    return std::make_shared<LoadingTaskSync>(std::move(action));
}

void LoadingTaskSimple::prepare() {
    callBack(startAction_);
}

void LoadingTaskSimple::start(CallbackPercents newPercents, CallbackVoid newCallback) {
    if (!main_) {
        if (*callbackCalled_) return;
        *callbackCalled_ = true;
        reportPercents(newPercents, 100);
        callBack(newCallback);
        return;
    }
    // Captures the flag by shared pointer, not through this, so a body may call back after the
    // task is gone.
    CallbackVoid guarded = [called = callbackCalled_, newPercents, newCallback] {
        // The flag is set before the callbacks run, so a completion that comes in again from
        // within them is ignored.
        if (*called) return;
        *called = true;
        reportPercents(newPercents, 100);
        callBack(newCallback);
    };
    main_(newPercents, std::move(guarded));
}

void LoadingTaskSimple::startSync() {
    throw std::logic_error("You can't start async task in sync mode");
}

void LoadingTaskSimple::LoadingTaskSync::start(CallbackPercents /*newPercents*/, CallbackVoid newCallback) {
    callBack(action_);
    callBack(newCallback);
}

void LoadingTaskSimple::LoadingTaskSync::startSync() {
    callBack(action_);
}

}  // namespace bw
