#pragma once

#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/legacy/loading_task.h"

namespace bw {

// A legacy task as a node of a loading task tree: prepared, then run synchronously or started and awaited until
// it calls back. Its percent reports become the node's progress; a failure of prepare, start or startSync fails
// the node.
class V1MigrationLoadingTask final : public ILoadingTaskV2 {
public:
    V1MigrationLoadingTask(LoadingTaskPtr mainTask, std::string taskId);

    std::string taskId() const override { return taskId_; }
    void setTaskId(std::string taskId) { taskId_ = std::move(taskId); }
    async::Task<> execute(ILoadingTaskContext& context) override;
    LoadingTaskExecutionMode mode() const override { return LoadingTaskExecutionMode::Sequential; }
    std::optional<std::vector<ChildLoadingTaskV2>> getChildTasks() const override { return std::nullopt; }

private:
    LoadingTaskPtr mainTask_;
    std::string taskId_;
};

}  // namespace bw
