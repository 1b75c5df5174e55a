/*
 * Runs the one body it was given and then reports full progress; the body without a context wins
 * if both are set.
 */
#include "shell/loading/async_loading_task_v2.h"

namespace bw {

AsyncLoadingTaskV2::AsyncLoadingTaskV2(std::string taskId, AsyncTask task, AsyncTaskContext taskContext)
    : task_(std::move(task)), taskContext_(std::move(taskContext)), taskId_(std::move(taskId)) {}

async::Task<> AsyncLoadingTaskV2::execute(ILoadingTaskContext& context) {
    if (task_) {
        async::Task<> body = task_();
        co_await body;
    } else if (taskContext_) {
        async::Task<> body = taskContext_(context);
        co_await body;
    }
    // Also reached without a body, so an empty task still completes its share.
    context.setProgress(1.0f);
}

}  // namespace bw
