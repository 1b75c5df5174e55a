/*
 * Puts the game together in one pass over a given engine: first the screens and templates of each
 * area are registered, then the hooks through which lower layers reach higher ones are filled.
 * Most hooks are closures that look up the scene or manager when they are called, so installing
 * them does not need those objects to exist yet.
 */
#include "app/composition/install_game.h"

#include "app/composition/game_managers.h"
#include "app/composition/game_tutorials.h"
#include "board_scene/scene/register_board_scene_screens.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "platform/engine/engine.h"
#include "screens/economy/register_economy_screens.h"
#include "screens/sales/register_sales_screens.h"
#include "screens/shared/register_shared_screens.h"
#include "screens/store/register_store_screens.h"
#include "screens/story/register_story_screens.h"
#include "services/native/native_plugins.h"
#include "session/social/social_pop_up_designs.h"
#include "settings/how_to_play_pop_up.h"
#include "settings/register_settings_screens.h"
#include "shell/entry/every_scene_loading.h"
#include "shell/loading_scene/load_game_services.h"
#include "shell/popups/how_to_play_window.h"
#include "shell/register_shell_screens.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/scene_links.h"
#include "social/friends/screens/register_friends_screens.h"
#include "social/profile/register_profile_screens.h"
#include "social/promo/screens/register_promo_screens.h"
#include "town/map/choose_level_scene.h"
#include "town/map/register_town_screens.h"
#include "town/map/world_holder.h"

namespace bw {

void installGame(engine::Engine& engine) {
    engine::SceneManager& scenes = engine.scenes();
    engine::ObjectTemplates& templates = engine.templates();
    registerShellScreens(scenes, templates);
    registerEconomyScreens(scenes);
    registerStoreScreens(scenes);
    registerSalesScreens(scenes, templates);
    registerStoryScreens(scenes, templates);
    registerSharedScreens(templates);
    registerBoardSceneScreens(scenes, templates);
    registerTownScreens(scenes, templates);
    registerSocialPopUpDesigns(scenes);
    registerSettingsScreens(scenes);
    registerProfileScreens(scenes);
    registerFriendsScreens(scenes, templates);
    registerPromoScreens(scenes, templates);
    // The slot lets the shell open a pop-up that lives in the settings layer. onClose is used
    // twice: the pop-up takes it for its normal closing, and the inner closure keeps a copy for
    // the case where no pop-up could be shown. Without that second path a caller waiting for the
    // close would never go on.
    HowToPlayWindow::opener() = [](HowToPlayLayout layout, CallbackVoid onClose) {
        HowToPlayPopUp::create(GameScene::activeScene(), onClose, layout, [onClose](MessagePopUp* shown) {
            if (!shown && onClose) onClose();
        });
    };
    LoadGameServices::current().townSceneLoadingTask = [] { return ChooseLevelScene::getLoadingTask(); };
    LoadGameServices::current().redirectOnStart = [] {
        // Before a tutorial manager exists there is no redirect, and null says so.
        return TutorialManager::hasInstance() ? TutorialManager::Instance().redirectOnStart() : nullptr;
    };
    WorldHolder::installStartUpStep();
    GameManagers::install();
    GameTutorials::linkScenes();
    SceneLinks::current().everySceneLoadingTask = &EverySceneLoading::getEverySceneLoadingTask;
    NativePlugins::linkScenes();
}

}  // namespace bw
