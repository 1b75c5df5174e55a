#include "app/composition/install_game.h"

#include "app/composition/game_managers.h"
#include "app/composition/game_tutorials.h"
#include "board_scene/scene/register_board_scene_screens.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "platform/engine/engine.h"
#include "screens/economy/register_economy_screens.h"
#include "screens/shared/register_shared_screens.h"
#include "screens/store/game_store_pop_up.h"
#include "screens/story/register_story_screens.h"
#include "shell/loading_scene/load_game_services.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/popups/message_pop_up_designs.h"
#include "shell/resources/global_icon_storage.h"
#include "town/map/choose_level_scene.h"
#include "town/map/register_town_screens.h"
#include "town/map/world_holder.h"

namespace bw {

void installGame(engine::Engine& engine) {
    LoadingScene::registerScenes(engine.scenes());
    registerTownScreens(engine.scenes(), engine.templates());
    registerStoryScreens(engine.scenes(), engine.templates());
    registerMessagePopUpDesigns(engine.scenes());
    registerEconomyScreens(engine.scenes());
    GameStorePopUp::registerScene(engine.scenes());
    registerBoardSceneScreens(engine.scenes(), engine.templates());
    registerSharedScreens(engine.templates());
    GlobalIconStorage::registerTemplates(engine.templates());
    LoadGameServices::current().townSceneLoadingTask = [] { return ChooseLevelScene::getLoadingTask(); };
    LoadGameServices::current().redirectOnStart = [] {
        return TutorialManager::hasInstance() ? TutorialManager::Instance().redirectOnStart() : nullptr;
    };
    WorldHolder::installStartUpStep();
    GameManagers::install();
    GameTutorials::linkScenes();
}

}  // namespace bw
