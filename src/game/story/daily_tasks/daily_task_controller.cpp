/*
 * Runs the day's sequence of item deliveries. The record's status holds the index, the saved
 * delivery and the time, and curDailyTaskIndex_ mirrors the index in memory. Asking for the active
 * delivery reuses the saved one or generates and saves a new one, finishing it advances the index,
 * and a change of device day starts again at 0. Changes to the index must update both the member
 * and the status, and init must supply the world task controller before the board can be reached.
 */
#include "game/story/daily_tasks/daily_task_controller.h"

#include <algorithm>

#include "game/story/daily_tasks/daily_status_record.h"
#include "game/story/daily_tasks/daily_task_services.h"
#include "game/story/daily_tasks/rewards_for_daily_tasks.h"
#include "game/story/daily_tasks/task_items_for_daily_task.h"
#include "platform/engine/engine.h"

namespace bw {

namespace {

// Each call parses a new copy, so a status already held does not see a later save. Methods here
// read, change and save before calling another method that reads the status again.
DailyTasksStatus storedStatus() {
    return readDailyStatus<DailyTasksStatus>(&MergePlayer::dailyTasksStatus);
}

void save(const DailyTasksStatus& status) {
    saveDailyStatus(MergeRecordSave::DailyTasksStatus, status);
}

const InGameEventInfo kEventInfo{"DailyTask", "DailyTask"};

}  // namespace

// The index is loaded first because the day check may then reset it to 0 for a status from an
// earlier day.
DailyTaskController::DailyTaskController() : curDailyTaskIndex_(storedStatus().currentDailyTaskIndex) {
    refreshTimeToNextDay();
    tryToChangeDayForDailyTask();
}

std::int32_t DailyTaskController::getDoneTasks(TaskType taskType) const {
    // The index doubles as the count: at index 3, deliveries 0, 1 and 2 are done.
    return taskType == TaskType::DailyTask ? curDailyTaskIndex_ : 0;
}

void DailyTaskController::finishTask(const ITaskPtr& task) {
    if (!task || task->getTaskType() != TaskType::DailyTask) return;
    if (const auto* daily = dynamic_cast<const DailyTask*>(task.get())) executeFinishAction(*daily);
}

bool DailyTaskController::canFinishTask(const ITask& task) const {
    if (task.getTaskType() != TaskType::DailyTask) return false;
    // The items checked are those of the delivery saved in the record; the argument supplies only
    // the task type.
    const DailyTasksStatus status = storedStatus();
    IMergeTableController* board = worldTaskController_ ? worldTaskController_->tableController() : nullptr;
    return status.savedDailyTask && board && board->isEnoughItems(status.savedDailyTask->mergeItems());
}

void DailyTaskController::init(ISubjectContext& /*context*/, ITaskController& taskController) {
    worldTaskController_ = &taskController;
}

std::vector<ITaskPtr> DailyTaskController::getActiveTasks() {
    // Not a pure read: this can generate a delivery, save it and log its unlock.
    if (DailyTaskPtr task = getActiveDailyTask()) return {task};
    return {};
}

void DailyTaskController::onPopUpOpened(TaskPopUp& /*popUp*/) {
    tryToChangeDayForDailyTask();
}

bool DailyTaskController::isExtraTaskActive() const {
    return isDailyTaskEligible(DailyTaskServices::current());
}

bool DailyTaskController::isFinishedTaskForToday() const {
    return storedStatus().currentDailyTaskIndex >= DAILY_TASKS_MAX_COUNT;
}

bool DailyTaskController::isWaitingForNextDay() const {
    return isExtraTaskActive() && isFinishedTaskForToday() &&
           BackendTime::isSameDeviceDay(storedStatus().savedTimeForDailyTask, BackendTime::BackendNow());
}

void DailyTaskController::refreshTimeToNextDay() {
    // While the time is not valid, the previous value is kept.
    if (BackendTime::isTimeValid()) timeToNextDay_ = BackendTime::deviceNextDayTime();
}

bool DailyTaskController::tryToChangeDayForDailyTask() {
    DailyTasksStatus status = storedStatus();
    // The saved time decides the day, so each save that belongs to today must carry a time from
    // today, or the progress is cleared at the next check.
    if (BackendTime::isSameDeviceDay(status.savedTimeForDailyTask, BackendTime::BackendNow())) return false;
    status.savedDailyTask = nullptr;
    status.savedTimeForDailyTask = BackendTime::BackendNow();
    status.currentDailyTaskIndex = 0;
    curDailyTaskIndex_ = 0;
    isTaskDone_ = false;
    save(status);
    return true;
}

DailyTaskPtr DailyTaskController::getActiveDailyTask() {
    if (isFinishedTaskForToday() || !isExtraTaskActive()) return nullptr;
    const DailyTasksStatus status = storedStatus();
    // The saved delivery is reused only if it belongs to the current index and has both items and
    // prizes. With index 2, a saved delivery numbered 1 is passed over and a new one is generated.
    if (status.savedDailyTask && status.savedDailyTask->dailyTaskId == curDailyTaskIndex_ &&
        status.savedDailyTask->isInitialized())
        return status.savedDailyTask;
    return generateNewDailyTask();
}

// Collects the item groups that active world tasks ask for, which the choice of daily items takes
// into account. The set drops duplicates, and items that do not resolve are skipped.
std::set<std::string> DailyTaskController::worldTaskGroups() const {
    std::set<std::string> groups;
    if (!worldTaskController_) return groups;
    for (const IBoardTaskPtr& task : worldTaskController_->activeLevelTasks().value()) {
        if (task->getTaskType() != TaskType::WorldTask) continue;
        for (const MergeItemQuantity& item : task->mergeItems()) {
            if (const MergeItemPtr found = item.item()) groups.insert(found->groupId);
        }
    }
    return groups;
}

DailyTaskPtr DailyTaskController::generateNewDailyTask() {
    engine::Random& random = engine::Engine::current().random();
    IMergeTableController* board = worldTaskController_ ? worldTaskController_->tableController() : nullptr;
    std::vector<MergeItemPtr> creatable;
    // Without a board the list stays empty, and the item choice has to work from that.
    if (board) creatable = board->getAllProducedItemsFromGeneratorsList(board->getAllGenerators());
    std::vector<MergeItemQuantity> items =
        TaskItemsForDailyTask::Instance().getItemsForTask(creatable, curDailyTaskIndex_, worldTaskGroups(), random);
    // Nothing has been saved yet, so the index and status stay as they were and the next request
    // tries again.
    if (items.empty()) return nullptr;

    const IMergeItemsCatalogue& catalogue = MergeItemsCatalogue::current();
    const std::optional<MergeItemQuantity> longTermPrize =
        worldTaskController_ ? LongTermTaskManager::getTaskPrize(*worldTaskController_, catalogue) : std::nullopt;
    std::vector<MergeItemQuantity> prizes = RewardsForDailyTasks::getReward(
        std::min(curDailyTaskIndex_, DAILY_TASKS_MAX_COUNT - 1), longTermPrize, catalogue, random);
    auto task = std::make_shared<const DailyTask>(curDailyTaskIndex_, std::move(items), std::move(prizes));

    DailyTasksStatus status = storedStatus();
    // Delivery, index and time are saved together: the index lets getActiveDailyTask recognise the
    // delivery again, and the time keeps the day check from discarding it.
    status.savedDailyTask = task;
    status.currentDailyTaskIndex = curDailyTaskIndex_;
    status.savedTimeForDailyTask = BackendTime::BackendNow();
    save(status);
    DailyTaskServices::current().logTaskUnlock(*task, kEventInfo);
    return task;
}

void DailyTaskController::executeFinishAction(const DailyTask& task) {
    if (IMergeTableController* board = worldTaskController_ ? worldTaskController_->tableController() : nullptr) {
        // The items to hand in are located and used before the prizes are added, so a prize of the
        // same kind cannot be taken as part of the delivery.
        const std::vector<MergeItemLocation> taken = board->findItems(task.mergeItems());
        if (!taken.empty()) board->useMergeItems(taken, false);
        if (!task.prizeItems().empty()) board->addItemsToTable(task.prizeItems(), false);
    }
    DailyTasksStatus status = storedStatus();
    // Finishing delivery 1 stores index 2 and copies it to the member. The saved delivery is
    // cleared too, and the save must come before getActiveDailyTask, which reads the record again.
    ++status.currentDailyTaskIndex;
    curDailyTaskIndex_ = status.currentDailyTaskIndex;
    status.savedDailyTask = nullptr;
    save(status);
    // The next delivery is made and saved now; none once today's are done.
    getActiveDailyTask();
    isTaskDone_ = true;
}

void DailyTaskController::switchToNextDailyTaskForGameTest() {
    DailyTasksStatus status = storedStatus();
    // A time from today keeps the next day check from undoing the step forward.
    status.savedTimeForDailyTask = BackendTime::BackendNow();
    ++curDailyTaskIndex_;
    status.currentDailyTaskIndex = curDailyTaskIndex_;
    status.savedDailyTask = nullptr;
    save(status);
    getActiveDailyTask();
}

void DailyTaskController::resetDailyTaskForGameTest() {
    DailyTasksStatus status = storedStatus();
    // The unknown time has to be saved first, because the day check reads the status from the
    // record and not from this copy.
    status.savedTimeForDailyTask = BackendTime::Unknown();
    save(status);
    tryToChangeDayForDailyTask();
}

}  // namespace bw
