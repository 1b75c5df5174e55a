#pragma once

#include "shell/loading/loading_task_delegates.h"

namespace bw {

// Builds its task when it runs and executes it with its own context, so the built task fills this task's
// share. Until the built task has run without failure its id is "[DelayedTask]"; then it is the built task's.
class DelayedLoadingTaskV2 final : public ILoadingTaskV2 {
public:
    static constexpr const char* kInitialTaskId = "[DelayedTask]";

    explicit DelayedLoadingTaskV2(DelayedTask task);

    std::string taskId() const override { return taskId_; }
    async::Task<> execute(ILoadingTaskContext& context) override;
    LoadingTaskExecutionMode mode() const override { return LoadingTaskExecutionMode::Sequential; }
    // The built task's children; none before a task was built.
    std::optional<std::vector<ChildLoadingTaskV2>> getChildTasks() const override;

private:
    std::string taskId_ = kInitialTaskId;
    DelayedTask task_;
    ILoadingTaskV2Ptr childTask_;
};

}  // namespace bw
