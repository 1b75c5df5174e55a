#pragma once

#include "shell/loading/legacy/loading_task.h"

namespace bw {

// Creates its task when started and starts it with the same callbacks.
class LoadingTaskDelayed final : public LoadingTask {
public:
    using LoadingTaskCreator = std::function<LoadingTaskPtr()>;

    explicit LoadingTaskDelayed(LoadingTaskCreator creator) : creator_(std::move(creator)) {}

    void prepare() override {}
    bool isAsync() override { return true; }
    void start(CallbackPercents newPercents, CallbackVoid newCallback) override;
    // Fails with "You can't start async task in sync mode".
    void startSync() override;

private:
    LoadingTaskCreator creator_;
};

}  // namespace bw
