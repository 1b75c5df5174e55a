#pragma once

#include <string>

#include "platform/async/task.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/legacy/loading_task.h"

namespace bw {

// Adapters between loading task trees and legacy loading tasks.
class LoadingTasksExtensions {
public:
    // The legacy task as a tree node (V1MigrationLoadingTask).
    static ILoadingTaskV2Ptr toV2(LoadingTaskPtr oldTask, std::string taskId);
    // Percentages p become the context's progress p * 0.01; valid while the context is.
    static CallbackPercents getPercentsCallback(ILoadingTaskContext& context);
    // Runs the tree on a new runner named "V1.Wrap." + its id.
    static async::Task<> executeTask(ILoadingTaskV2Ptr task);
    // A legacy routine task that runs the tree; the tree's progress is not passed on.
    static LoadingTaskPtr toV1(ILoadingTaskV2Ptr task);
};

}  // namespace bw
