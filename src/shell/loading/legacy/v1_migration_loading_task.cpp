#include "shell/loading/legacy/v1_migration_loading_task.h"

#include "platform/async/completion_source.h"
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
    async::CompletionSource<int> calledBack;
    task->start(std::move(percents), [calledBack]() mutable { calledBack.trySetResult(0); });
    co_await calledBack.task();
    *running = false;
}

}  // namespace bw
