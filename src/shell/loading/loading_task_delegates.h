#pragma once

#include <functional>

#include "core/callbacks/callback_types.h"
#include "platform/async/task.h"
#include "platform/engine/routine.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// The bodies that loading tasks are built from.
using SyncTask = std::function<void()>;
using SyncTaskContext = std::function<void(ILoadingTaskContext&)>;
using AsyncTask = std::function<async::Task<>()>;
using AsyncTaskContext = std::function<async::Task<>(ILoadingTaskContext&)>;
using RoutineTask = std::function<engine::Routine()>;
using RoutineTaskContext = std::function<engine::Routine(ILoadingTaskContext&)>;
using DelayedTask = std::function<ILoadingTaskV2Ptr(ILoadingTaskContext&)>;
using DelayedTaskSimple = std::function<ILoadingTaskV2Ptr()>;
// Calls the given callback when its work is done.
using CallbackBased = std::function<void(CallbackVoid)>;

}  // namespace bw
