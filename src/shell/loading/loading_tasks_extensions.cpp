/*
 * Bridges both ways between task trees and legacy tasks: toV1 goes through runTree and
 * executeTask, where a fresh runner drives the tree.
 */
#include "shell/loading/loading_tasks_extensions.h"

#include "shell/loading/legacy/loading_task_routine_simple.h"
#include "shell/loading/legacy/v1_migration_loading_task.h"
#include "shell/loading/loading_task_runner.h"

namespace bw {

namespace {

engine::Routine runTree(ILoadingTaskV2Ptr task) {
    co_await LoadingTasksExtensions::executeTask(std::move(task));
}

}  // namespace

ILoadingTaskV2Ptr LoadingTasksExtensions::toV2(LoadingTaskPtr oldTask, std::string taskId) {
    return std::make_shared<V1MigrationLoadingTask>(std::move(oldTask), std::move(taskId));
}

CallbackPercents LoadingTasksExtensions::getPercentsCallback(ILoadingTaskContext& context) {
    return [&context](std::int32_t percents) { context.setProgress(static_cast<float>(percents) * 0.01f); };
}

async::Task<> LoadingTasksExtensions::executeTask(ILoadingTaskV2Ptr task) {
    // The task is passed without a move: argument order is unspecified, so a move could empty it
    // before taskId() is read.
    LoadingTaskRunner runner("V1.Wrap." + task->taskId(), task);
    co_await runner.execute();
}

LoadingTaskPtr LoadingTasksExtensions::toV1(ILoadingTaskV2Ptr task) {
    // Each call starts runTree with its own copy of the task pointer.
    return LoadingTaskRoutineSimple::create([task = std::move(task)] { return runTree(task); });
}

}  // namespace bw
