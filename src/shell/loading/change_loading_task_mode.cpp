/*
 * Splits a task into two nodes. The outer one finishes at once, and the runner reaches the real
 * work only by walking to its one child, the Switcher, whose mode applies there.
 */
#include "shell/loading/change_loading_task_mode.h"

#include <fmt/format.h>

namespace bw {

ChangeLoadingTaskMode::Switcher::Switcher(ILoadingTaskV2Ptr mainTask, LoadingTaskExecutionMode mode)
    : mainTask_(std::move(mainTask)), mode_(mode) {}

ChangeLoadingTaskMode::ChangeLoadingTaskMode(ILoadingTaskV2Ptr mainTask, LoadingTaskExecutionMode newMode)
    : mainTask_(std::make_shared<Switcher>(std::move(mainTask), newMode)) {}

std::string ChangeLoadingTaskMode::taskId() const {
    return fmt::format("*** {}/{}", loadingTaskExecutionModeName(mainTask_->mode()), mainTask_->taskId());
}

async::Task<> ChangeLoadingTaskMode::execute(ILoadingTaskContext& /*context*/) {
    return async::Task<>::completed();
}

std::optional<std::vector<ChildLoadingTaskV2>> ChangeLoadingTaskMode::getChildTasks() const {
    // Weight 1.0 gives the wrapped task this node's whole share, since execute reports no progress
    // of its own.
    return std::vector<ChildLoadingTaskV2>{ChildLoadingTaskV2{mainTask_, 1.0f}};
}

}  // namespace bw
