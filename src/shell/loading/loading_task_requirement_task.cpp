/*
 * Polls the run's context until another task marks the requirement. That task must run earlier or
 * alongside: a later sequential sibling is not reached while this one waits.
 */
#include "shell/loading/loading_task_requirement_task.h"

#include "platform/async/scheduler.h"

namespace bw {

LoadingTaskRequirementTask::LoadingTaskRequirementTask(LoadingRequirement requirement)
    : requirement_(std::move(requirement)) {}

std::string LoadingTaskRequirementTask::taskId() const {
    return "+++ [WaitFor." + requirement_.name() + "]";
}

async::Task<> LoadingTaskRequirementTask::execute(ILoadingTaskContext& context) {
    while (!context.isDone(requirement_)) co_await async::nextFrame();
}

}  // namespace bw
