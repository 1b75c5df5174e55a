/*
 * Lets a developer pick a story task by day and index and put the town map into the state around
 * it. Drawing reads the stored choice, finds the map and script player, and starts coroutines from
 * the buttons. Those work out a list of completed tasks, put it into the local record or send it
 * to the game server, then destroy the map and redraw it from controllers this widget owns. Since
 * the scene can change while a routine waits, references to the map and viewer are tested again
 * after waits.
 */
#include "tools/devmenu/tasks_game_test.h"

#include <optional>
#include <utility>

#include "game/content/worlds/player_all_worlds.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"
#include "record/pending/api_pending_actions.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/scenes/game_scene.h"
#include "tools/devmenu/tasks_general_utilities.h"
#include "town/map/camera/iso_input.h"
#include "town/map/choose_level_scene.h"
#include "town/map/render/world_renderer.h"
#include "town/map/world_holder.h"
#include "town/script/tasks_action_viewer.h"

namespace bw {

namespace {

// The sign is tested as well, since the index comes from storage or a dropdown: with size 3,
// indexes 0 to 2 pass while -1 and 3 fail. An empty list passes none.
bool isInside(int index, std::size_t size) {
    return index >= 0 && index < static_cast<int>(size);
}

// Gives null both when no scene is active and when the active one is not the town, so callers need
// a single test.
ChooseLevelScene* activeTownScene() {
    return dynamic_cast<ChooseLevelScene*>(GameScene::activeScene());
}

// Where the task's script first looks: its decor choice's group, the character the camera follows or the object
// it focuses on; none without a script player or such a step.
std::optional<engine::Vector3> taskCameraPosition(const TasksActionViewer* viewer, const SerTask& task) {
    if (!viewer || !viewer->stage) return std::nullopt;
    return TasksActionViewer::getCameraInTaskPosition(*viewer->stage, task);
}

// The town scene, opened first with its interface hidden and its camera at the task when another scene is
// active.
void executeOnTasksScene(const SerTaskPtr& task, std::function<void(ChooseLevelScene&)> callback) {
    // With the town already active the callback runs at once, within this call; otherwise it is
    // handed to the scene being opened.
    if (ChooseLevelScene* town = activeTownScene()) {
        callback(*town);
        return;
    }
    ChooseLevelScene::Params params;
    // Captures the shared pointer by value because the call comes after this function has
    // returned. The script player is looked up at that time too, as the one of the new scene does
    // not exist yet.
    params.worldRenderingParams.mapInitialPosition = [task](const WorldRenderer&) {
        return taskCameraPosition(TasksActionViewer::Instance(), *task);
    };
    params.startWithHiddenUI = true;
    params.customRoute = std::move(callback);
    ChooseLevelScene::openScene(std::move(params));
}

// Logs and answers true when the map view went away while the routine waited.
bool mapGone(const engine::Ref<WorldRenderer>& renderer) {
    // The reference tests false once its object is destroyed, so a routine can ask this after a
    // wait where a plain pointer would dangle.
    if (renderer) return false;
    engine::Log::warning("Map Tasks: the town map went away; the routine ends");
    return true;
}

}  // namespace

void TasksGameTest::onInit() {
    // The stored number replaces the member's initial true: 1 turns the mode on, and any other
    // value turns it off.
    isDebugMode_ = GetInt(DEBUG_MODE_KEY) == 1;
}

void TasksGameTest::drawWidget() {
    tasksDebugMode();
    tasksDebugger();
}

void TasksGameTest::tasksDebugMode() {
    const bool before = isDebugMode_;
    isDebugMode_ = Toggle("Show debug tasks in Game", isDebugMode_);
    // Stored only on a change, so that drawing the widget again does not write the same value each
    // time.
    if (isDebugMode_ != before) SetInt(DEBUG_MODE_KEY, isDebugMode_ ? 1 : 0);
}

TasksActionViewer* TasksGameTest::getTasksViewer() const {
    if (!parent().isPlaying()) return nullptr;
    return TasksActionViewer::Instance();
}

bool TasksGameTest::isChooseLevelSceneRunning() const {
    return activeTownScene() != nullptr;
}

void TasksGameTest::tasksDebugger() {
    TasksActionViewer* viewer = getTasksViewer();
    ChooseLevelScene* town = activeTownScene();
    // The map is taken only when both the script player and the town are there; otherwise null
    // hides the buttons that need it.
    WorldRenderer* renderer = viewer && town ? town->worldRenderer.get() : nullptr;
    SerAllTasksPtr story;
    // The holiday editor scene has its own story, and the flag makes drawAllWorldDebug put the
    // records into an extra world.
    if (parent().activeScene() == HOLIDAY_EDITOR_SCENE) {
        story = WorldHolder::Instance().holidayTasks();
        holidayTasksTest_ = true;
    } else {
        story = WorldHolder::Instance().tasks();
    }
    const int dayIndex = GetInt(SAVE_DAY_ID);
    if (!story) {
        HelpBoxWarning("TasksActionViewer is missing in scene. Please run game and open scene.");
        return;
    }
    Dropdown("Day", dayIndex, TasksGeneralUtilities::getDayNames(*story),
             [this](int chosen) { SetInt(SAVE_DAY_ID, chosen); });
    // Day and task are stored separately, so a new day can meet an old task index. With task 7
    // stored and a day of 3 tasks, the dropdown is still drawn but the task's buttons are not,
    // until a task in range is picked.
    if (isInside(dayIndex, story->days.size())) {
        const SerTaskDay& day = *story->days[static_cast<std::size_t>(dayIndex)];
        const int taskIndex = GetInt(SAVE_TASK_ID);
        Dropdown("Task", taskIndex, TasksGeneralUtilities::getTaskInternalNames(day),
                 [this](int chosen) { SetInt(SAVE_TASK_ID, chosen); });
        if (isInside(taskIndex, day.tasks.size())) {
            drawTaskButtons(story, day.tasks[static_cast<std::size_t>(taskIndex)], viewer, renderer);
        }
    }
    drawCustomTasks(*story, viewer);
}

void TasksGameTest::drawTaskButtons(const SerAllTasksPtr& story, const SerTaskPtr& task, TasksActionViewer* viewer,
                                    WorldRenderer* renderer) {
    if (Button("Show task (animation)")) {
        // Story and task are captured as shared pointers, which keeps them alive if the town has
        // to be opened first and the callback runs later.
        executeOnTasksScene(task, [this, story, task](ChooseLevelScene& scene) {
            parent().closeGameTest();
            // Taken from the scene handed in, not from the viewer known while drawing, which may
            // be null or belong to an earlier scene.
            auto* sceneViewer = dynamic_cast<TasksActionViewer*>(scene.actionViewer);
            if (!scene.worldRenderer || !sceneViewer) {
                engine::Log::warning("Map Tasks: the town scene has no map or script player");
                return;
            }
            startRoutine(showTasksAnimation(scene.worldRenderer, story, task, sceneViewer));
        });
    }
    // The button above can open the town by itself; the ones below work on a map that is already
    // there.
    if (!renderer || !viewer) return;
    if (parent().isPlaying() && isChooseLevelSceneRunning()) {
        if (Button("Apply task and save")) startRoutine(applyWorldTaskAndSave(renderer, story, task));
        if (Button("Test task end action")) startRoutine(testTasksEnd(renderer, story, task, viewer));
        if (Button("Apply all tasks and save")) startRoutine(applyWorldAllTaskAndSave(renderer, story));
    }
    if (Button("Apply task")) startRoutine(applyWorldTask(renderer, story, task, true));
}

void TasksGameTest::drawCustomTasks(const SerAllTasks& story, TasksActionViewer* viewer) {
    std::vector<std::string> ids;
    // The dropdown deals in positions, so the ids are listed in the map's order and the chosen
    // position is turned back into an id below.
    for (const auto& [id, task] : story.customTasks) ids.push_back(id);
    Dropdown("Custom task", lastCustomTask_, ids, [this](int chosen) { lastCustomTask_ = chosen; });
    if (!viewer || story.customDays.empty() || !isInside(lastCustomTask_, ids.size())) return;
    if (Button("Show custom task (animation)")) {
        // The id was taken from this same map during this call, so at() finds it.
        viewer->showTaskActions(story.customTasks.at(ids[static_cast<std::size_t>(lastCustomTask_)]),
                                [](ScriptOutcome) { engine::Log::log("Custom task done!"); });
    }
}

// Both callers run destroyWorld() first, because clearing the list releases the controllers that
// the previous map was drawn from.
void TasksGameTest::drawAllWorldDebug(WorldRenderer& renderer, const std::vector<CompletedTask>& records) {
    debugWorlds_.clear();
    std::shared_ptr<WorldTaskController> mainWorld = WorldTaskController::createEmpty();
    std::vector<WorldTaskController*> extra;
    // In holiday mode the records go to the extra world and the main one stays empty; otherwise
    // the main world takes them and there is no extra.
    if (holidayTasksTest_) {
        std::shared_ptr<WorldTaskController> holiday = WorldTaskController::createEmpty();
        holiday->setCompletedTask(records);
        extra.push_back(holiday.get());
        debugWorlds_.push_back(std::move(holiday));
    } else {
        mainWorld->setCompletedTask(records);
    }
    renderer.drawAllWorldDebug(mainWorld.get(), std::move(extra));
    // Moving a shared pointer does not move its controller, so the raw pointers given to the
    // renderer stay valid. The main world ends up first in the list.
    debugWorlds_.insert(debugWorlds_.begin(), std::move(mainWorld));
}

// The arguments are taken by value so that the coroutine holds its own copies across its waits.
// Without a player record or a map it finishes before changing anything, and the caller is not
// told.
debug_gui::GameTestRoutine TasksGameTest::applyWorldTask(engine::Ref<WorldRenderer> renderer, SerAllTasksPtr story,
                                                         SerTaskPtr task, bool includeLast) {
    // Awaited before the player is read, so that the record edited below is the one present after
    // the wait.
    co_await ApiPendingActions::Instance().prepareForUse();
    const PlayerPtr player = Api::Instance().currentPlayer();
    if (!player) {
        engine::Log::warning("Map Tasks: no player record before the first log-in; nothing applied");
        co_return;
    }
    if (mapGone(renderer)) co_return;
    // One list serves both the record and the map. Random decor choices are made here, so working
    // it out twice could give two different results.
    std::vector<CompletedTask> records = TasksGeneralUtilities::getCompletedTasks(*story, *task, includeLast, random_);
    WorldProgress::edit(*player, [&records](PlayerAllWorlds& worlds) {
        worlds.getOrCreateWorld(TaskManager::WORLD_ID_MAIN).setCompletedTask(records);
    });
    // The task manager is told after the edit and before the redraw, so it sees the new records.
    TaskManager::Instance().onPlayerUpdated(*player);
    renderer->destroyWorld();
    drawAllWorldDebug(*renderer, records);
    renderer->setDayId(TasksGeneralUtilities::getDayId(*story, *task));
    co_await engine::WaitFrame{};
}

debug_gui::GameTestRoutine TasksGameTest::showTasksAnimation(engine::Ref<WorldRenderer> renderer, SerAllTasksPtr story,
                                                             SerTaskPtr task, engine::Ref<TasksActionViewer> viewer) {
    // False leaves the chosen task out, so the map stands just before it and the script can play
    // the task itself.
    co_await applyWorldTask(renderer, story, task, false);
    co_await engine::WaitFrame{};
    // The viewer may have gone during the waits. A lost map, tested below, skips only the camera
    // move.
    if (!viewer) co_return;
    // The redrawn map puts the camera on the main character; the script starts where it looks.
    const std::optional<engine::Vector3> camera = taskCameraPosition(viewer.get(), *task);
    if (camera && renderer && renderer->input) renderer->input->setCameraPosition(*camera, false);
    viewer->showTaskActions(task, [](ScriptOutcome) { engine::Log::log("Task done!"); });
}

debug_gui::GameTestRoutine TasksGameTest::testTasksEnd(engine::Ref<WorldRenderer> renderer, SerAllTasksPtr story,
                                                       SerTaskPtr task, engine::Ref<TasksActionViewer> viewer) {
    // True counts the task as done; its script is not played, and the hook for a finished task is
    // then called directly.
    co_await applyWorldTask(renderer, story, task, true);
    if (viewer && viewer->hookOnTaskFinished) viewer->hookOnTaskFinished(*task);
}

debug_gui::GameTestRoutine TasksGameTest::applyWorldTaskAndSave(engine::Ref<WorldRenderer> renderer,
                                                                SerAllTasksPtr story, SerTaskPtr task) {
    co_await ApiPendingActions::Instance().prepareForUse();
    // Unlike applyWorldTask, this sends the records on to the game server; whether the map still
    // exists is tested in applyAndSave.
    co_await applyAndSave(renderer, TasksGeneralUtilities::getCompletedTasks(*story, *task, true, random_));
}

debug_gui::GameTestRoutine TasksGameTest::applyWorldAllTaskAndSave(engine::Ref<WorldRenderer> renderer,
                                                                   SerAllTasksPtr story) {
    co_await ApiPendingActions::Instance().prepareForUse();
    // Takes the whole story's tasks, so no chosen task is needed.
    co_await applyAndSave(renderer, TasksGeneralUtilities::getAllCompletedTasks(*story, random_));
}

debug_gui::GameTestRoutine TasksGameTest::applyAndSave(engine::Ref<WorldRenderer> renderer,
                                                       std::vector<CompletedTask> records) {
    if (mapGone(renderer)) co_return;
    const WorldTaskController* world = renderer->mainTasksController;
    // Without a controller on the map, the main world's id and the task manager's main controller
    // stand in together, so id and controller match.
    const std::string worldId = world ? world->worldId() : TaskManager::WORLD_ID_MAIN;
    // Comes before the redraw, while the controller read from the renderer is still in place;
    // drawAllWorldDebug replaces the debug controllers.
    TasksGeneralUtilities::saveTasksToBackend(world ? world : TaskManager::Instance().mainTasks(), worldId, records);
    renderer->destroyWorld();
    drawAllWorldDebug(*renderer, records);
    co_await engine::WaitFrame{};
    // The scene is looked up again after the frame's wait; if the town is no longer active, no
    // pop-up opens.
    if (ChooseLevelScene* town = activeTownScene()) town->openTasksPopUp(nullptr);
}

}  // namespace bw
