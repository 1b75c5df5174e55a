/*
 * Drives the town scene from loading to play. One task list opens the scene and hands it the
 * params, another draws the world and fills in the buttons, and once the scene is fully visible
 * the launch steps run as a chain of routes. Meanwhile signals from the task and dialog viewers
 * and the world renderer fade the UI panels. Sale icons sit in numbered places: saleIconPlaces_
 * decides which sale holds a place, and salesIcons keeps the icon object under the same index.
 * Listeners capture an engine::Ref to the scene instead of a bare pointer.
 */
#include "town/map/choose_level_scene.h"

#include <memory>

#include "board_scene/scene/merge_level_scene.h"
#include "core/time/server_time_check.h"
#include "game/economy/levels/level_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_system.h"
#include "screens/economy/level_screens/experience_upgrade_pop_up.h"
#include "screens/economy/sales/sale.h"
#include "screens/economy/sales/sale_icon.h"
#include "screens/economy/sales/sale_info.h"
#include "screens/economy/sales/sale_manager.h"
#include "screens/shared/top_panel.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/entry/every_scene_loading.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading/loading_tasks_extensions.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/loading_scene/loading_scene_style.h"
#include "shell/popups/pop_up.h"
#include "shell/resources/global_icon_storage.h"
#include "shell/routes/mini_route_params.h"
#include "shell/routes/mini_route_runner.h"
#include "shell/scenes/per_engine_state.h"
#include "shell/sound/sound_manager.h"
#include "shell/tween/panel_fade.h"
#include "shell/widgets/gg_button.h"
#include "town/map/render/world_renderer.h"
#include "town/map/town_scene/friend_visit_dev_entry.h"
#include "town/map/town_scene/play_button.h"
#include "town/map/town_scene/town_scene_components.h"
#include "town/task_popup/task_icon.h"
#include "town/task_popup/task_pop_up.h"

namespace bw {

namespace {

// Returns a reference, so the same call reads the flag and sets it. The flag is not tied to one
// scene object: a town scene opened again in the same engine run finds the value the earlier one
// left.
bool& launchDone() {
    // Kept for one run of the engine: a new engine starts it afresh.
    static PerEngineState<bool> state;
    return state.get();
}

}  // namespace

ILoadingTaskV2Ptr ChooseLevelScene::getLoadingTask(Params args) {
    auto list = std::make_shared<LoadingTaskListV2>("ChooseLevelScene.Loading");
    list->addTask(GameScene::getOpenSceneLoadingTask<ChooseLevelScene>(
                      kSceneName, [args](ChooseLevelScene& scene) { scene.init(args); }, nullptr),
                  1);
    list->addTask(EverySceneLoading::getOnFirstLoadingFinishedTask(), 1);
    return list;
}

ILoadingTaskV2Ptr ChooseLevelScene::getLoadingTask() {
    return getLoadingTask(Params{});
}

void ChooseLevelScene::openScene(Params args, ILoadingTaskV2Ptr extraTask) {
    auto list = std::make_shared<LoadingTaskListV2>("ChooseLevelScene.Open");
    if (extraTask) list->addTask(std::move(extraTask), 25);
    list->addTask(getLoadingTask(std::move(args)), 75);
    LoadingScene::executeLoadingTaskInteractive(kOpenSceneTag, LoadingSceneStyle::Loading, list, nullptr);
}

// An empty launch step becomes passOn() instead of being dropped, so every step keeps its index.
// With steps 0 and 2 set and step 1 empty, the result is step 0, passOn, step 2.
std::vector<MiniRoute> ChooseLevelScene::Launch_Routes_Order() {
    const TownSceneComponents& components = TownSceneComponents::current();
    std::vector<MiniRoute> steps;
    steps.reserve(kTownLaunchSteps);
    for (const MiniRoute& step : components.launchSteps) {
        if (step) {
            steps.push_back(step);
        } else {
            steps.push_back(TownSceneComponents::passOn());
        }
    }
    return steps;
}

std::vector<Route> ChooseLevelScene::InGameRoutes() {
    return {};
}

// Turns true only in the last callback of showStartRoutes. A launch that took a custom route, or
// ended early for want of a valid server time, does not set it.
bool ChooseLevelScene::routeDone() {
    return launchDone();
}

// Starting hidden borrows the dialog path, so the panels come back the same way as after a dialog:
// through onDialogFinished, called directly, by a finished task or by hideAllUI(true).
void ChooseLevelScene::init(Params params) {
    params_ = std::move(params);
    if (params_.startWithHiddenUI) onDialogStarted();
}

// Signals and depths are set while the list is being built, not when it runs, so a hide signal
// sent during the world drawing already reaches the scene.
ILoadingTaskV2Ptr ChooseLevelScene::getBeforeStartLoadingTask() {
    connectSignals();
    onSetSceneDepth(myDepth());
    auto list = std::make_shared<LoadingTaskListV2>("ChooseLevelScene.BeforeStartLoading");
    if (WorldRenderer* renderer = worldRenderer.get()) {
        auto state = std::make_shared<PlayersWorldStateInfo>(params_.worldRenderingParams);
        list->addTask(
            LoadingTasksExtensions::toV2(renderer->getDrawAllWorldLoadingTask(state), "WorldRenderer.DrawAll"), 90);
    }
    const engine::Ref<ChooseLevelScene> self(this);
    list->addTask(LoadingTaskV2::create("initButtons",
                                        [self] {
                                            if (self) self->initButtons();
                                        }),
                  10);
    return list;
}

void ChooseLevelScene::connectSignals() {
    // Connecting twice would make each signal run its handler twice. Since the flag goes up on the
    // first call whatever is present, the viewers and the renderer have to be assigned before it.
    if (signalsConnected_) return;
    signalsConnected_ = true;
    const engine::Ref<ChooseLevelScene> self(this);
    if (actionViewer) {
        actionViewer->signalTaskStarted().addListener([self] {
            if (self) self->onTaskStarted();
        });
        actionViewer->signalTaskFinished().addListener([self] {
            if (self) self->onTaskFinished();
        });
    }
    if (dialogViewer) {
        dialogViewer->signalDialogStarted().addListener([self] {
            if (self) self->onDialogStarted();
        });
        dialogViewer->signalDialogFinished().addListener([self] {
            if (self) self->onDialogFinished();
        });
    }
    if (WorldRenderer* renderer = worldRenderer.get()) {
        renderer->signalHideSceneUI.addListener([self](bool hidden) {
            if (self) self->hideSceneLowerUI(hidden);
        });
    }
    signalOnPopUpOpened().addListener([self](PopUp& popUp) {
        if (!self) return;
        if (WorldRenderer* renderer = self->worldRenderer.get()) renderer->onWindowOpened();
        // Puts the fly animations at the depth of the pop-up just opened; onSetSceneDepth sets
        // them back to the scene's own depth.
        if (SceneFlyAnimationViewer* fly = self->_flyAnimationViewer.get()) fly->setParentDepth(popUp.myDepth());
    });
}

void ChooseLevelScene::initButtons() {
    // Without a valid server time nothing is added and buttonsWired_ stays false, so a later call
    // can still do all the work. Each call that gets past this check refreshes the sale icons and
    // runs the registered button adders again, so those adders must cope with repeats; everything
    // after the buttonsWired_ check happens once.
    if (!isServerTimeValid()) return;
    initSaleButton();
    for (const auto& addButtons : TownSceneComponents::current().buttons) addButtons(*this);
    if (buttonsWired_) return;
    buttonsWired_ = true;
    const engine::Ref<ChooseLevelScene> self(this);
    if (PlayButton* play = playButton.get()) {
        play->signalOnLevelClick().addListener([self](std::int32_t) {
            if (self) self->openActiveLevel();
        });
    }
    TaskPopUp::showTaskIcon(*this);
#if BW_DEV_BUILD
    FriendVisitDevEntry::addButton(*this);
#endif
    if (TopPanel* panel = topPanel.get()) panel->follow(*this);
}

void ChooseLevelScene::openActiveLevel() {
    if (const auto board = MergeLevelScene::mainBoardParams()) {
        MergeLevelScene::openScene(*board);
    } else {
        engine::Log::error("[ChooseLevelScene] No main board to open");
    }
}

void ChooseLevelScene::onStartBeforeVisible() {
    engine::SceneManager& scenes = engine::Engine::current().scenes();
    // Either loading scene may still be loaded at this point; one that is not found by name is
    // passed over.
    for (const LoadingSceneStyle style : {LoadingSceneStyle::Loading, LoadingSceneStyle::LoadingLevel}) {
        if (engine::Scene* loading = scenes.sceneByName(loadingSceneName(style))) scenes.unloadScene(*loading);
    }
}

ISceneFlyAnimationViewer* ChooseLevelScene::flyAnimationViewer() {
    return _flyAnimationViewer.get();
}

void ChooseLevelScene::onStartFullyVisible() {
    GameScene::onStartFullyVisible();
    showOnLaunch();
    SoundManager::playBackgroundMusic(Sound_Background);
}

// A custom route replaces the launch chain altogether. Otherwise the friends pop-up is passed on
// as the continuation, so it opens after the chain, and only if the params ask for it and an
// opener is registered.
void ChooseLevelScene::showOnLaunch() {
    ExperienceUpgradePopUpRoute::registerOnScene(*this);
    if (params_.customRoute) {
        params_.customRoute(*this);
        return;
    }
    CallbackVoid openFriends;
    if (params_.openFriendsPopUp && TownSceneComponents::current().friendsPopUp)
        openFriends = [] { TownSceneComponents::current().friendsPopUp(nullptr); };
    showStartRoutes(std::move(openFriends));
}

// Runs the launch steps, then the in-game routes, then raises the launch flag and calls the
// continuation. The flag goes up first, so code started by the continuation already sees
// routeDone() as true. With no valid server time the routes are skipped and the flag is left
// alone, but the continuation still runs.
void ChooseLevelScene::showStartRoutes(CallbackVoid continuation) {
    if (!isServerTimeValid()) {
        if (continuation) continuation();
        return;
    }
    auto args = std::make_shared<MiniRouteParams>();
    // Read before the chain can raise the flag: true until a chain has completed in this engine
    // run, false when the town is opened again after that.
    args->freshStart = !launchDone();
    const engine::Ref<ChooseLevelScene> self(this);
    MiniRouteRunner::startMiniRoute(
        this, std::move(args), Launch_Routes_Order(), [self, continuation = std::move(continuation)]() mutable {
            MiniRouteRunner::startRoutes(self.get(), InGameRoutes(), [continuation = std::move(continuation)] {
                launchDone() = true;
                if (continuation) continuation();
            });
        });
}

void ChooseLevelScene::openTasksPopUp(std::shared_ptr<const IMapTask> selectedTask) {
    // The flag swallows a single call: it is cleared here, so the next call opens the pop-up as
    // usual.
    if (noNextTaskPopUp) {
        noNextTaskPopUp = false;
        return;
    }
    const engine::Ref<ChooseLevelScene> self(this);
    MiniRouteRunner::startRoutes(this, InGameRoutes(), [self, selectedTask = std::move(selectedTask)] {
        if (!self) return;
        TaskPopUp::Params params;
        params.currentPin = selectedTask;
        TaskPopUp::showTasksPopUp(std::move(params), *self.get());
    });
}

void ChooseLevelScene::showReadyToFinishTasks() {
    ITaskController* controller = getTasksController();
    if (controller && controller->readyToFinishMapTasks().value() > 0) openTasksPopUp(nullptr);
}

void ChooseLevelScene::onTaskPopUpOpened() {
    hideTutorialArrows();
}

void ChooseLevelScene::onTaskPopUpClosed() {
    showPlayArrow();
}

void ChooseLevelScene::hideTutorialArrows() {
    if (PlayButton* play = playButton.get()) play->hideArrow();
    if (TaskIcon* icon = taskIcon.get()) icon->hideArrow();
}

void ChooseLevelScene::showPlayArrow() {
    // Without a LevelManager the level counts as 1, so the arrow is shown. It appears up to and
    // including level 3; at level 4 the call does nothing.
    const std::int32_t level = LevelManager::hasInstance() ? LevelManager::Instance().currentLevel() : 1;
    if (PlayButton* play = playButton.get(); play && level <= 3) play->showArrow();
}

engine::Transform* ChooseLevelScene::taskPrizeDestination() {
    return playButton ? &playButton->transform() : nullptr;
}

ITaskController* ChooseLevelScene::getTasksController() {
    return TaskManager::hasInstance() ? TaskManager::Instance().mainTasks() : nullptr;
}

ITopPanelPrizeDestinations* ChooseLevelScene::topPanelPrizeDestinations() {
    return topPanel.get();
}

// Accepts null, so callers can pass panels that are not assigned.
void ChooseLevelScene::fade(PanelFade* group, bool visible) {
    if (group) group->fadeTo(visible ? 1.0f : 0.0f, kFadeSeconds);
}

void ChooseLevelScene::fadeUI(bool visible) {
    fade(uiPanel1.get(), visible);
    fade(uiPanel2.get(), visible);
    fade(uiPanelBottom.get(), visible);
}

void ChooseLevelScene::onDialogStarted() {
    fadeUI(false);
}

void ChooseLevelScene::onDialogFinished() {
    // A dialog may end while its task is still running. For the order task start, dialog start,
    // dialog end, task end, the third step stops here and the panels return only at the fourth.
    if (isTaskActive_) return;
    fadeUI(true);
}

void ChooseLevelScene::onTaskStarted() {
    fadeUI(false);
    isTaskActive_ = true;
}

void ChooseLevelScene::onTaskFinished() {
    // The flag must drop before the call below, or onDialogFinished would return early and leave
    // the UI hidden.
    isTaskActive_ = false;
    onDialogFinished();
}

// Touches the bottom panel alone. Hiding always goes through, while showing is ignored when
// lowerUIPanelAlwaysHidden is set.
void ChooseLevelScene::hideSceneLowerUI(bool hidden) {
    if (hidden) {
        fade(uiPanelBottom.get(), false);
    } else if (!lowerUIPanelAlwaysHidden) {
        fade(uiPanelBottom.get(), true);
    }
}

// Mind the sense of the argument: true brings the UI back, false hides it. Bringing it back has no
// effect while a task is active, because onDialogFinished checks for that.
void ChooseLevelScene::hideAllUI(bool showUI) {
    if (showUI) {
        onDialogFinished();
    } else {
        onDialogStarted();
    }
}

// Brings the icons in line with the active sales: collect the ids, let saleIconPlaces_ assign
// places, destroy icons whose place has no holder, then create icons for the entries that update
// returned.
void ChooseLevelScene::initSaleButton() {
    std::vector<SalePtr> sales;
    if (SaleManager::hasInstance()) sales = SaleManager::Instance().getActiveSales();
    std::vector<std::string> ids;
    for (const SalePtr& sale : sales) {
        if (sale && sale->info) ids.push_back(sale->info->getSaleId());
    }
    // The places are rebuilt only while salesIcons is empty, because a fresh SaleIconPlaces would
    // forget who holds the places of existing icons. The resize below makes salesIcons non-empty
    // as soon as there is one place, so the count is fixed from then on.
    if (saleIconPlaces_.holders().size() != salesIconPlaces.size() && salesIcons.empty()) {
        saleIconPlaces_ = SaleIconPlaces(salesIconPlaces.size());
    }
    const std::vector<SaleIconPlaces::Placed> placed = saleIconPlaces_.update(ids);
    salesIcons.resize(saleIconPlaces_.holders().size());
    for (std::size_t place = 0; place < salesIcons.size(); ++place) {
        if (!saleIconPlaces_.holders()[place] && salesIcons[place]) {
            engine::destroy(salesIcons[place].get());
            salesIcons[place] = nullptr;
        }
    }
    for (const SaleIconPlaces::Placed& entry : placed) {
        // An entry carries only the sale's id and its place, so the sale itself is looked up again
        // by id.
        for (const SalePtr& sale : sales) {
            if (sale && sale->info && sale->info->getSaleId() == entry.saleId) instantiateSaleIcon(sale, entry.place);
        }
    }
}

std::optional<std::string> ChooseLevelScene::getSaleButtonTemplate(const Sale& sale) const {
    GlobalIconStorage* storage = GlobalIconStorage::Instance();
    if (!sale.info || !storage) return std::nullopt;
    return storage->saleButtons.getExtensionTemplateObject(sale.info->getSaleButtonTemplateId());
}

void ChooseLevelScene::instantiateSaleIcon(const std::shared_ptr<Sale>& sale, std::size_t place) {
    if (!sale || place >= salesIconPlaces.size() || !salesIconPlaces[place]) return;
    const std::optional<std::string> name = getSaleButtonTemplate(*sale);
    if (!name) {
        engine::Log::error("[ChooseLevelScene] The sale button template is missing");
        return;
    }
    auto icon = engine::Engine::current().templates().instantiate(*name, salesIconPlaces[place].get());
    if (!icon || !icon->root) {
        engine::Log::error("saleIcon is null");
        // No icon came into being, so the place is given back; otherwise it would count as held
        // with nothing in it.
        saleIconPlaces_.release(sale->info->getSaleId());
        return;
    }
    if (salesIcons.size() <= place) salesIcons.resize(place + 1);
    salesIcons[place] = icon->root;
    if (SaleIcon* saleIcon = icon->root->getComponent<SaleIcon>()) saleIcon->init(sale);
    if (SaleManager::hasInstance() && context()) {
        const std::string saleId = sale->info->getSaleId();
        const engine::Ref<ChooseLevelScene> self(this);
        SaleManager::Instance().saleFinished().subscribe(
            context(),
            [self, saleId](const SalePtr& finished) {
                // The signal reports whichever sale has finished, so the id picks out the one this
                // icon stands for.
                if (!self || !finished || !finished->info || finished->info->getSaleId() != saleId) return;
                // The index comes from release, not from the place at creation. An empty result,
                // an index past the end or an empty icon slot means there is nothing to destroy.
                if (const auto freed = self->saleIconPlaces_.release(saleId);
                    freed && *freed < self->salesIcons.size() && self->salesIcons[*freed]) {
                    engine::destroy(self->salesIcons[*freed].get());
                    self->salesIcons[*freed] = nullptr;
                }
            },
            false);
    }
}

// The offsets fix what covers what. For a scene depth of 10, the UI zones get 12, the right and
// top panels 13, the action viewer 15 and the dialog viewer 16, so dialogs lie above tasks. The
// fly viewer receives the plain 10 as its parent depth.
void ChooseLevelScene::onSetSceneDepth(std::int32_t depth) {
    if (UIZone) UIZone->setDepth(depth + 2);
    if (UIZoneBottom) UIZoneBottom->setDepth(depth + 2);
    if (RightPanelZone) RightPanelZone->setDepth(depth + 3);
    if (actionViewer) actionViewer->setDepth(depth + 5);
    if (dialogViewer) dialogViewer->setDepth(depth + 6);
    if (topPanel) topPanel->setDepth(depth + 3);
    if (_flyAnimationViewer) _flyAnimationViewer->setParentDepth(depth);
}

void ChooseLevelScene::onBeforeDestroy() {
    if (WorldRenderer* renderer = worldRenderer.get()) renderer->destroyCompletely();
}

// Polls the back key each frame and passes it to the registered handler; with no UI system or no
// handler the press is ignored here.
void ChooseLevelScene::update() {
    ui::UiSystem* ui = ui::UiSystem::tryCurrent();
    if (!ui || !ui->pointer().backKeyDown()) return;
    if (const auto& backKey = TownSceneComponents::current().backKey) backKey();
}

}  // namespace bw
