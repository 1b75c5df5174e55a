/*
 * Picks one of two routine bodies and awaits it inside the loading task's coroutine.
 */
#include "shell/loading/routine_loading_task_v2.h"

namespace bw {

RoutineLoadingTaskV2::RoutineLoadingTaskV2(std::string taskId, RoutineTask task, RoutineTaskContext taskContext)
    : task_(std::move(task)), taskContext_(std::move(taskContext)), taskId_(std::move(taskId)) {}

async::Task<> RoutineLoadingTaskV2::execute(ILoadingTaskContext& context) {
    // The plain body wins when both are set; with neither, an empty routine is awaited.
    engine::Routine routine = task_ ? task_() : taskContext_ ? taskContext_(context) : engine::Routine();
    co_await std::move(routine);
    context.setProgress(1.0f);
}

}  // namespace bw
