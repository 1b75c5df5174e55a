#pragma once

#include <functional>

#include "core/callbacks/callback_types.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// What a reload and the first-scene choice reach in the subsystems above the shell. Each subsystem fills its
// part once at start-up; an empty slot reads as nothing.
struct LoadGameServices {
    // Game server: the re-login with the log-in's final task and completion callback, and whether a log-in
    // list is running.
    std::function<void(ILoadingTaskV2Ptr task, CallbackVoid callback)> reAuthenticateUsingData;
    std::function<bool()> isGameLoadingInProcess;
    // Tutorials: the start redirect, or none.
    std::function<ILoadingTaskV2Ptr()> redirectOnStart;
    // Town map: the town scene's opening task for default parameters.
    std::function<ILoadingTaskV2Ptr()> townSceneLoadingTask;

    // Process-wide.
    static LoadGameServices& current();
};

}  // namespace bw
