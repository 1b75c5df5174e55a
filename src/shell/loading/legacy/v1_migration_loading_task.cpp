#include "shell/loading/legacy/v1_migration_loading_task.h"

#include "core/callbacks/awaitable_callback.h"
#include "platform/async/scheduler.h"
#include "shell/loading/loading_tasks_extensions.h"

namespace bw {

V1MigrationLoadingTask::V1MigrationLoadingTask(LoadingTaskPtr mainTask, std::string taskId)
    : mainTask_(std::move(mainTask)), taskId_(std::move(taskId)) {}

async::Task<> V1MigrationLoadingTask::execute(ILoadingTaskContext& context) {
    LoadingTaskPtr task = mainTask_;
    task->prepare();
    if (!task->isAsync()) {
        task->startSync();
        co_return;
    }
    // Reports that come after the node has ended no longer reach its context.
    auto running = std::make_shared<bool>(true);
    CallbackPercents toContext = LoadingTasksExtensions::getPercentsCallback(context);
    CallbackPercents percents = [running, toContext](std::int32_t value) {
        if (*running) toContext(value);
    };
    // A task that has not called back when the engine shuts down never will: the node is canceled then, so that
    // it and the run awaiting it unwind instead of staying suspended.
    AwaitableCallback<int> calledBack(async::Scheduler::require().shutdownToken());
    task->start(std::move(percents), [fire = calledBack.callback()] { fire(0); });
    const struct StopReports {
        std::shared_ptr<bool> running;
        ~StopReports() { *running = false; }
    } stopReports{running};
    co_await calledBack.Async();
}

}  // namespace bw
