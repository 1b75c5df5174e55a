/*
 * Hands out one timed goal a day, measures it and closes it, keeping the goal, its hand-out time
 * and its starting counter in the stored status. getActiveDailyTimerTask drives the cycle: it
 * returns the stored goal, makes a new one, or marks one that ran out as done. Progress is not
 * stored but worked out on request from the current counter and the starting one. A finished goal
 * stays in the status until the day check drops it, which happens at construction or from
 * onPopUpOpened. init has to come before finishTask, or there is no board for the prizes.
 */
#include "game/story/daily_tasks/daily_timer_tasks_controller.h"

#include <algorithm>

#include "core/translation/translation.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/i_merge_table_controller.h"
#include "game/story/daily_tasks/daily_status_record.h"
#include "game/story/daily_tasks/daily_task_services.h"
#include "game/story/daily_tasks/tasks_for_daily_timer_tasks.h"
#include "platform/engine/engine.h"

namespace bw {

namespace {

// Reads the status anew on each call, so a caller that changes its copy has to pass it to save()
// before another method can see the change.
DailyTimerTaskStatus storedStatus() {
    return readDailyStatus<DailyTimerTaskStatus>(&MergePlayer::dailyTimerTaskStatus);
}

void save(const DailyTimerTaskStatus& status) {
    saveDailyStatus(MergeRecordSave::DailyTimerTaskStatus, status);
}

const InGameEventInfo kEventInfo{"DailyTimerTask", "DailyTimerTask"};

}  // namespace

DailyTimerTasksController::DailyTimerTasksController() {
    tryToChangeDayForDailyTimerTask();
}

std::int32_t DailyTimerTasksController::getDoneTasks(TaskType taskType) const {
    return taskType == TaskType::DailyTimerTask && isTaskDone_ ? 1 : 0;
}

// Does not look at the progress, so canFinishTask has to be asked first. A null task or one of
// another type is ignored.
void DailyTimerTasksController::finishTask(const ITaskPtr& task) {
    if (!task || !isTaskForThisExtraGroup(*task)) return;
    IMergeTableController* board = worldTaskController_ ? worldTaskController_->tableController() : nullptr;
    if (board && !task->prizeItems().empty()) board->addItemsToTable(task->prizeItems(), false);
    finishDailyTimerTask();
}

bool DailyTimerTasksController::canFinishTask(const ITask& task) const {
    if (!isTaskForThisExtraGroup(task)) return false;
    const DailyTimerTaskStatus status = storedStatus();
    if (!status.savedDailyTimerTask || !status.savedDailyTimerTask->timerTask) return false;
    // Progress is capped at the score, so this holds exactly when the two are equal.
    return getCurrentTimerTaskProgress() >= status.savedDailyTimerTask->timerTask->scoreToAchieve;
}

void DailyTimerTasksController::init(ISubjectContext& /*context*/, ITaskController& taskController) {
    worldTaskController_ = &taskController;
}

std::vector<ITaskPtr> DailyTimerTasksController::getActiveTasks() {
    if (DailyTimerTaskPtr task = getActiveDailyTimerTask()) return {task};
    return {};
}

void DailyTimerTasksController::onPopUpOpened(TaskPopUp& /*popUp*/) {
    // A goal still running past midnight is kept: one handed out at 23:50 for an hour can be
    // finished until 00:50, as long as the controller is not constructed anew, which runs the day
    // check unconditionally.
    if (isFinishedTaskForToday()) tryToChangeDayForDailyTimerTask();
}

bool DailyTimerTasksController::isExtraTaskActive() const {
    return isDailyTaskEligible(DailyTaskServices::current());
}

std::int32_t DailyTimerTasksController::getSuitableUserInfoValue(DailyTimerTasksType type) const {
    const IDailyTaskServices& services = DailyTaskServices::current();
    const AccumulatedUserInfo* info = services.accumulatedUserInfo();
    // Applies to FinishTask as well, although its number comes from the services and not from
    // these counters.
    if (!info) return 0;
    switch (type) {
        case DailyTimerTasksType::MergeItem:
            return info->mergedItems;
        case DailyTimerTasksType::CraftItem:
            return info->producedItems;
        case DailyTimerTasksType::FinishTask:
            return services.mainWorldDoneMapTasks();
        case DailyTimerTasksType::SpendEnergy:
            return info->energySpent;
    }
    return 0;
}

std::int32_t DailyTimerTasksController::getCurrentTimerTaskProgress() const {
    const DailyTimerTaskStatus status = storedStatus();
    if (!status.savedDailyTimerTask || !status.savedDailyTimerTask->timerTask) return 0;
    const TimerTask& goal = *status.savedDailyTimerTask->timerTask;
    // The counters start at 0 in each run, so after a restart they may read below the snapshot.
    const std::int32_t grown = std::max(0, getSuitableUserInfoValue(goal.type) - status.startingProgress);
    // With a score of 50 and a start of 30, a counter of 62 gives 32, a counter of 100 gives 70
    // capped to 50, and a counter of 5 gives 0.
    return std::min(goal.scoreToAchieve, grown);
}

BackendTime DailyTimerTasksController::getTimerTaskEndTime() const {
    if (!BackendTime::isTimeValid()) return BackendTime::Unknown();
    const DailyTimerTaskStatus status = storedStatus();
    if (!status.savedDailyTimerTask || !status.savedDailyTimerTask->timerTask) return BackendTime::Unknown();
    // The duration is in milliseconds, so a one-hour goal holds 3600000.
    return status.savedTimeForDailyTimerTask + status.savedDailyTimerTask->timerTask->taskDuration;
}

bool DailyTimerTasksController::isFinishedTaskForToday() const {
    if (!BackendTime::isTimeValid()) return false;
    const DailyTimerTaskStatus status = storedStatus();
    if (!status.savedDailyTimerTask) return false;
    // The comparison is strict: at the exact end time the goal still counts as running. A
    // collected goal is over whatever time it has left.
    return status.isTaskDone || getTimerTaskEndTime() < BackendTime::BackendNow();
}

// The stored isTaskDone keeps its old value here. That has no effect, since isFinishedTaskForToday
// answers false without a saved goal and generateNewDailyTimerTask clears it with the next one.
void DailyTimerTasksController::tryToChangeDayForDailyTimerTask() {
    if (!BackendTime::isTimeValid()) return;
    DailyTimerTaskStatus status = storedStatus();
    if (BackendTime::isSameDeviceDay(status.savedTimeForDailyTimerTask, BackendTime::BackendNow())) return;
    status.savedDailyTimerTask = nullptr;
    status.startingProgress = 0;
    isTaskDone_ = false;
    save(status);
}

DailyTimerTaskPtr DailyTimerTasksController::getActiveDailyTimerTask() {
    if (!isExtraTaskActive() || !BackendTime::isTimeValid()) return nullptr;
    if (isFinishedTaskForToday()) {
        // Reached when the time ran out before the goal was collected: it is marked done without
        // prizes. The stored flag keeps later calls from saving again.
        if (!storedStatus().isTaskDone) finishDailyTimerTask();
        return nullptr;
    }
    // Without counters a new goal would start from 0, and everything counted before it was handed
    // out would later pass for progress. The test comes after the expiry step, so a goal can still
    // run out without counters.
    if (!DailyTaskServices::current().accumulatedUserInfo()) return nullptr;
    const DailyTimerTaskStatus status = storedStatus();
    // A stored goal with a different id is not reused; a new one overwrites it.
    if (status.savedDailyTimerTask && status.savedDailyTimerTask->timerTaskId == curDailyTaskIndex_)
        return status.savedDailyTimerTask;
    return generateNewDailyTimerTask();
}

DailyTimerTaskPtr DailyTimerTasksController::generateNewDailyTimerTask() {
    auto task = std::make_shared<DailyTimerTask>();
    task->timerTaskId = DAILY_TIMER_TASK_ID;
    task->timerTask = TasksForDailyTimerTasks::pick(engine::Engine::current().random());
    // If the catalogue lacks the crystal, the goal is handed out with no prizes.
    if (const MergeItemPtr crystal = MergeItemsCatalogue::current().getItem("crystal", 2))
        task->prizes.emplace_back(crystal->serializeId(), 1);

    DailyTimerTaskStatus status = storedStatus();
    status.savedDailyTimerTask = task;
    status.isTaskDone = false;
    status.savedTimeForDailyTimerTask = BackendTime::BackendNow();
    // Taken after the goal is picked, because its type decides which counter is read.
    status.startingProgress = getSuitableUserInfoValue(task->timerTask->type);
    save(status);
    // Reported once per goal, as later calls get the stored one back.
    DailyTaskServices::current().logTaskUnlock(*task, kEventInfo);
    return task;
}

// Shared by collecting and running out. The saved goal stays in place, which keeps
// isFinishedTaskForToday true and blocks a new goal until the day check removes it.
void DailyTimerTasksController::finishDailyTimerTask() {
    DailyTimerTaskStatus status = storedStatus();
    status.isTaskDone = true;
    isTaskDone_ = true;
    save(status);
}

std::string DailyTimerTasksController::getDailyTimerTaskName(const DailyTimerTask& task) {
    // A task without a goal takes the energy name, the same as the default branch.
    switch (task.timerTask ? task.timerTask->type : DailyTimerTasksType::SpendEnergy) {
        case DailyTimerTasksType::MergeItem:
            return Translation::_("Merge items");
        case DailyTimerTasksType::CraftItem:
            return Translation::_("Craft items");
        case DailyTimerTasksType::FinishTask:
            return Translation::_("Finish tasks");
        default:
            return Translation::_("Spend energy");
    }
}

DailyTimerTaskStatus DailyTimerTasksController::dailyTimerTaskStatus() const {
    return storedStatus();
}

}  // namespace bw
