#pragma once

#include "shell/loading/legacy/loading_task.h"

namespace bw {

// Starts a legacy task: prepare, then start.
class LoadingTaskExecutor {
public:
    static void execute(const LoadingTaskPtr& task, CallbackPercents percents, CallbackVoid callback);
    // Progress reports are ignored.
    static void execute(const LoadingTaskPtr& task, CallbackVoid callback);
    static void execute(const LoadingTaskPtr& task);
};

}  // namespace bw
