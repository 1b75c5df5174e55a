/*
 * Loads, starts and shuts down the board scene. openScene wraps getLoadingTask, whose scene task
 * calls init with the parameters; the before-start task binds the buttons and, two frames later,
 * has startBoard create the runner and join it to the view, the touch input and the task panel.
 * Once the scene is fully visible, the initial actions run, followed by a lesson or the tutorials.
 * params_ and manager_ are the shared state: without a board to play manager_ stays null, and the
 * later steps test for that. Subsystems built above the scene are reached through slots and links
 * that may be empty.
 */
#include "board_scene/scene/merge_level_scene.h"

#include "board_scene/inventory/inventory_pop_up.h"
#include "board_scene/inventory/inventory_pop_up_route.h"
#include "board_scene/scene/merge_level_scene_links.h"
#include "core/ticker/each_second.h"
#include "game/board/tables/merge_tables_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "screens/economy/level_screens/experience_upgrade_pop_up.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/entry/every_scene_loading.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/load_game_services.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/loading_scene/loading_scene_style.h"
#include "shell/sound/sound_manager.h"

namespace bw {

void MergeLevelScene::openScene(const Params& args) {
    LoadingScene::executeLoadingTaskInteractive(kOpenSceneTag, LoadingSceneStyle::Loading,
                                                getLoadingTask(args, nullptr), nullptr);
}

// The scene task captures its own copy of `args`, because it runs after this call has returned.
// init comes before `sceneCallback`, so the callback can already read params().
ILoadingTaskV2Ptr MergeLevelScene::getLoadingTask(const Params& args,
                                                  std::function<void(MergeLevelScene&)> sceneCallback) {
    auto list = std::make_shared<LoadingTaskListV2>(std::string("MergeLevelScene.Loading"));
    list->addTask(GameScene::getOpenSceneLoadingTask<MergeLevelScene>(
                      kSceneName,
                      [args, sceneCallback = std::move(sceneCallback)](MergeLevelScene& scene) {
                          scene.init(args);
                          if (sceneCallback) sceneCallback(scene);
                      },
                      nullptr),
                  1);
    list->addTask(EverySceneLoading::getOnFirstLoadingFinishedTask(), 1);
    return list;
}

// Both managers are tested with hasInstance before Instance is used, and any missing piece gives
// nullopt instead of half-filled parameters. The task pointer is built from an empty owner, so it
// is non-null but has no reference count and deletes nothing.
std::optional<MergeLevelScene::Params> MergeLevelScene::mainBoardParams() {
    if (!MergeTablesManager::hasInstance() || !TaskManager::hasInstance()) return std::nullopt;
    MergeTableControllerPtr table = MergeTablesManager::Instance().getMainTableController();
    if (!table) return std::nullopt;
    WorldTaskController* mainTasks = TaskManager::Instance().mainTasks();
    if (!mainTasks) return std::nullopt;
    // Not owned: the task manager keeps its world controllers while the managers live.
    std::shared_ptr<ITaskController> tasks(std::shared_ptr<void>(), static_cast<ITaskController*>(mainTasks));
    return Params{std::move(table), std::move(tasks), nullptr};
}

void MergeLevelScene::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, [](engine::GameObject& root) { buildLayout(root); });
    MergeLevelSceneOpener::install(&MergeLevelScene::openScene);
}

// Has to run before the start routine: bindButtons and startBoard read params_, and without a
// table controller no board is started.
void MergeLevelScene::init(Params args) {
    params_ = std::move(args);
    subscribeToEventTimeUp();
}

// The link may be empty or may answer null; either way the scene goes without the subscription.
// The handler captures nothing, so it does not depend on the scene's members.
void MergeLevelScene::subscribeToEventTimeUp() {
    const MergeLevelSceneLinks& links = MergeLevelSceneLinks::current();
    ISubject<IMergeGameEventPtr>* timeUp = links.eventTimeUp ? links.eventTimeUp() : nullptr;
    if (!timeUp || !context()) return;
    timeUp->subscribe(
        context(),
        [](const IMergeGameEventPtr& event) {
            if (event) event->startEventRoute(MergeRoutePlacement::OnTimeUp, [] {});
        },
        true);
}

// With a depth of 10 the items get 11, the UI, the task list and the top panel 13, and the score
// panel and the flights 14. The depth is stored first, so sceneDepth() is right even when parts
// are missing.
void MergeLevelScene::onSetSceneDepth(std::int32_t depth) {
    depth_ = depth;
    if (mergeAnimation) {
        if (mergeAnimation->itemsPanel) mergeAnimation->itemsPanel->setDepth(depth + 1);
        if (mergeAnimation->scorePanel) mergeAnimation->scorePanel->setDepth(depth + 4);
    }
    if (uiPanel) uiPanel->setDepth(depth + 3);
    if (tasksView && tasksView->scrollView) tasksView->scrollView->panel().setDepth(depth + 3);
    if (topPanel) topPanel->setDepth(depth + 3);
    if (flyAnimation) flyAnimation->setParentDepth(depth + 4);
}

// The depth is applied when the task is requested, not when it runs. The task holds a Ref instead
// of `this`, so a scene that is gone by then can be detected.
ILoadingTaskV2Ptr MergeLevelScene::getBeforeStartLoadingTask() {
    onSetSceneDepth(myDepth());
    const engine::Ref<MergeLevelScene> self(this);
    return LoadingTaskV2::create(kBeforeStartTaskId,
                                 [self]() -> engine::Routine { return delayAndContinueInit(self); });
}

// Static, with the scene passed by value, so that the Ref lives in the coroutine's frame across
// the waits. It is tested again after the first two frames because the scene may have been closed
// meanwhile. The last two waits keep the task open for two more frames after the board has
// started.
engine::Routine MergeLevelScene::delayAndContinueInit(engine::Ref<MergeLevelScene> scene) {
    if (!scene) co_return;
    scene->bindButtons();
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    if (!scene) co_return;
    scene->startBoard();
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
}

void MergeLevelScene::bindButtons() {
    if (backToMainSceneButton) backToMainSceneButton->signalOnClick().addListener([this] { openMainScene(); });
    const bool hasInventory = params_.mergeTableController && params_.mergeTableController->features().inventory;
    // Only ever switches the button off; a board without a table controller counts as having no
    // inventory. The how-to-play button shares this place in the layout, so a board should offer
    // just one of the two features.
    if (inventoryButton && !hasInventory) inventoryButton->gameObject().setActive(false);
    if (piggyBankButton) piggyBankButton->hide();
    const bool hasHowToPlay =
        params_.gameEvent && params_.mergeTableController && params_.mergeTableController->features().howToPlay;
    if (howToPlayButton) {
        howToPlayButton->gameObject().setActive(hasHowToPlay);
        howToPlayButton->signalOnClick().addListener([self = engine::Ref<MergeLevelScene>(this)] {
            MergeLevelScene* scene = self.get();
            if (scene && scene->params_.gameEvent) scene->params_.gameEvent->showEventHowToPlay(nullptr);
        });
    }
    if (inventoryButton && inventoryButton->button) {
        inventoryButton->button->signalOnClick().addListener([self = engine::Ref<MergeLevelScene>(this)] {
            if (MergeLevelScene* scene = self.get()) scene->openInventoryPopUp();
        });
    }
    bindTopPanel();
    const MergeLevelSceneLinks& links = MergeLevelSceneLinks::current();
    if (links.logOpenScene) links.logOpenScene(kAnalyticsSceneName);
}

void MergeLevelScene::bindTopPanel() {
    if (topPanel) topPanel->follow(*this);
}

// Null without a board view or pending content, so callers must be ready for no destination. Task
// prizes use the same answer through taskPrizeDestination.
engine::Transform* MergeLevelScene::prizePlayLevelDestination() {
    PendingContentView* pending = mergeAnimation ? mergeAnimation->pendingContent.get() : nullptr;
    return pending != nullptr ? &pending->transform() : nullptr;
}

// Dereferences the view and the input without a test, so call it only after the checks startBoard
// makes.
void MergeLevelScene::initTable() {
    manager_ = MergeGameRunner::create(params_.mergeTableController);
    MergeBasicAnimation& view = *mergeAnimation;
    view.setParentScene(this);
    manager_->setAnimation(&view);
    // The wrap's size drives both the table and the rendering zone, so the two agree; 700 by 900
    // serves only a scene without a wrap.
    const int width = basicAnimationWrap ? basicAnimationWrap->width() : 700;
    const int height = basicAnimationWrap ? basicAnimationWrap->height() : 900;
    if (view.tableWrap) view.tableWrap->setSize(width, height);
    view.setRenderingZoneSize(Size(width, height));
    userInput->renderingApi = &view;
    manager_->setUserInput(&userInput->userInput());
    if (view.pendingContent) {
        const engine::Ref<BoardTouchInput> input = userInput;
        view.pendingContent->onPendingContentClick = [input] {
            if (input) input->onPendingContentClick();
        };
    }
}

// On failure manager_ stays null and the scene remains open without a game. Otherwise the order
// matters: initTable creates the runner that the following lines use, and touches are tracked only
// after the game has started.
void MergeLevelScene::startBoard() {
    if (!params_.mergeTableController || !mergeAnimation || !userInput) {
        engine::Log::error("[MergeLevelScene] The scene has no board to play");
        return;
    }
    initTable();
    manager_->startGame();
    if (mergeAnimation->mergeInfoPanel) mergeAnimation->mergeInfoPanel->init(manager_->inputHandler());
    userInput->startTrackingTouch();
    initTasksView();
}

// Uses manager_ without a test, which holds because startBoard calls this after initTable. The
// view's fields are filled before its init runs.
void MergeLevelScene::initTasksView() {
    if (!tasksView || !params_.taskController || !context()) return;
    tasksView->userInput = userInput;
    tasksView->boardView = mergeAnimation;
    tasksView->coinsDestination = topPanel ? topPanel->coins() : nullptr;
    tasksView->flyViewer = flyAnimation.get();
    tasksView->init(*context(), params_.taskController, *manager_);
}

std::function<bool(MergeGameRunner&)>& MergeLevelScene::firstLesson() {
    // Slot: filled when the game is installed.
    static std::function<bool(MergeGameRunner&)> lesson;
    return lesson;
}

// Looks for both loading styles because the scene is not told which one preceded it; a style that
// is not loaded is skipped.
void MergeLevelScene::onStartBeforeVisible() {
    engine::SceneManager& scenes = engine::Engine::current().scenes();
    for (const LoadingSceneStyle style : {LoadingSceneStyle::Loading, LoadingSceneStyle::LoadingLevel}) {
        if (engine::Scene* loading = scenes.sceneByName(loadingSceneName(style))) scenes.unloadScene(*loading);
    }
}

void MergeLevelScene::onStartFullyVisible() {
    GameScene::onStartFullyVisible();
    SoundManager::playEffect(Sound_LevelStart);
    SoundManager::pauseBackgroundMusic();
    // The music starts after 70% of the effect's length, so an effect of 2 seconds would overlap
    // it for the last 0.6. The clip is captured by value, so the callback needs nothing from the
    // scene.
    EachSecond::waitSecondsInObject(*this, 0.7 * game_sounds::kLevelStartSeconds,
                                    [music = Sound_BackgroundLevel] { SoundManager::playBackgroundMusic(music); });
    if (!manager_ || !manager_->isRunning()) return;
    manager_->performInitialActions();
    const std::function<bool(MergeGameRunner&)>& lesson = firstLesson();
    // The usual tutorials start unless a lesson reports that it started. The tests run left to
    // right, so an empty slot is never called, which would throw.
    if (!manager_->features().mainTutorials || !lesson || !lesson(*manager_)) manager_->startTutorials();
    manager_->signalDisplayInGameRoutes().subscribe(context(), [this] { showInGameRoutes(nullptr); });
    ExperienceUpgradePopUpRoute::registerOnScene(*this);
}

// Without installed routes the callback runs at once, so a caller waiting on it still continues.
void MergeLevelScene::showInGameRoutes(CallbackVoid callback) {
    const auto& routes = MergeLevelSceneLinks::current().inGameRoutes;
    if (!routes) {
        if (callback) callback();
        return;
    }
    routes(*this, std::move(callback));
}

// Repeats the feature test although bindButtons hides the button, since this method is public. The
// parameters point into the runner owned by this scene and do not extend its life.
void MergeLevelScene::openInventoryPopUp() {
    const bool hasInventory = params_.mergeTableController && params_.mergeTableController->features().inventory;
    if (!hasInventory || !manager_ || !manager_->isRunning()) return;
    InventoryPopUp::InventoryParams params;
    params.mergeMechanics = &manager_->mergeMechanics();
    if (mergeAnimation && mergeAnimation->pendingContent)
        params.flyBackDestination = &mergeAnimation->pendingContent->gameObject();
    params.runner = manager_.get();
    InventoryPopUpRoute::startRoute(std::move(params), nullptr);
}

std::function<void(ITaskPopUpScene&, std::shared_ptr<const IMapTask>)>& MergeLevelScene::tasksPopUp() {
    // Slot: filled when the game is installed.
    static std::function<void(ITaskPopUpScene&, std::shared_ptr<const IMapTask>)> open;
    return open;
}

// buildLayout reads this slot while building, so a factory installed later does not reach a scene
// that already exists.
BoardPiggyBankButtonFactory& MergeLevelScene::piggyBankButtonFactory() {
    // Slot: filled when the live events are installed.
    static BoardPiggyBankButtonFactory factory;
    return factory;
}

void MergeLevelScene::openTasksPopUp(std::shared_ptr<const IMapTask> selectedTask) {
    if (const auto& open = tasksPopUp()) {
        open(*this, std::move(selectedTask));
    } else {
        engine::Log::error("[MergeLevelScene] No task pop-up to open");
    }
}

// A plain flag, not a count: the first close clears it however often the pop-up was opened.
void MergeLevelScene::onTaskPopUpOpened() {
    if (manager_) manager_->tutorialsLogic().isTaskPopUpOpened = true;
}

void MergeLevelScene::onTaskPopUpClosed() {
    if (manager_) manager_->tutorialsLogic().isTaskPopUpOpened = false;
}

void MergeLevelScene::openMainScene() {
    const LoadGameServices& services = LoadGameServices::current();
    if (!services.townSceneLoadingTask) {
        engine::Log::error("[MergeLevelScene] No town scene to open");
        return;
    }
    LoadingScene::executeLoadingTaskInteractive("ChooseLevelScene::openScene", LoadingSceneStyle::Loading,
                                                services.townSceneLoadingTask(), nullptr);
}

// destroy ends the game but leaves the object in manager_, so gameRunner() can still be non-null
// afterwards; callers should also ask isRunning.
void MergeLevelScene::onDisable() {
    if (manager_) manager_->destroy();
    if (userInput) userInput->destroy();
    if (mergeAnimation) mergeAnimation->clearGameRunner();
}

// Only the return from a pause is handled, and only for a running game.
void MergeLevelScene::onApplicationPause(bool paused) {
    if (!paused && manager_ && manager_->isRunning()) manager_->onGameResume();
}

}  // namespace bw
