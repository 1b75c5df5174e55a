/*
 * Declares a leaf task that holds up to two plain functions and finishes within its execute call.
 */
#pragma once

#include "shell/loading/loading_task_delegates.h"

namespace bw {

// Runs its bodies before execute returns, then reports its full share.
class SyncLoadingTaskV2 final : public ILoadingTaskV2 {
public:
    SyncLoadingTaskV2(std::string taskId, SyncTask task, SyncTaskContext taskContext);

    std::string taskId() const override { return taskId_; }
    async::Task<> execute(ILoadingTaskContext& context) override;
    LoadingTaskExecutionMode mode() const override { return LoadingTaskExecutionMode::Sequential; }
    std::optional<std::vector<ChildLoadingTaskV2>> getChildTasks() const override { return std::nullopt; }

private:
    // Either body may be empty: LoadingTaskV2::create supplies one of the two, chosen by whether
    // the callable takes a context.
    SyncTask task_;
    SyncTaskContext taskContext_;
    std::string taskId_;
};

}  // namespace bw
