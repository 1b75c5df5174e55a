#pragma once

#include "core/callbacks/signals.h"
#include "game/content/tasks/ser_task.h"
#include "platform/engine/component.h"
#include "town/map/seams/task_script_player.h"
#include "town/map/town_scene/town_scene_components.h"
#include "town/script/task_script_stage.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

// How a script request ended.
enum class ScriptOutcome {
    Played,
    // Another script was playing; nothing was done.
    Refused,
    // The map view or the player went away mid-script.
    EndedEarly,
    // The game refused the task's approval (coins ran short): nothing counted.
    NotApproved,
};

// Plays the script of one story task on the town map: characters walk and act, small and big dialogues, camera
// moves, state changes of the task's group, the decor choice, the "some time later" overlay and the report of
// the task as finished. One script at a time; a request while one plays is refused.
class TasksActionViewer : public engine::Component, public ITownTaskScriptPlayer, public ITaskScriptPlayer {
public:
    using ScriptCallback = std::function<void(ScriptOutcome)>;

    static constexpr float kFloatingDialogsStopTime = 0.2f;

    // The town it plays on; set when the object is built.
    std::unique_ptr<ITaskScriptStage> stage;
    // Whether state changes and completions are reported.
    bool sendToServer = true;
    // The tutorial manager's handler of a finished task.
    std::function<void(const SerTask&)> hookOnTaskFinished;

    SignalVoid signalOnTaskStarted;
    SignalVoid signalOnTaskFinished;

    // The enabled player; none while there is none.
    static TasksActionViewer* Instance() { return instance_; }

    void showTaskActions(const SerTaskPtr& task, ScriptCallback finalCallback);
    void showChangeVariationForTask(const SerTaskPtr& task, ScriptCallback finalCallback);
    // Plays the steps one after another outside the one-script slot, then calls back.
    void executeTasks(std::vector<SerTaskAction> actions, CallbackVoid finalCallback);
    // Reports a state of the current task: the run's first report approves it, later ones are decor edits.
    void saveStateChange(std::int32_t serverId, TaskPricingMode pricingMode);

    bool isSomeTimeLaterVisible() const { return isSomeTimeLaterVisible_; }
    const SerTaskPtr& currentTask() const { return currentTask_; }
    bool currentEditMode() const { return currentEditMode_; }

    // ITaskScriptPlayer
    void showChangeVariationForTask(const SerTaskPtr& task, CallbackVoid finalCallback) override;
    bool isTaskRunning() const override { return currentTask_ != nullptr; }

    // ITownTaskScriptPlayer
    void startTaskAnimation(const IMapTask& task, Done done) override;
    void startCustomTaskAnimation(const std::string& taskId, Done done) override;
    SignalVoid& signalTaskStarted() override { return signalOnTaskStarted; }
    SignalVoid& signalTaskFinished() override { return signalOnTaskFinished; }
    void setDepth(int depth) override;

    // The screen position of the target vertex of the character's first `MoveTo` to a vertex of the map.
    static std::optional<engine::Vector3> getHeroInitialPosition(ITaskScriptStage& stage, const SerTask& task,
                                                                 const std::string& heroId);
    // Where the camera looks when the script starts; none when no step places it.
    static std::optional<engine::Vector3> getCameraInTaskPosition(ITaskScriptStage& stage, const SerTask& task);
    // The handlers of `HeroAction` and `RotateTo` steps, also used by the big dialogue.
    static void heroAction(ITaskScriptStage& stage, const SerTaskAction& step, CallbackVoid callback);
    static void rotateTo(ITaskScriptStage& stage, const SerTaskAction& step, CallbackVoid callback);

protected:
    void onEnable() override;
    void start() override;
    // Ends a script whose map view has gone while it waits for a step.
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void beginScript(const SerTaskPtr& task, bool editMode, std::size_t firstStep, ScriptCallback finalCallback);
    void onTasksStarted();
    void onTasksFinished();
    void showNextTask();
    void callCallback(ScriptOutcome outcome);
    // Logs and answers true when the map view is gone.
    bool mapDestroyed(const SerTaskAction* step) const;
    void showOneAction(const SerTaskAction& step, bool editMode, CallbackVoid callback);
    void moveTo(const SerTaskAction& step, CallbackVoid callback);
    void smallDialog(const SerTaskAction& step, CallbackVoid callback);
    void someTimeLaterStart(const SerTaskAction& step, CallbackVoid callback);
    void someTimeLaterHide(CallbackVoid callback);
    void changeState(const SerTaskAction& step, CallbackVoid callback);
    void bigDialog(const SerTaskAction& step, CallbackVoid callback);
    void changeStateChoose(const SerTaskAction& step, bool editMode, CallbackVoid callback);
    void cameraFollowHero(const SerTaskAction& step, CallbackVoid callback);
    void changeStateTemporary(const SerTaskAction& step, CallbackVoid callback);
    void cameraFocusOn(const SerTaskAction& step, CallbackVoid callback);
    void centerCameraOnGroup(const std::string& groupId, CallbackVoid continuation);
    void centerCameraOnCurrentGroup(CallbackVoid continuation);
    // Runs `call` only while this player is alive and still in the same run.
    CallbackVoid guarded(CallbackVoid call);
    std::string currentTaskId() const;

    // The instance.
    static inline TasksActionViewer* instance_ = nullptr;

    SerTaskPtr currentTask_;
    bool currentEditMode_ = false;
    std::size_t nextTaskId_ = 0;
    ScriptCallback callback_;
    bool isSomeTimeLaterVisible_ = false;
    // Counts runs; callbacks of an earlier run find a later number and do nothing.
    unsigned run_ = 0;
    bool approved_ = false;
    bool approvalRefused_ = false;
    std::optional<std::string> groupStateAtStart_;
};

}  // namespace bw
