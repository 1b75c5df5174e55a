/*
 * Declares a loading task without children that wraps one asynchronous body, given either with or
 * without the loading context.
 */
#pragma once

#include "shell/loading/loading_task_delegates.h"

namespace bw {

// Awaits its body, then reports its full share.
class AsyncLoadingTaskV2 final : public ILoadingTaskV2 {
public:
    // Either body may be empty; the context form is used only when the plain one is.
    AsyncLoadingTaskV2(std::string taskId, AsyncTask task, AsyncTaskContext taskContext);

    std::string taskId() const override { return taskId_; }
    async::Task<> execute(ILoadingTaskContext& context) override;
    LoadingTaskExecutionMode mode() const override { return LoadingTaskExecutionMode::Sequential; }
    std::optional<std::vector<ChildLoadingTaskV2>> getChildTasks() const override { return std::nullopt; }

private:
    AsyncTask task_;
    AsyncTaskContext taskContext_;
    std::string taskId_;
};

}  // namespace bw
