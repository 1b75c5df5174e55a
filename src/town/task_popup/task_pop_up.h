#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "game/content/tasks/i_task.h"
#include "game/content/tasks/task_list_templates.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "shell/popups/pop_up.h"
#include "town/task_popup/task_pop_up_plan.h"

namespace bw {

class ITaskController;
class ITaskPopUpScene;
class SceneFlyAnimationViewer;
class StateLayout;
class TaskOneRow;
class TutorialArrowWidget;

namespace engine {
class GameObject;
}

// The list of the tasks the player can do now in one world: one row per active task with its price, prizes
// and a Do button. Do on a task that can be finished removes its row, flies its prizes and hands the task to
// the task model.
class TaskPopUp : public PopUp {
public:
    static constexpr const char* kScene = "TaskPopUp";
    static constexpr const char* kRowTemplate = "TaskPopUpOneRow";
    // Rows the board events register (their prizes won, an active event's promotion).
    static constexpr const char* kEventPrizesTemplate = "MergeEventPrizesRow";
    static constexpr const char* kActiveEventTemplate = "MergeEventPromoRow";
    static constexpr float kRowSpacing = 300.0f;

    struct Params {
        bool showTutorialArrow = false;
        // Listed first and highlighted; its title is the pop-up's title.
        IMapTaskPtr currentPin;
        // Runs on the next frame after the player closed the pop-up.
        CallbackVoid onUserInitiatedClose;
    };

    // Tells the scene, opens the pop-up and lets the scene hear when the player closes it.
    static void showTasksPopUp(Params params, ITaskPopUpScene& scene);
    // Opens the pop-up scene over the active scene; `callback` gets it after init (none when it did not open).
    static void createPopUp(Params params, ITaskPopUpScene& scene, Callback<TaskPopUp> callback);
    // Wires the scene's task button, when it has one, to open the pop-up.
    static void showTaskIcon(ITaskPopUpScene& scene);
    static void registerScene(engine::SceneManager& scenes, engine::ObjectTemplates& templates);
    // Builds the pop-up's object tree under `root` (its row template must be registered) and answers it.
    static TaskPopUp& buildLayout(engine::GameObject& root);

    void init(Params params, ITaskPopUpScene& scene);
    // Hides and opens again with the same parameters.
    void restart();
    // Removes the task's row, then completes the task; ignored while a removal runs.
    void finishTask(const ITaskPtr& task);

    bool canAcceptClicks() const override;
    bool doNotStartOnInvalidTime() const override { return true; }

    SignalVoid& signalOnAllTasksVisible() { return signalOnAllTasksVisible_; }
    const std::vector<ITaskPtr>& tasks() const { return tasks_; }
    // Adds a row of the template under the task rows (after any added before); none when it cannot be made.
    engine::GameObject* addExtraRow(const std::string& templateName);
    // The row made for the task id; none before it appears.
    TaskOneRow* rowFor(const std::string& taskId) const;
    float totalDelay() const { return totalDelay_; }
    bool isOutAnimationActive() const { return isOutAnimationActive_; }
    std::optional<TaskPopUpState> state() const { return state_; }
    const Params& params() const { return params_; }

    // Parts set on the template; each may be missing.
    TaskListTemplates templates;
    engine::Ref<engine::GameObject> listTable;
    engine::Ref<TutorialArrowWidget> tutorialArrow;
    engine::Ref<SceneFlyAnimationViewer> animationPanel;
    engine::Ref<StateLayout> hasTasksLayout;
    std::string soundStartTask;

protected:
    void start() override;

private:
    static engine::Routine showDelayedRow(engine::Ref<TaskPopUp> popUp, ITaskPtr task, float delay);
    static engine::Routine raiseAllVisible(engine::Ref<TaskPopUp> popUp, float delay);
    static engine::Routine nextFrame(CallbackVoid callback);
    // Flies the row's prizes, then removes the row and completes the task; stops with the pop-up.
    static engine::Routine removeRoutine(engine::Ref<TaskPopUp> self, engine::Ref<TaskOneRow> row, ITaskPtr task);
    // Spent coins from the top panel to the row, then its experience to the top panel and its items to the
    // scene's prize place together.
    engine::Routine flyPrizes(engine::Ref<TaskOneRow> row, ITaskPtr task);

    void showTasks();
    void showRows();
    TaskOneRow* showOneTask(const ITaskPtr& task);
    void relayout();
    void onTaskDoClick(const ITaskPtr& task);
    void removeTaskInteractive(TaskOneRow& row, const ITaskPtr& task);
    void completeTask(const ITaskPtr& task);
    bool canDoTasks() const;
    // The shown ids, kept by the task manager for the main world and by the controller for other worlds.
    ShownTasksState readShownState() const;
    void saveShownState(const ShownTasksState& state);

    Params params_;
    ITaskPopUpScene* scene_ = nullptr;
    ITaskController* controller_ = nullptr;
    std::vector<ITaskPtr> tasks_;
    std::map<std::string, engine::Ref<TaskOneRow>> taskRows_;
    std::vector<std::string> rowOrder_;
    std::vector<engine::Ref<engine::GameObject>> extraRows_;
    float totalDelay_ = 0.0f;
    bool isOutAnimationActive_ = false;
    std::optional<TaskPopUpState> state_;
    SignalVoid signalOnAllTasksVisible_;
};

std::string_view stateName(TaskPopUpState state);

}  // namespace bw
