/*
 * Gives the town scene a factory that builds the task script player on a root object, and installs
 * the seam through which other code reaches the current player.
 */
#include "tools/startup/task_script_player_install.h"

#include "board_screen/tutorials/tutorial_manager.h"
#include "characters/script/task_script_player_seam.h"
#include "characters/script/tasks_action_viewer.h"
#include "characters/script/tasks_action_viewer_layout.h"
#include "map/town_scene/town_scene_components.h"

namespace bw {

void installTaskScriptPlayer() {
    TownSceneComponents::current().scriptPlayer = [](engine::GameObject& root) -> ITownTaskScriptPlayer* {
        TasksActionViewer& player = buildTasksActionViewer(root);
        player.hookOnTaskFinished = [](const SerTask& task) {
            // Tested at each finished task, so a player also works while no tutorial manager
            // exists.
            if (TutorialManager::hasInstance()) TutorialManager::Instance().onTaskFinished(task);
        };
        return &player;
    };
    static CurrentTaskScriptPlayer seam;
    TaskScriptPlayerSeam::install(&seam);
}

}  // namespace bw
