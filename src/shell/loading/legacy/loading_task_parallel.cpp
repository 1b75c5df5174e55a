/*
 * Starts one child right after the other and merges their reports into one pair of callbacks. Each
 * child has its own percentage and finished flag, and whichever finishes second completes the
 * task.
 */
#include "shell/loading/legacy/loading_task_parallel.h"

#include <stdexcept>
#include <utility>

namespace bw {

LoadingTaskParallel::LoadingTaskParallel(LoadingTaskPtr a, LoadingTaskPtr b) : a_(std::move(a)), b_(std::move(b)) {}

void LoadingTaskParallel::prepare() {
    a_->prepare();
    b_->prepare();
}

void LoadingTaskParallel::start(CallbackPercents newPercents, CallbackVoid newCallback) {
    percents_ = std::move(newPercents);
    callback_ = std::move(newCallback);
    // Captured by the children's callbacks, so this task stays alive while they hold them.
    auto self = shared_from_this();
    // A may finish inside this call, before B has started; finishedB_ is still false then, so
    // completion waits for B.
    a_->start(
        [self](std::int32_t percents) {
            self->percentsA_ = percents;
            self->reportMean();
        },
        [self] { self->onFinished(true); });
    b_->start(
        [self](std::int32_t percents) {
            self->percentsB_ = percents;
            self->reportMean();
        },
        [self] { self->onFinished(false); });
}

void LoadingTaskParallel::startSync() {
    throw std::logic_error("You can't start async task in sync mode");
}

void LoadingTaskParallel::reportMean() const {
    // Integer division: 75 and 0 give 37. A finished child counts with its last report, which need
    // not be 100.
    reportPercents(percents_, (percentsA_ + percentsB_) / 2);
}

void LoadingTaskParallel::onFinished(bool isA) {
    (isA ? finishedA_ : finishedB_) = true;
    if (!finishedA_ || !finishedB_) return;
    // Dropping the callbacks here lets the children, which hold this task, go.
    CallbackPercents percents = std::exchange(percents_, nullptr);
    CallbackVoid callback = std::exchange(callback_, nullptr);
    reportPercents(percents, 100);
    callBack(callback);
}

}  // namespace bw
