#pragma once

#include "core/callbacks/callback_types.h"
#include "game/content/tasks/ser_task_day.h"

namespace bw {

// The town's task-script player as the map view and its snapshot reach it; the script subsystem installs it
// at start-up.
class ITaskScriptPlayer {
public:
    virtual ~ITaskScriptPlayer() = default;
    // Plays the decor-change step of a finished task; `finalCallback` runs when it ends (or at once when refused).
    virtual void showChangeVariationForTask(const SerTaskPtr& task, CallbackVoid finalCallback) = 0;
    // A script is playing.
    virtual bool isTaskRunning() const = 0;
};

namespace TaskScriptPlayerSeam {
// None: no script player (long presses change nothing, no script ever runs).
void install(ITaskScriptPlayer* player);
ITaskScriptPlayer* installed();
}  // namespace TaskScriptPlayerSeam

// The floating speech bubbles over the map, as the snapshot reaches them.
class IFloatingDialogs {
public:
    virtual ~IFloatingDialogs() = default;
    virtual void stopAllDialogs() = 0;
};

namespace FloatingDialogsSeam {
void install(IFloatingDialogs* dialogs);
IFloatingDialogs* installed();
}  // namespace FloatingDialogsSeam

}  // namespace bw
