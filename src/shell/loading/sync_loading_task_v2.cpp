/*
 * Wraps plain function calls as a task that is already completed when execute returns.
 */
#include "shell/loading/sync_loading_task_v2.h"

namespace bw {

SyncLoadingTaskV2::SyncLoadingTaskV2(std::string taskId, SyncTask task, SyncTaskContext taskContext)
    : task_(std::move(task)), taskContext_(std::move(taskContext)), taskId_(std::move(taskId)) {}

async::Task<> SyncLoadingTaskV2::execute(ILoadingTaskContext& context) {
    // With both bodies set both run, the plain one first.
    if (task_) task_();
    if (taskContext_) taskContext_(context);
    context.setProgress(1.0f);
    return async::Task<>::completed();
}

}  // namespace bw
