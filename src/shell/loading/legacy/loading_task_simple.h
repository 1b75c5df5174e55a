#pragma once

#include "shell/loading/legacy/loading_task.h"

namespace bw {

// A task around a body that calls back when its work is done. Its completion passes on once: later calls of the
// callback, and later starts, do nothing.
class LoadingTaskSimple : public LoadingTask {
public:
    // Runs its action within start or startSync.
    class LoadingTaskSync;

    // Either may be empty; the start action runs in prepare.
    LoadingTaskSimple(TaskDelegate main, CallbackVoid startAction);

    // The body gets a callback that reports 100 and completes the task.
    static LoadingTaskPtr create(TaskSimpleDelegate simple);
    // Finishes at once, synchronously.
    static LoadingTaskPtr createEmpty();
    static LoadingTaskPtr createSync(CallbackVoid action);

    void prepare() override;
    bool isAsync() override { return true; }
    void start(CallbackPercents newPercents, CallbackVoid newCallback) override;
    // Fails with "You can't start async task in sync mode".
    void startSync() override;

private:
    TaskDelegate main_;
    CallbackVoid startAction_;
    std::shared_ptr<bool> callbackCalled_ = std::make_shared<bool>(false);
};

class LoadingTaskSimple::LoadingTaskSync final : public LoadingTask {
public:
    explicit LoadingTaskSync(CallbackVoid action) : action_(std::move(action)) {}

    void prepare() override {}
    bool isAsync() override { return false; }
    // Runs the action, then calls back without a percent report.
    void start(CallbackPercents newPercents, CallbackVoid newCallback) override;
    void startSync() override;

private:
    CallbackVoid action_;
};

}  // namespace bw
