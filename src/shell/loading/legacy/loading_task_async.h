#pragma once

#include "platform/async/task.h"
#include "shell/loading/legacy/loading_task.h"

namespace bw {

// Awaits its body, then calls back (without a 100 report of its own). A failing body is logged and the task never
// calls back, so nothing that waits for it goes on as if it had succeeded.
class LoadingTaskAsync final : public LoadingTask {
public:
    using Task = std::function<async::Task<>()>;
    using TaskPercents = std::function<async::Task<>(CallbackPercents)>;

    LoadingTaskAsync(Task task, TaskPercents taskPercents);

    static LoadingTaskPtr create(Task fn);
    static LoadingTaskPtr create(TaskPercents fn);

    void prepare() override {}
    bool isAsync() override { return true; }
    void start(CallbackPercents newPercents, CallbackVoid newCallback) override;
    // Fails with "You can't start async task in sync mode".
    void startSync() override;

private:
    Task task_;
    TaskPercents taskPercents_;
};

}  // namespace bw
