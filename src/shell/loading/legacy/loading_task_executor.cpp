/*
 * Makes the two calls on a legacy task in order. The shorter overloads pass callbacks that do
 * nothing instead of empty ones, which matters for LoadingTaskList, whose start rejects empty
 * callbacks.
 */
#include "shell/loading/legacy/loading_task_executor.h"

namespace bw {

void LoadingTaskExecutor::execute(const LoadingTaskPtr& task, CallbackPercents percents, CallbackVoid callback) {
    task->prepare();
    task->start(std::move(percents), std::move(callback));
}

void LoadingTaskExecutor::execute(const LoadingTaskPtr& task, CallbackVoid callback) {
    execute(
        task, [](std::int32_t) {}, std::move(callback));
}

void LoadingTaskExecutor::execute(const LoadingTaskPtr& task) {
    execute(
        task, [](std::int32_t) {}, [] {});
}

}  // namespace bw
