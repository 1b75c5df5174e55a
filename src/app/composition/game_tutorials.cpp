/*
 * Connects the lessons to the managers and scenes they read by filling slots with small adapters.
 * The adapters hold no state and ask the managers anew on each call, so a replaced manager is
 * picked up without a second install. They are function-local statics whose addresses go into the
 * slots, which keeps those pointers good until the process ends. Questions about story tasks all
 * pass through one helper that may give null, and the answer is then zero or false.
 */
#include "app/composition/game_tutorials.h"

#include <memory>

#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/board_tutorial_world.h"
#include "board_scene/tutorials/board_tutorials_logic.h"
#include "board_scene/tutorials/lessons/merge_level_tutorial_utilities.h"
#include "board_scene/tutorials/lessons/merge_tutorial_free_energy.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "core/ticker/each_second.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/tables/inventory_tutorial.h"
#include "game/content/tasks/task_controller_extensions.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/energy/energy_route_services.h"
#include "game/economy/levels/level_manager.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "services/analytics/session_manager.h"
#include "services/analytics/tutorial_events.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/scene_links.h"

namespace bw {

namespace {

WorldTaskController* mainTasks() {
    // Tests hasInstance first, so a lesson's question does not ask for a task manager that is not
    // there. Callers must test the result for null before using it.
    return TaskManager::hasInstance() ? TaskManager::Instance().mainTasks() : nullptr;
}

class GameBoardTutorialWorld : public IBoardTutorialWorld {
public:
    std::int32_t doneMapTasks() const override {
        const WorldTaskController* main = mainTasks();
        return main ? main->getDoneTasks() : 0;
    }
    std::int32_t mapTasksReadyToFinish() const override {
        WorldTaskController* main = mainTasks();
        return main ? main->readyToFinishMapTasks().value() : 0;
    }
    bool isBoardTaskActive(std::int32_t chain, std::int32_t task) const override {
        const WorldTaskController* main = mainTasks();
        // The null test comes first because the helper takes the controller by reference; without
        // a controller the task counts as not active.
        return main && TaskControllerExtensions::isBoardTaskActive(*main, chain, task);
    }
    bool hasBoardTaskReadyToFinish() const override {
        const WorldTaskController* main = mainTasks();
        return main && !TaskControllerExtensions::gerReadyToFinishBoardTasks(*main).empty();
    }
    std::int32_t doneMainBoardTasks() const override {
        const WorldTaskController* main = mainTasks();
        return main ? main->getBoardDoneTasks(TaskType::MainTask) : 0;
    }
    std::int32_t playerLevel() const override { return LevelManager::Instance().currentLevel(); }
    std::int32_t energy() const override { return EnergyManager::Instance().energyAmount().value(); }
    bool isBoardSceneActive(const MergeGameRunner& runner) const override {
        // The cast gives null when no scene is active or the active one is not a board, and both
        // count as not active. Comparing addresses then tells this runner's board from another
        // board's scene.
        const auto* scene = dynamic_cast<MergeLevelScene*>(GameScene::activeScene());
        return scene && scene->gameRunner() == &runner;
    }
    void after(MergeGameRunner& runner, double seconds, CallbackVoid callback) override {
        // The wait can outlast the board, so the closure keeps a token of the runner rather than
        // the runner itself. If the runner is gone when the seconds are over, the token has
        // expired and the callback is dropped, so it cannot touch a destroyed board.
        EachSecond::waitSeconds(seconds, [alive = runner.aliveToken(), callback = std::move(callback)] {
            if (!alive.expired()) callback();
        });
    }
};

// The inventory's view of its lesson, on the tutorial manager of the moment.
class ManagerInventoryTutorial : public IInventoryTutorial {
public:
    std::int32_t progressId() const override { return TutorialManager::Instance().inventory.progressId; }
    void markAsFinished() override { TutorialManager::Instance().inventory.markAsFinished(); }
};

// The free-energy lesson's progress on the tutorial manager of the moment.
class ManagerFreeEnergyTutorial : public IFreeEnergyTutorial {
public:
    bool canStart() const override { return TutorialManager::Instance().freeEnergy.canStart(); }
    std::int32_t progressId() const override { return TutorialManager::Instance().freeEnergy.progressId; }
    void setProgressId(std::int32_t progressId) override {
        TutorialManager::Instance().freeEnergy.progressId = progressId;
    }
    void markAsStarted() override { TutorialManager::Instance().freeEnergy.markAsStarted(); }
    void markAsFinished() override { TutorialManager::Instance().freeEnergy.markAsFinished(); }
    void startTutorial(EnergyPopUp& popUp, CallbackVoid callback) override {
        // The lesson reports its end with a bool that the energy flow has no use for, so this
        // closure swallows it. The callback may be empty and is tested before the call.
        MergeTutorial_FreeEnergy::startTutorial(popUp, [callback = std::move(callback)](bool) {
            if (callback) callback();
        });
    }
};

}  // namespace

IFreeEnergyTutorial* GameTutorials::freeEnergyTutorial() {
    // Owned by the composition root for the process.
    static ManagerFreeEnergyTutorial tutorial;
    // Every call returns the same object, built on the first one; the caller must not delete it.
    return &tutorial;
}

void GameTutorials::install() {
    // Owned by the composition root for the process.
    static GameBoardTutorialWorld world;
    BoardTutorialWorld::install(&world);
    // Filed under its name in the start-up steps, so an earlier step of that name is replaced.
    // Nothing is initialised here: SessionManager::init is only wrapped in a task when the step is
    // called.
    StartUpServices::current().steps["SessionManager.init"] = [] {
        return LoadingTaskV2::create("SessionManager.init", [] { SessionManager::init(); });
    };
    // Owned by the composition root for the process.
    static TutorialEvents analytics;
    TutorialAnalytics::install(&analytics);
    // Owned by the composition root for the process.
    static ManagerInventoryTutorial inventory;
    InventoryTutorial::install(&inventory);
    // Each runner gets a logic object of its own, which the returned unique_ptr hands over to the
    // caller. The logic is built on a reference to that runner.
    MergeGameRunner::setTutorialsLogicFactory(
        [](MergeGameRunner& runner) { return std::make_unique<BoardTutorialsLogic>(runner); });
    MergeLevelTutorialUtilities::installLessons();
    MergeLevelScene::firstLesson() = &MergeLevelTutorialUtilities::startTutorials;
}

void GameTutorials::linkScenes() {
    SceneLinks::current().tutorialActive = []() -> ISubject<bool>* {
        // The manager is looked up on each call, so the subject belongs to the tutorial manager of
        // that moment.
        return &TutorialManager::Instance().tutorialActive();
    };
}

}  // namespace bw
