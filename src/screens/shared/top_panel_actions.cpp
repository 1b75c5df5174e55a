/*
 * Builds the callbacks behind the panel's buttons. They look up the active scene at the tap
 * instead of keeping one, so the same set goes on working after a scene change.
 */
#include "screens/shared/top_panel_actions.h"

#include "game/content/tasks/i_task_controller.h"
#include "screens/economy/energy/energy_route.h"
#include "screens/economy/level_screens/experience_pop_up.h"
#include "screens/economy/wallet/purchase_screens.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_task_pop_up_scene.h"

namespace bw {

namespace {

// Null both when no scene is active and when the active one does not implement ITaskPopUpScene.
ITaskPopUpScene* activeTaskScene() {
    return dynamic_cast<ITaskPopUpScene*>(GameScene::activeScene());
}

}  // namespace

std::optional<InGameEventInfo> activeSceneTaskEventInfo() {
    ITaskPopUpScene* scene = activeTaskScene();
    ITaskController* tasks = scene != nullptr ? scene->getTasksController() : nullptr;
    return tasks != nullptr ? tasks->analyticsEventInfo() : std::nullopt;
}

TopPanel::Actions activeSceneTopPanelActions(engine::Ref<TopPanel> panel) {
    TopPanel::Actions actions;
    actions.openTasks = [] {
        if (ITaskPopUpScene* scene = activeTaskScene()) scene->openTasksPopUp(nullptr);
    };
    actions.openEnergy = [] { EnergyRoute::startShowEnergyPopUpRoute(activeSceneTaskEventInfo(), [](bool) {}); };
    actions.openExperience = [] {
        if (GameScene* scene = GameScene::activeScene()) ExperiencePopUpRoute::startRoute(scene, nullptr);
    };
    // The referer is read at the tap, so a category set on the panel later still counts; once the
    // panel is gone nothing opens.
    actions.openStore = [panel = std::move(panel)] {
        if (panel) PurchaseScreens::current().store(panel->refererCategory, activeSceneTaskEventInfo());
    };
    return actions;
}

}  // namespace bw
