/*
 * Calls the builder inside execute and awaits what it returns, so the id and the children depend
 * on how far the run has got.
 */
#include "shell/loading/delayed_loading_task_v2.h"

#include <stdexcept>

namespace bw {

DelayedLoadingTaskV2::DelayedLoadingTaskV2(DelayedTask task) : task_(std::move(task)) {}

async::Task<> DelayedLoadingTaskV2::execute(ILoadingTaskContext& context) {
    childTask_ = task_(context);
    if (!childTask_) throw std::runtime_error("The delayed loading task built no task");
    ILoadingTaskV2Ptr built = childTask_;
    co_await built->execute(context);
    // Read after the await, because a built task that is itself delayed takes its final id only by
    // running.
    taskId_ = built->taskId();
}

std::optional<std::vector<ChildLoadingTaskV2>> DelayedLoadingTaskV2::getChildTasks() const {
    if (!childTask_) return std::nullopt;
    return childTask_->getChildTasks();
}

}  // namespace bw
