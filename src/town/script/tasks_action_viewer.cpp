/*
 * Plays a story task's steps one after another on the town stage, one script at a time. A script
 * starts in beginScript, which locks the map; showNextTask then hands a step to showOneAction,
 * whose handler calls back when the script may go on, and that callback asks for the next step.
 * callCallback is the single exit: it unlocks the map and reports the outcome. run_ changes at
 * each start and end, and callbacks wrapped by guarded do nothing once it has moved on. A decor
 * edit uses the same start and exit but plays only the variation step.
 */
#include "town/script/tasks_action_viewer.h"

#include "game/content/tasks/world_story_data.h"
#include "platform/engine/log.h"
#include "platform/engine/ref.h"
#include "screens/story/tasks/task_manager.h"
#include "town/map/iso/isometric.h"
#include "town/script/task_action_names.h"

#include <fmt/format.h>

namespace bw {

namespace {

constexpr float kMinZoomLevel = 1.0f;

// Like the two lookups below, it logs a miss and returns null; the step handlers then pass over
// the step, so one bad id doesn't stop the script.
std::shared_ptr<IScriptHero> findHero(ITaskScriptStage& stage, const std::string& heroId) {
    std::shared_ptr<IScriptHero> hero = stage.hero(heroId);
    if (!hero) engine::Log::warning("Hero not found " + heroId);
    return hero;
}

SerObjectPtr findObject(ITaskScriptStage& stage, const std::string& isoId) {
    SerObjectPtr object = stage.mapObject(isoId);
    if (!object) engine::Log::warning("IsoId not found " + isoId);
    return object;
}

const SerDialog* findDialog(ITaskScriptStage& stage, const std::string& dialogId) {
    const SerDialog* dialog = stage.dialog(dialogId);
    if (!dialog) engine::Log::warning("Dialog missing " + dialogId);
    return dialog;
}

// An exact comparison: the callers take a centre of exactly zero as no centre at all.
bool isZero(const engine::Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// Animated changes show and hide together with the full decor transition; the others switch at
// once. Both force a redraw.
TransitionConfig stateChangeTransition(bool animated) {
    TransitionConfig config =
        animated ? TransitionConfig::createDecorFullTransition() : TransitionConfig::createDecorSimpleTransition();
    config.animationType = animated ? TransitionConfig::TransitionAnimationType::BothShowHideAnimation
                                    : TransitionConfig::TransitionAnimationType::NoAnimation;
    config.redrawMode = TransitionConfig::RedrawMode::Redraw;
    return config;
}

// The kinds that report or change the current task's group.
bool needsTask(TaskActionType type) {
    return type == TaskActionType::ChangeState || type == TaskActionType::ChangeStateChoose ||
           type == TaskActionType::ChangeStateTemporary || type == TaskActionType::MarkTaskDone;
}

}  // namespace

// Refuses, without touching the script that is playing, when there is one or when the task is
// null. The caller hears of it at once through the callback.
void TasksActionViewer::showTaskActions(const SerTaskPtr& task, ScriptCallback finalCallback) {
    if (currentTask_ || !task) {
        if (finalCallback) finalCallback(ScriptOutcome::Refused);
        return;
    }
    beginScript(task, false, 0, std::move(finalCallback));
    showNextTask();
}

void TasksActionViewer::showChangeVariationForTask(const SerTaskPtr& task, ScriptCallback finalCallback) {
    if (currentTask_ || !task) {
        if (finalCallback) finalCallback(ScriptOutcome::Refused);
        return;
    }
    // Starting at the end of the list makes the next showNextTask finish the script: with 5 steps
    // the index is 5, which is not below the size, so none of them is played.
    beginScript(task, true, task->actions.size(), std::move(finalCallback));
    const unsigned run = run_;
    centerCameraOnCurrentGroup(guarded([this, run] {
        const SerTaskAction* variation = currentTask_->getVariationTask();
        if (!variation) {
            engine::Log::warning("No decor choice in task " + currentTaskId());
            showNextTask();
            return;
        }
        // A copy, because the step's callback can end the script and let go of the task that owns
        // the original.
        const SerTaskAction step = *variation;
        showOneAction(step, true, guarded([this, run] {
                          if (run_ == run) showNextTask();
                      }));
    }));
}

// Drops the outcome, so the callback runs after a refusal just as it does after a completed edit.
void TasksActionViewer::showChangeVariationForTask(const SerTaskPtr& task, CallbackVoid finalCallback) {
    showChangeVariationForTask(task, [finalCallback = std::move(finalCallback)](ScriptOutcome) {
        if (finalCallback) finalCallback();
    });
}

// Plays a loose list of steps without starting a script: the map isn't locked, and with no current
// task the kinds that need one are passed over with a warning.
void TasksActionViewer::executeTasks(std::vector<SerTaskAction> actions, CallbackVoid finalCallback) {
    struct List {
        std::vector<SerTaskAction> actions;
        std::size_t next = 0;
        CallbackVoid done;
    };
    // The list lives on the heap because steps may end long after this call has returned.
    auto list = std::make_shared<List>(List{std::move(actions), 0, std::move(finalCallback)});
    // The function refers to itself only weakly, as a strong reference would form a cycle and
    // never be freed. The pending step's callback holds the strong one and so keeps the chain
    // alive between steps.
    auto playNext = std::make_shared<std::function<void()>>();
    *playNext = [self = engine::Ref<TasksActionViewer>(this), list, weakNext = std::weak_ptr(playNext)] {
        TasksActionViewer* player = self.get();
        const auto next = weakNext.lock();
        // The end of the list is tested before the map, since the map test takes the address of
        // the next step. A vanished player, a finished list and a destroyed map all end the chain
        // in the same way.
        if (!player || !next || list->next >= list->actions.size() ||
            player->mapDestroyed(&list->actions[list->next])) {
            // Taking the callback out of the list makes sure it runs at most once.
            if (CallbackVoid done = std::exchange(list->done, nullptr)) done();
            return;
        }
        // The index moves on before the step is played, because a step may call back at once and
        // re-enter this function.
        const SerTaskAction step = list->actions[list->next++];
        player->showOneAction(step, false, [next] { (*next)(); });
    };
    (*playNext)();
}

// Reports a state for the current task. The first report of a run approves the task, and later
// ones count as decor edits: a ChangeState followed by a MarkTaskDone sends one approval, then one
// edit. Modes that edit existing decor never approve.
void TasksActionViewer::saveStateChange(std::int32_t serverId, TaskPricingMode pricingMode) {
    if (!sendToServer || !currentTask_ || !stage) return;
    // After a refusal nothing more is sent in this run; the script plays on and ends as
    // NotApproved.
    if (approvalRefused_) {
        engine::Log::warning(
            fmt::format("Task {} was not approved; state {} is not reported", currentTaskId(), serverId));
        return;
    }
    const bool edit = pricingMode == TaskPricingMode::EditExisting || pricingMode == TaskPricingMode::FreeEditExisting;
    if (edit || approved_) {
        stage->editDecor(*currentTask_, serverId);
        return;
    }
    approved_ = stage->approveTask(*currentTask_, serverId);
    // Both flags hold until the next beginScript, and callCallback reads this one to decide
    // whether to put the group back.
    approvalRefused_ = !approved_;
}

// The callback receives true only for a script played to its end; a missing script, a refusal, an
// early end and an unapproved task all give false.
void TasksActionViewer::startTaskAnimation(const IMapTask& task, Done done) {
    SerTaskPtr story = stage ? stage->storyTask(task.tasksEditorId()) : nullptr;
    if (!story) {
        engine::Log::warning(fmt::format("Task {} has no script", task.tasksEditorId()));
        if (done) done(false);
        return;
    }
    showTaskActions(story, [done = std::move(done)](ScriptOutcome outcome) {
        if (done) done(outcome == ScriptOutcome::Played);
    });
}

void TasksActionViewer::startCustomTaskAnimation(const std::string& taskId, Done done) {
    // Custom tasks are looked up in the main story data by their text id, not through the stage.
    const SerAllTasksPtr story = WorldStoryData::mainTasks();
    SerTaskPtr custom = story ? story->getCustomTaskById(taskId) : nullptr;
    if (!custom) {
        engine::Log::warning("Custom task missing " + taskId);
        if (done) done(false);
        return;
    }
    showTaskActions(custom, [done = std::move(done)](ScriptOutcome outcome) {
        if (done) done(outcome == ScriptOutcome::Played);
    });
}

void TasksActionViewer::setDepth(int depth) {
    if (stage) stage->setPanelDepth(depth);
}

// The screen position of the first vertex the character is sent to in the task. A MoveTo whose
// vertex isn't on the map is passed over and the search goes on.
std::optional<engine::Vector3> TasksActionViewer::getHeroInitialPosition(ITaskScriptStage& stage, const SerTask& task,
                                                                         const std::string& heroId) {
    for (const SerTaskAction& step : task.actions) {
        if (step.type != TaskActionType::MoveTo || step.heroId() != heroId) continue;
        if (const auto vertex = stage.vertexIsoPosition(step.trackId())) return Isometric::IsoToScreen(*vertex);
    }
    return std::nullopt;
}

// Finds where the camera will first be drawn to by walking the steps in order. The first step that
// yields a position wins; one whose group, character or object can't be found leaves the choice to
// the steps after it.
std::optional<engine::Vector3> TasksActionViewer::getCameraInTaskPosition(ITaskScriptStage& stage,
                                                                          const SerTask& task) {
    for (const SerTaskAction& step : task.actions) {
        switch (step.type) {
            case TaskActionType::ChangeStateChoose:
                if (task.groupId()) {
                    const auto center = stage.groupScreenCenter(*task.groupId());
                    if (center && !isZero(*center)) return center;
                }
                break;
            case TaskActionType::CameraFollowHero:
                if (auto position = getHeroInitialPosition(stage, task, step.heroId())) return position;
                break;
            case TaskActionType::CameraFocusOn:
                if (const SerObjectPtr object = stage.mapObject(step.isoId())) return object->screenPosition();
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

void TasksActionViewer::heroAction(ITaskScriptStage& stage, const SerTaskAction& step, CallbackVoid callback) {
    const std::shared_ptr<IScriptHero> hero = findHero(stage, step.heroId());
    if (!hero) {
        callback();
        return;
    }
    hero->showIfHidden();
    // Looked up without a warning, because an action may have no object to interact with.
    const SerObjectPtr with = stage.mapObject(step.isoId());
    // A parallel action is started and left to itself: its end is ignored and the script goes on
    // at once.
    if (step.parallel()) {
        hero->runAction(step.actionId(), with, [] {});
        callback();
        return;
    }
    hero->runAction(step.actionId(), with, std::move(callback));
}

void TasksActionViewer::rotateTo(ITaskScriptStage& stage, const SerTaskAction& step, CallbackVoid callback) {
    const std::shared_ptr<IScriptHero> hero = findHero(stage, step.heroId());
    if (hero) {
        hero->showIfHidden();
        // Turning takes the object's iso position, whereas the camera steps use its screen
        // position.
        if (const SerObjectPtr object = findObject(stage, step.isoId())) hero->rotateTo(object->position);
    }
    callback();
}

void TasksActionViewer::onEnable() {
    // The player enabled last becomes the current one.
    instance_ = this;
    if (stage) stage->handMapToDialogs();
}

void TasksActionViewer::start() {
    // Repeats the hand-over of onEnable, which does nothing while the stage isn't set.
    if (stage) stage->handMapToDialogs();
}

// Watches for the map being destroyed in the middle of a step. The step's own callback may then
// never come, so the script is ended from here.
void TasksActionViewer::update() {
    if (!currentTask_ || !stage || !stage->isMapDestroyed()) return;
    const std::vector<SerTaskAction>& steps = currentTask_->actions;
    // The index already points past the step being played: with nextTaskId_ at 3 it is steps[2].
    // At 0 no step has begun, and in an edit it is the variation step.
    const SerTaskAction* playing = currentEditMode_                                 ? currentTask_->getVariationTask()
                                   : nextTaskId_ > 0 && nextTaskId_ <= steps.size() ? &steps[nextTaskId_ - 1]
                                                                                    : nullptr;
    // Called for its log entry; the result is already known.
    mapDestroyed(playing);
    callCallback(ScriptOutcome::EndedEarly);
}

void TasksActionViewer::onDisable() {
    // Clears the pointer only if it is still this player's, so that another player enabled in the
    // meantime stays registered.
    if (instance_ == this) instance_ = nullptr;
}

void TasksActionViewer::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
    if (currentTask_) {
        // Logged before the script ends, because callCallback clears the task whose id is printed
        // here.
        engine::Log::error("TasksActionViewer destroyed. Task:" + currentTaskId());
        // Whoever started the script still gets an answer.
        callCallback(ScriptOutcome::EndedEarly);
    }
}

// Sets up a run; the callers have made sure that no script is playing and that the task isn't
// null. The new run number cuts off callbacks left over from before.
void TasksActionViewer::beginScript(const SerTaskPtr& task, bool editMode, std::size_t firstStep,
                                    ScriptCallback finalCallback) {
    ++run_;
    approved_ = false;
    approvalRefused_ = false;
    // Read before any step can change the group, so that callCallback can restore it after a
    // refused approval.
    groupStateAtStart_ = stage && task->groupId() ? stage->groupState(*task->groupId()) : std::nullopt;
    // Comes before currentTask_ is set, so listeners to the start signal still find no current
    // task.
    onTasksStarted();
    currentTask_ = task;
    currentEditMode_ = editMode;
    callback_ = std::move(finalCallback);
    nextTaskId_ = firstStep;
    if (stage) stage->setPanelVisible(true);
}

// Locks the map for a script. Each setting made here is undone in onTasksFinished, so a change to
// one needs its counterpart in the other.
void TasksActionViewer::onTasksStarted() {
    if (!stage) return;
    stage->blockRoutes();
    isSomeTimeLaterVisible_ = false;
    signalOnTaskStarted.invoke();
    stage->pauseHeroes();
    stage->hideAllHeroes();
    stage->stopFloatingDialogs(kFloatingDialogsStopTime);
    stage->setTemporaryZoom(kMinZoomLevel);
    stage->setInputIgnored(true);
    stage->setTaskPinsVisible(false);
}

void TasksActionViewer::onTasksFinished() {
    if (!stage) return;
    signalOnTaskFinished.invoke();
    stage->showAllHeroes();
    stage->resumeHeroes();
    stage->removeTemporaryZoom();
    // A script that ended between its SomeTimeLaterStart and SomeTimeLaterHide would leave the
    // overlay over the map, so it is hidden here without waiting for the fade.
    if (isSomeTimeLaterVisible_) {
        isSomeTimeLaterVisible_ = false;
        if (ISomeTimeLaterOverlay* overlay = stage->someTimeLater()) overlay->hide([] {});
    }
    stage->setInputIgnored(false);
    stage->forceSavePendingActions();
    stage->setTaskPinsVisible(true);
    // Routes open last, once the characters, the input and the pins are back.
    stage->unblockRoutes();
}

// Plays the step at nextTaskId_, or ends the script when there is none left. A task without steps
// therefore ends at once.
void TasksActionViewer::showNextTask() {
    if (!currentTask_) return;
    if (nextTaskId_ >= currentTask_->actions.size()) {
        callCallback(approvalRefused_ ? ScriptOutcome::NotApproved : ScriptOutcome::Played);
        return;
    }
    // The step is copied because its callback can end the script and free the task. The index is
    // raised first, since a step that calls back at once re-enters this method.
    const SerTaskAction step = currentTask_->actions[nextTaskId_++];
    auto called = std::make_shared<bool>(false);
    showOneAction(step, currentEditMode_, guarded([this, called] {
                      // guarded can't catch a second call from the same step, because run_ stays
                      // the same between steps. Without this flag such a call would start the next
                      // step twice over and skip ahead.
                      if (std::exchange(*called, true)) return;
                      showNextTask();
                  }));
}

// Ends the script, whatever the reason. The state is cleared before anyone outside is called, so
// the final callback may start another script straight away.
void TasksActionViewer::callCallback(ScriptOutcome outcome) {
    const SerTaskPtr task = std::exchange(currentTask_, nullptr);
    const bool editMode = std::exchange(currentEditMode_, false);
    // From here on, guarded callbacks of the steps still under way do nothing.
    ++run_;
    if (stage) {
        stage->stopFollowing();
        stage->setPanelVisible(false);
        // A refused approval counts for nothing: the group shows its stored state again.
        if (approvalRefused_ && task && task->groupId() && groupStateAtStart_) {
            // Not animated: the group simply switches back to the state it had at the start.
            stage->transitGroup(*task->groupId(), *groupStateAtStart_, stateChangeTransition(false));
        }
    }
    onTasksFinished();
    // Emptied before the call, so it runs once, and a script started inside it can store its own
    // callback.
    if (ScriptCallback finalCallback = std::exchange(callback_, nullptr)) finalCallback(outcome);
    // Only for a full script that was played and not refused. It uses the local task, as
    // currentTask_ may already belong to a new script.
    if (task && !editMode && outcome == ScriptOutcome::Played && hookOnTaskFinished) hookOnTaskFinished(*task);
}

// A missing stage counts as a destroyed map. Every true answer writes an error with the task and
// the step, if one is given.
bool TasksActionViewer::mapDestroyed(const SerTaskAction* step) const {
    if (stage && !stage->isMapDestroyed()) return false;
    engine::Log::error("WorldRenderer destroyed. Task:" + currentTaskId() + "/" +
                       (step ? step->toJSON().ToString() : ""));
    return true;
}

// Hands one step to its handler. Past the first check the stage exists, and past the second the
// kinds listed in needsTask have a current task; the handlers rely on both and don't test again.
void TasksActionViewer::showOneAction(const SerTaskAction& step, bool editMode, CallbackVoid callback) {
    if (mapDestroyed(&step)) {
        // The step's callback isn't called: ending the script has already answered its caller, and
        // there is no map to go on with.
        if (currentTask_) callCallback(ScriptOutcome::EndedEarly);
        return;
    }
    if (needsTask(step.type) && !currentTask_) {
        engine::Log::warning(fmt::format("No task for action type={0}", taskActionTypeName(step.type)));
        callback();
        return;
    }
    switch (step.type) {
        case TaskActionType::MoveTo:
            moveTo(step, std::move(callback));
            return;
        case TaskActionType::SmallDialog:
            smallDialog(step, std::move(callback));
            return;
        case TaskActionType::HeroAction:
            heroAction(*stage, step, std::move(callback));
            return;
        case TaskActionType::Delay:
            stage->wait(step.time(), std::move(callback));
            return;
        case TaskActionType::SomeTimeLaterStart:
            someTimeLaterStart(step, std::move(callback));
            return;
        case TaskActionType::SomeTimeLaterHide:
            someTimeLaterHide(std::move(callback));
            return;
        case TaskActionType::ChangeState:
            changeState(step, std::move(callback));
            return;
        case TaskActionType::BigDialog:
            bigDialog(step, std::move(callback));
            return;
        case TaskActionType::ChangeStateChoose:
            changeStateChoose(step, editMode, std::move(callback));
            return;
        case TaskActionType::CameraFollowHero:
            cameraFollowHero(step, std::move(callback));
            return;
        case TaskActionType::ChangeStateTemporary:
            changeStateTemporary(step, std::move(callback));
            return;
        case TaskActionType::HideHero:
            stage->hideHero(step.heroId());
            callback();
            return;
        case TaskActionType::MarkTaskDone:
            // Reports the task as done without a decor state and leaves the map as it is.
            saveStateChange(SerTask::ServerId_Done, TaskPricingMode::NoDecor);
            callback();
            return;
        case TaskActionType::CameraFocusOn:
            cameraFocusOn(step, std::move(callback));
            return;
        case TaskActionType::RotateTo:
            rotateTo(*stage, step, std::move(callback));
            return;
        case TaskActionType::DialogAutoAnimations:
            // Has no effect of its own here, so the script moves straight on.
            callback();
            return;
        case TaskActionType::ChangeStateWithTimer:
        case TaskActionType::GivePrize:
            break;
    }
    // The two kinds above and any value outside the list are reported and then passed over, so the
    // script goes on.
    engine::Log::exception(
        fmt::format("Unsupported action type={0} TaskId={1}", taskActionTypeName(step.type), currentTaskId()));
    callback();
}

void TasksActionViewer::moveTo(const SerTaskAction& step, CallbackVoid callback) {
    const std::shared_ptr<IScriptHero> hero = findHero(*stage, step.heroId());
    if (!hero) {
        callback();
        return;
    }
    // Comes before the vertex check, so the character appears even when its target is missing.
    hero->showIfHidden();
    if (!stage->vertexIsoPosition(step.trackId())) {
        engine::Log::warning("Vertex not found " + step.trackId());
        callback();
        return;
    }
    if (!step.animated()) {
        hero->placeOnVertex(step.trackId(), step.walkTargetAction());
        // The character has jumped, so a camera following it is brought along at once.
        stage->catchUpFollow();
        callback();
        return;
    }
    if (step.parallelWalk()) {
        // The script doesn't wait for this walk, so later steps play while the character is still
        // on its way.
        hero->walkToVertex(step.trackId(), step.walkTargetAction(), [](bool) {});
        callback();
        return;
    }
    // The result is ignored: a walk that failed also lets the script go on.
    hero->walkToVertex(step.trackId(), step.walkTargetAction(), [callback = std::move(callback)](bool) { callback(); });
}

void TasksActionViewer::smallDialog(const SerTaskAction& step, CallbackVoid callback) {
    const SerDialog* dialog = findDialog(*stage, step.dialogId());
    // The character is looked up only if the dialogue exists, so a missing dialogue gives a single
    // warning.
    const std::shared_ptr<IScriptHero> hero = dialog ? findHero(*stage, step.heroId()) : nullptr;
    if (!hero) {
        callback();
        return;
    }
    hero->showIfHidden();
    // An unblocked bubble plays alongside the following steps; a blocked one holds the script
    // until it ends.
    if (!step.blocked()) {
        hero->startSmallDialog(*dialog, [](bool) {});
        callback();
        return;
    }
    hero->startSmallDialog(*dialog, [callback = std::move(callback)](bool) { callback(); });
}

void TasksActionViewer::someTimeLaterStart(const SerTaskAction& step, CallbackVoid callback) {
    stage->stopFloatingDialogs(kFloatingDialogsStopTime);
    // Remembered so that onTasksFinished can hide the overlay if the script ends without a
    // SomeTimeLaterHide.
    isSomeTimeLaterVisible_ = true;
    ISomeTimeLaterOverlay* overlay = stage->someTimeLater();
    if (!overlay) {
        callback();
    } else if (step.someTimeLaterMode() == SomeTimeLaterMode::NightMode) {
        overlay->showNightMode(std::move(callback));
    } else {
        overlay->show(std::move(callback));
    }
}

void TasksActionViewer::someTimeLaterHide(CallbackVoid callback) {
    isSomeTimeLaterVisible_ = false;
    if (ISomeTimeLaterOverlay* overlay = stage->someTimeLater()) {
        overlay->hide(std::move(callback));
    } else {
        callback();
    }
}

void TasksActionViewer::changeState(const SerTaskAction& step, CallbackVoid callback) {
    // Reported before the group and the state are checked, so the task still counts when the map
    // can't show the change.
    saveStateChange(step.serverId1(), TaskPricingMode::NoDecor);
    const std::string groupId = currentTask_->groupId().value_or("");
    if (!stage->hasStateGroup(groupId)) {
        engine::Log::warning("Group not found with ID=" + groupId);
        callback();
        return;
    }
    const std::optional<std::string> state = currentTask_->getStateByServerId(step.serverId1());
    if (!state) {
        engine::Log::warning(fmt::format("State not found in group with server_id={}", step.serverId1()));
        callback();
        return;
    }
    const bool animated = step.animated();
    // Everything the change needs is captured by value, because it may run only when the camera
    // arrives, after the step itself is gone.
    auto transit = [this, groupId, stateId = *state, animated, callback = std::move(callback)] {
        stage->transitGroup(groupId, stateId, stateChangeTransition(animated));
        if (animated) stage->playChangeStateSound();
        callback();
    };
    // The camera goes to the group first, so that the animation is seen. Without an animation, or
    // when the script places the camera itself, the change happens at once.
    if (animated && !step.manualFocus()) {
        centerCameraOnGroup(groupId, guarded(std::move(transit)));
    } else {
        transit();
    }
}

void TasksActionViewer::bigDialog(const SerTaskAction& step, CallbackVoid callback) {
    const SerDialog* dialog = findDialog(*stage, step.dialogId());
    if (!dialog) {
        callback();
        return;
    }
    // The script waits for the dialogue to end, whatever its result.
    stage->startBigDialog(*dialog, [callback = std::move(callback)](bool) { callback(); });
}

void TasksActionViewer::changeStateChoose(const SerTaskAction& step, bool editMode, CallbackVoid callback) {
    const std::string groupId = currentTask_->groupId().value_or("");
    if (!stage->hasStateGroup(groupId)) {
        engine::Log::warning("Group not found with ID=" + groupId);
        callback();
        return;
    }
    // All three variants must exist in the task; if one is missing, no choice is offered and the
    // step is passed over.
    if (!currentTask_->getStateByServerId(step.serverId1()) || !currentTask_->getStateByServerId(step.serverId2()) ||
        !currentTask_->getStateByServerId(step.serverId3())) {
        engine::Log::warning(fmt::format("State not found in group with server_id={}, {}, {}", step.serverId1(),
                                         step.serverId2(), step.serverId3()));
        callback();
        return;
    }
    // A script's own choice is the first one; an edit takes the pricing mode from the task
    // manager.
    const TaskPricingMode pricingMode =
        editMode ? TaskManager::getDecorEditPricingMode() : TaskPricingMode::FirstChoice;
    const unsigned run = run_;
    // Does by hand what guarded does, because it has arguments to pass on: a choice saved after
    // its run has ended is dropped instead of being reported for another task.
    ITaskScriptStage::SaveState save = [self = engine::Ref<TasksActionViewer>(this), run](std::int32_t serverId,
                                                                                          TaskPricingMode mode) {
        TasksActionViewer* player = self.get();
        if (player && player->run_ == run) player->saveStateChange(serverId, mode);
    };
    // Runs once at most, as it moves the save function and the callback on to the stage.
    auto choose = [this, step, pricingMode, save = std::move(save), callback = std::move(callback)]() mutable {
        stage->chooseDecor(currentTask_, step, pricingMode, std::move(save), std::move(callback));
    };
    if (step.manualFocus()) {
        choose();
    } else {
        centerCameraOnGroup(groupId, guarded(std::move(choose)));
    }
}

void TasksActionViewer::cameraFollowHero(const SerTaskAction& step, CallbackVoid callback) {
    // The following goes on through later steps until one of them, or the end of the script, stops
    // it.
    if (const std::shared_ptr<IScriptHero> hero = findHero(*stage, step.heroId())) {
        hero->showIfHidden();
        hero->followWithCamera();
    }
    callback();
}

// Shows a state named directly by its id and reports nothing, unlike changeState, which goes
// through a server id.
void TasksActionViewer::changeStateTemporary(const SerTaskAction& step, CallbackVoid callback) {
    if (step.stateId().empty()) {
        engine::Log::warning("No state in task");
        callback();
        return;
    }
    const std::string groupId = currentTask_->groupId().value_or("");
    if (!stage->hasStateGroup(groupId)) {
        engine::Log::warning("Group not found with ID=" + groupId);
        callback();
        return;
    }
    const bool animated = step.animated();
    auto transit = [this, groupId, stateId = step.stateId(), animated, callback = std::move(callback)] {
        TransitionConfig config = TransitionConfig::createDecorSimpleTransition();
        config.animationType = TransitionConfig::getAnimationMode(animated);
        config.redrawMode = TransitionConfig::RedrawMode::Redraw;
        stage->transitGroup(groupId, stateId, config);
        callback();
        // The callback may already have played further steps or ended the script, so the stage is
        // tested again before the sound.
        if (animated && stage) stage->playChangeStateSound();
    };
    if (animated && !step.manualFocus()) {
        centerCameraOnGroup(groupId, guarded(std::move(transit)));
    } else {
        transit();
    }
}

void TasksActionViewer::cameraFocusOn(const SerTaskAction& step, CallbackVoid callback) {
    const SerObjectPtr object = findObject(*stage, step.isoId());
    if (!object) {
        callback();
        return;
    }
    // This zoom lasts until another step changes it or onTasksFinished removes it.
    if (step.valBool2) stage->setTemporaryZoom(step.zoomLevel());
    // A camera still following a character would pull against the move.
    stage->stopFollowing();
    stage->moveCamera(object->screenPosition(), std::move(callback));
}

void TasksActionViewer::centerCameraOnGroup(const std::string& groupId, CallbackVoid continuation) {
    stage->stopFollowing();
    const std::optional<engine::Vector3> center = stage->groupScreenCenter(groupId);
    // A group that is missing or has a zero centre leaves the camera where it is, and the
    // continuation runs at once.
    if (center && !isZero(*center)) {
        stage->moveCamera(*center, std::move(continuation));
    } else {
        continuation();
    }
}

void TasksActionViewer::centerCameraOnCurrentGroup(CallbackVoid continuation) {
    // Runs before showOneAction has checked the stage, so it tests everything itself; the edit
    // goes on without a camera move if something is missing.
    if (!currentTask_ || !currentTask_->groupId() || !stage || !stage->hasStateGroup(*currentTask_->groupId())) {
        continuation();
        return;
    }
    centerCameraOnGroup(*currentTask_->groupId(), std::move(continuation));
}

// Ties a callback to the run in which it was made. Made while run_ is 4, it does nothing once
// callCallback has raised it to 5, and nothing either when the player is gone. The wrapped call
// may therefore use this and the current task.
CallbackVoid TasksActionViewer::guarded(CallbackVoid call) {
    return [self = engine::Ref<TasksActionViewer>(this), run = run_, call = std::move(call)] {
        TasksActionViewer* player = self.get();
        if (player && player->run_ == run) call();
    };
}

// Empty when no script is playing, so messages can be built at any time.
std::string TasksActionViewer::currentTaskId() const {
    return currentTask_ ? currentTask_->taskId() : std::string();
}

}  // namespace bw
