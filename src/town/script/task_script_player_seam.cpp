/*
 * Passes decor edits and the running check on to the current TasksActionViewer, looked up anew at
 * each call; without one, the callback runs at once and no task counts as running.
 */
#include "town/script/task_script_player_seam.h"

#include "town/script/tasks_action_viewer.h"

namespace bw {

void CurrentTaskScriptPlayer::showChangeVariationForTask(const SerTaskPtr& task, CallbackVoid finalCallback) {
    if (TasksActionViewer* player = TasksActionViewer::Instance()) {
        player->showChangeVariationForTask(task, std::move(finalCallback));
    } else if (finalCallback) {
        finalCallback();
    }
}

bool CurrentTaskScriptPlayer::isTaskRunning() const {
    const TasksActionViewer* player = TasksActionViewer::Instance();
    return player && player->isTaskRunning();
}

}  // namespace bw
