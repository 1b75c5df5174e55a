#pragma once

#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// An ordered list of weighted children. When it runs, each child's weight becomes its share of the sum of the
// weights; the list reports no progress of its own.
class LoadingTaskListV2 final : public ILoadingTaskV2 {
public:
    explicit LoadingTaskListV2(std::string taskId);

    // `time` is the child's estimated share (for example 10, 89 and 1).
    void addTask(ILoadingTaskV2Ptr task, int time);
    void addTasks(const std::vector<ILoadingTaskV2Ptr>& tasks);

    std::string taskId() const override { return taskId_; }
    async::Task<> execute(ILoadingTaskContext& context) override;
    LoadingTaskExecutionMode mode() const override { return LoadingTaskExecutionMode::Sequential; }
    // None when the list is empty.
    std::optional<std::vector<ChildLoadingTaskV2>> getChildTasks() const override;

private:
    float totalPercents_ = 0.0f;
    std::vector<ChildLoadingTaskV2> tasks_;
    std::string taskId_;
};

}  // namespace bw
