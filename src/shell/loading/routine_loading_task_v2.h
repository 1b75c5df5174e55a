#pragma once

#include "shell/loading/loading_task_delegates.h"

namespace bw {

// Runs its routine one step per frame to its end, then reports its full share.
class RoutineLoadingTaskV2 final : public ILoadingTaskV2 {
public:
    RoutineLoadingTaskV2(std::string taskId, RoutineTask task, RoutineTaskContext taskContext);

    std::string taskId() const override { return taskId_; }
    async::Task<> execute(ILoadingTaskContext& context) override;
    LoadingTaskExecutionMode mode() const override { return LoadingTaskExecutionMode::Sequential; }
    std::optional<std::vector<ChildLoadingTaskV2>> getChildTasks() const override { return std::nullopt; }

private:
    RoutineTask task_;
    RoutineTaskContext taskContext_;
    std::string taskId_;
};

}  // namespace bw
