#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/content/tasks/ser_all_tasks.h"
#include "game/content/worlds/completed_task.h"
#include "platform/debug_gui/game_test_widget.h"
#include "platform/engine/random.h"
#include "platform/engine/ref.h"

namespace bw {

class ChooseLevelScene;
class TasksActionViewer;
class WorldRenderer;
class WorldTaskController;

// "Map Tasks": picks any story task and shows or tests it on the town map: plays its script, puts the map into
// the state after the tasks it depends on, tests what follows a task's end, approves tasks on the game server
// and plays the custom scripts.
class TasksGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 12;
    static constexpr int kEditorPriority = 12;
    static constexpr const char* SAVE_DAY_ID = "TasksGameTest::dayId";
    static constexpr const char* SAVE_TASK_ID = "TasksGameTest::taskId";
    static constexpr const char* DEBUG_MODE_KEY = "tasksdebug";
    static constexpr const char* HOLIDAY_EDITOR_SCENE = "HolidayTasksEditor";

    std::string getName() const override { return "Map Tasks"; }
    bool isActive() const override { return true; }
    void onInit() override;
    void drawWidget() override;

    // The routines the buttons start; each ends early (logged) when the map view goes away while it waits.
    // The map in the state after the task's dependencies (and the task itself with `includeLast`), in the local
    // record only.
    debug_gui::GameTestRoutine applyWorldTask(engine::Ref<WorldRenderer> renderer, SerAllTasksPtr story,
                                              SerTaskPtr task, bool includeLast);
    debug_gui::GameTestRoutine showTasksAnimation(engine::Ref<WorldRenderer> renderer, SerAllTasksPtr story,
                                                  SerTaskPtr task, engine::Ref<TasksActionViewer> viewer);
    debug_gui::GameTestRoutine testTasksEnd(engine::Ref<WorldRenderer> renderer, SerAllTasksPtr story, SerTaskPtr task,
                                            engine::Ref<TasksActionViewer> viewer);
    debug_gui::GameTestRoutine applyWorldTaskAndSave(engine::Ref<WorldRenderer> renderer, SerAllTasksPtr story,
                                                     SerTaskPtr task);
    debug_gui::GameTestRoutine applyWorldAllTaskAndSave(engine::Ref<WorldRenderer> renderer, SerAllTasksPtr story);
    // Approves the records on the game server, draws the map from them and opens the town's task pop-up.
    debug_gui::GameTestRoutine applyAndSave(engine::Ref<WorldRenderer> renderer, std::vector<CompletedTask> records);

    bool isDebugMode() const { return isDebugMode_; }
    bool holidayTasksTest() const { return holidayTasksTest_; }
    // Where decor choices are drawn.
    engine::Random& random() { return random_; }

private:
    void tasksDebugMode();
    void tasksDebugger();
    void drawTaskButtons(const SerAllTasksPtr& story, const SerTaskPtr& task, TasksActionViewer* viewer,
                         WorldRenderer* renderer);
    void drawCustomTasks(const SerAllTasks& story, TasksActionViewer* viewer);
    // The town's map drawn afresh from the records, through an extra world in the holiday editor.
    void drawAllWorldDebug(WorldRenderer& renderer, const std::vector<CompletedTask>& records);
    // The script player of the town, while playing.
    TasksActionViewer* getTasksViewer() const;
    bool isChooseLevelSceneRunning() const;

    bool isDebugMode_ = true;
    bool holidayTasksTest_ = false;
    int lastCustomTask_ = 0;
    engine::Random random_;
    // The worlds the debug map is drawn from: the renderer keeps pointers to them.
    std::vector<std::shared_ptr<WorldTaskController>> debugWorlds_;
};

}  // namespace bw
