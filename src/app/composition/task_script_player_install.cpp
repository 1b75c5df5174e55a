/*
 * Builds the player of task scripts for the town and supplies the script code with what it needs
 * from neighbouring areas: the heroes, the decor groups and the decor pop-up. The links are
 * callables that receive the scene root, renderer or group they work on, so they keep no scene
 * state between calls.
 */
#include "app/composition/task_script_player_install.h"

#include "board_scene/tutorials/tutorial_manager.h"
#include "screens/story/decor/choose_decor_pop_up.h"
#include "shell/scenes/game_scene.h"
#include "town/characters/controller/town_characters.h"
#include "town/map/data/ser_group.h"
#include "town/map/town_scene/map_decor_group.h"
#include "town/map/town_scene/town_scene_components.h"
#include "town/script/task_script_player_seam.h"
#include "town/script/tasks_action_viewer.h"
#include "town/script/tasks_action_viewer_layout.h"
#include "town/script/town_script_hooks.h"

namespace bw {

void installTaskScriptPlayer() {
    TownSceneComponents::current().scriptPlayer = [](engine::GameObject& root) -> ITownTaskScriptPlayer* {
        TasksActionViewer& player = buildTasksActionViewer(root);
        // Set before the player is returned, so no task can finish in it without the hook. When
        // there is no tutorial manager, the finish is not reported to the tutorials.
        player.hookOnTaskFinished = [](const SerTask& task) {
            if (TutorialManager::hasInstance()) TutorialManager::Instance().onTaskFinished(task);
        };
        return &player;
    };
    // Owned by the composition root for the process.
    static CurrentTaskScriptPlayer seam;
    TaskScriptPlayerSeam::install(&seam);
    TownScriptHooks::installHeroes([](WorldRenderer& renderer) -> WorldHerosController* {
        TownCharacters* characters = TownCharacters::of(renderer);
        // Gives null for a renderer that has no town characters, so users of the hook must check
        // the result.
        return characters ? &characters->controller() : nullptr;
    });
    TownScriptHooks::installDecorChoice({
        .group = [](WorldRenderer& renderer, SerGroup& group) -> std::shared_ptr<IDecorMapGroup> {
            // A group without a states id has nothing to choose from and gives null. The check
            // also guards the dereference of statesGroupId just below.
            if (!group.statesGroupId) return nullptr;
            return std::make_shared<MapDecorGroup>(renderer, *group.statesGroupId);
        },
        // Without a scene to show it over, the strip does not open and the route ends as a teardown ends it.
        .popUp = [](ChooseDecorRoute& route) { ChooseDecorPopUp::openForRoute(GameScene::activeScene(), route); },
    });
}

}  // namespace bw
