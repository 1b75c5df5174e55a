#pragma once

#include "shell/loading/legacy/loading_task.h"

namespace bw {

// Runs two tasks side by side: reports the mean of their percentages and calls back once both have finished.
class LoadingTaskParallel final : public LoadingTask, public std::enable_shared_from_this<LoadingTaskParallel> {
public:
    LoadingTaskParallel(LoadingTaskPtr a, LoadingTaskPtr b);

    // Prepares A, then B.
    void prepare() override;
    bool isAsync() override { return true; }
    void start(CallbackPercents newPercents, CallbackVoid newCallback) override;
    // Fails with "You can't start async task in sync mode".
    void startSync() override;

private:
    void reportMean() const;
    void onFinished(bool isA);

    LoadingTaskPtr a_;
    LoadingTaskPtr b_;
    std::int32_t percentsA_ = 0;
    std::int32_t percentsB_ = 0;
    bool finishedA_ = false;
    bool finishedB_ = false;
    CallbackPercents percents_;
    CallbackVoid callback_;
};

}  // namespace bw
