/*
 * Owns the main and the holiday task worlds and carries a task from start to finish. init()
 * restores the shown-tasks record, builds both worlds, publishes the main one through the accessor
 * and subscribes to level and player updates, which are passed on to the worlds. Until it gets
 * that far the world pointers are null, so the methods check them. Sounds, toasts, logging,
 * animations and the task pop-up go through TaskManagerServices. The manager must be owned by a
 * shared_ptr, because its callbacks hold weak references taken from it.
 */
#include "screens/story/tasks/task_manager.h"

#include <fmt/format.h>

#include "core/secure/secured_key_value.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/task_manager_main_tasks_accessor.h"
#include "game/content/board_tasks/board_tasks_controller.h"
#include "game/content/board_tasks/tasks_list.h"
#include "game/content/tasks/paid_holiday_decor_action_utils.h"
#include "game/content/tasks/ser_task.h"
#include "game/content/tasks/task_controller_extensions.h"
#include "game/content/tasks/task_manager_services.h"
#include "game/content/tasks/world_story_data.h"
#include "game/economy/levels/experience_manager.h"
#include "game/story/daily_tasks/daily_task_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/player/player.h"
#include "screens/story/tasks/world_task_controller.h"

namespace bw {

TaskManager::~TaskManager() {
    // The accessor is cleared only while it still points at this manager's world; another manager
    // may have installed its own since.
    if (mainTasks_ && TaskManagerMainTasksAccessor::installed() == mainTasks_.get())
        TaskManagerMainTasksAccessor::install(nullptr);
}

// init() reads these makers once, so one added afterwards has no effect on a main world already
// built.
std::vector<TaskManager::ExtraTaskControllerMaker>& TaskManager::mainWorldExtras() {
    // current() slot: filled by the composition root and by tests.
    static std::vector<ExtraTaskControllerMaker> makers;
    return makers;
}

// finishTask() iterates over this list directly, so a listener must not add or remove entries
// while it runs.
std::vector<std::function<void()>>& TaskManager::mainWorldTaskFinishedListeners() {
    // current() slot: filled when the live events are installed.
    static std::vector<std::function<void()>> listeners;
    return listeners;
}

engine::Routine TaskManager::init() {
    auto stored = SecuredKeyValue::readAsync<ShownTasksState>(StorageKey);
    co_await stored;
    // With no stored record the state keeps its initial value.
    if (const auto& record = stored.result()) shownTasksState_ = *record;

    ISubjectContext& context = LocalApi::Instance().ManagersContext();
    // The manager owns the main world, which is given this controller; a strong reference back
    // would close a ring and keep them all alive. Until mainTasks_ is set below, the check reports
    // every map task as not done.
    auto boardTasks =
        std::make_shared<BoardTasksController>(TasksList::getPackage(), [weak = weak_from_this()](std::int32_t taskId) {
            const auto alive = weak.lock();
            return alive && alive->mainTasks_ && alive->mainTasks_->isMapTaskDone(taskId);
        });
    const MergeTableControllerPtr mainBoard = MergeTablesManager::Instance().getMainTableController();
    std::vector<IExtraTaskControllerPtr> mainExtras{boardTasks};
    for (const ExtraTaskControllerMaker& make : mainWorldExtras()) {
        // A maker may return null to add nothing. Board tasks stay first in the list.
        if (IExtraTaskControllerPtr extra = make()) mainExtras.push_back(std::move(extra));
    }
    mainTasks_ = std::make_shared<WorldTaskController>(WORLD_ID_MAIN, context, mainBoard, WorldStoryData::mainTasks(),
                                                       std::move(mainExtras));
    holidayTasks_ = std::make_shared<WorldTaskController>(
        WORLD_ID_HOLIDAY, context, mainBoard, WorldStoryData::holidayTasks(), std::vector<IExtraTaskControllerPtr>{});
    // A plain pointer into holidayTasks_, so it is valid only as long as that world is.
    extraTasks_ = {holidayTasks_.get()};
    TaskManagerMainTasksAccessor::install(mainTasks_.get());
    // Hands over a player who is already loaded, without waiting for the next update.
    if (const PlayerPtr& player = Api::Instance().currentPlayer()) onPlayerUpdated(*player);

    ExperienceManager::Instance().currentLevel().subscribe(
        &context,
        [weak = weak_from_this()](const std::int32_t& level) {
            if (const auto alive = weak.lock()) alive->onLevelChanged(level);
        },
        false);
    Api::Instance().playerUpdate().subscribe(
        &context,
        [weak = weak_from_this()](const PlayerPtr& player) {
            const auto alive = weak.lock();
            if (alive && player) alive->onPlayerUpdated(*player);
        },
        false);
}

WorldTaskController* TaskManager::mainTasks() {
    return mainTasks_.get();
}

void TaskManager::switchToNextDailyTask() {
    if (!mainTasks_) return;
    if (auto daily = TaskControllerExtensions::getExtraTaskController<DailyTaskController>(*mainTasks_))
        daily->switchToNextDailyTaskForGameTest();
}

void TaskManager::resetDailyTasks() {
    if (!mainTasks_) return;
    if (auto daily = TaskControllerExtensions::getExtraTaskController<DailyTaskController>(*mainTasks_))
        daily->resetDailyTaskForGameTest();
}

WorldTaskController* TaskManager::holidayTasks() {
    return holidayTasks_.get();
}

void TaskManager::onPlayerUpdated(const Player& me) {
    if (mainTasks_) mainTasks_->onPlayerUpdated(me);
    if (holidayTasks_) holidayTasks_->onPlayerUpdated(me);
}

// A level change alone does not rebuild the map tasks on offer.
void TaskManager::onLevelChanged(std::int32_t /*newLevel*/) {
    // The new level itself is not used: the main world is refreshed from the current player, and
    // the holiday world is left alone.
    const PlayerPtr& player = Api::Instance().currentPlayer();
    if (mainTasks_ && player) mainTasks_->onPlayerUpdated(*player);
}

// Compares addresses, so a controller that is neither of the two worlds gives null.
WorldTaskController* TaskManager::worldOf(const ITaskController& controller) {
    if (mainTasks_ && mainTasks_.get() == &controller) return mainTasks_.get();
    if (holidayTasks_ && holidayTasks_.get() == &controller) return holidayTasks_.get();
    return nullptr;
}

// Checks and starts a task but does not finish it itself; what follows is up to finishTaskActions,
// which runs before the start is logged and the sound plays.
void TaskManager::doTask(ITaskController& worldTaskController, const ITaskPtr& task,
                         const std::function<void()>& finishTaskActions, const std::string& soundStartTask) {
    if (!task) return;
    ITaskManagerServices& services = TaskManagerServices::current();
    // A refused task ends here with a toast and a log entry, and finishTaskActions is not run.
    if (!worldTaskController.canFinishTask(*task)) {
        services.showToast(task->toastIfCanNotFinishTask());
        services.logCantFinishTask(*task, worldTaskController.analyticsEventInfo());
        return;
    }
    if (finishTaskActions) finishTaskActions();
    services.logStartTask(*task, worldTaskController.analyticsEventInfo());
    services.playSound(soundStartTask);
}

void TaskManager::finishTask(ITaskController& worldTaskController, const ITaskPtr& task) {
    if (!task) return;
    ITaskManagerServices& services = TaskManagerServices::current();
    // Taken before the task is finished, so the later log entry carries the event as it was at
    // this moment.
    const std::optional<InGameEventInfo> eventInfo = worldTaskController.analyticsEventInfo();
    if (auto mapTask = std::dynamic_pointer_cast<const IMapTask>(task)) {
        const ITaskController* controller = &worldTaskController;
        startTaskAnimation(*mapTask, [weak = weak_from_this(), mapTask, controller, eventInfo](bool played) {
            // The animation may end after the manager is gone, hence the weak lock. The finish is
            // logged when the animation played and the world reports the task done, so the check
            // belongs here and not before finishTask() below.
            const auto alive = weak.lock();
            WorldTaskController* world = alive ? alive->worldOf(*controller) : nullptr;
            const bool done = played && world && world->isMapTaskDone(mapTask->tasksEditorId());
            if (done) TaskManagerServices::current().logFinishTask(*mapTask, eventInfo);
            engine::Log::log(std::string("Task done=") + (done ? "True" : "False"));
        });
    } else {
        // Tasks that are not on the map have no animation to wait for and are logged at once.
        services.logFinishTask(*task, eventInfo);
    }
    const bool mainWorld = mainTasks_ && mainTasks_.get() == &worldTaskController;
    worldTaskController.finishTask(task);
    // Listeners run after the finish, and for the main world alone; a holiday task does not call
    // them.
    if (mainWorld)
        for (const auto& listener : mainWorldTaskFinishedListeners()) listener();
}

void TaskManager::startTaskAnimation(const IMapTask& task, std::function<void(bool played)> callback) {
    TaskManagerServices::current().startTaskAnimation(task, std::move(callback));
}

void TaskManager::startCustomTaskAnimation(const std::string& taskId, std::function<void(bool played)> callback) {
    // Custom tasks are looked up in the main world's story data; for an unknown id the callback
    // gets false before this method returns.
    if (!WorldStoryData::mainTasks()->getCustomTaskById(taskId)) {
        callback(false);
        return;
    }
    TaskManagerServices::current().startCustomTaskAnimation(taskId, std::move(callback));
}

void TaskManager::openTaskPopUp(const IMapTaskPtr& selectedTask) {
    TaskManagerServices::current().openTaskPopUp(selectedTask);
}

void TaskManager::saveShownTasksState(const ShownTasksState& state) {
    // Memory is updated first and the write takes its value from there.
    shownTasksState_ = state;
    SecuredKeyValue::writeAsyncLater(StorageKey, shownTasksState_);
}

bool TaskManager::isHolidayTask(const ITask& task) {
    const auto* story = dynamic_cast<const SerTask*>(&task);
    if (!story || !story->paidDecorOrder) return false;
    // One holiday decor among the paid ones is enough. A task that is no SerTask, or has no paid
    // decors, is not a holiday task.
    for (const std::int32_t serverId : *story->paidDecorOrder) {
        if (PaidHolidayDecorActionUtils::isHolidayDecor(serverId)) return true;
    }
    return false;
}

std::int32_t TaskManager::getPriceForHolidayServerId(const IMapTask& task, std::int32_t serverId,
                                                     TaskPricingMode /*pricingMode*/) const {
    // The free cases come first: a default decor, then one already paid. Otherwise the holiday
    // world names the price, and it is 0 before that world exists or for a task that is no
    // SerTask.
    if (PaidHolidayDecorActionUtils::isDefaultHolidayDecor(serverId)) return 0;
    if (TaskManagerServices::current().isHolidayDecorPaid(task, serverId)) return 0;
    const auto* story = dynamic_cast<const SerTask*>(&task);
    return holidayTasks_ && story ? holidayTasks_->getPaidDecorPrice(*story, serverId) : 0;
}

std::int32_t TaskManager::getDecorSeed(std::int64_t createdMs, std::int32_t tasksEditorId) {
    // Creation time counts in steps of 10 seconds: 1700000000000 ms gives 170000000, and task 4
    // multiplies it by 5 to 850000000. The product is unsigned because it may wrap: task 24 gives
    // 4250000000, which comes back as -44967296. Adding 1 keeps task 0 from always getting seed 0.
    const auto base = static_cast<std::uint32_t>(static_cast<std::int32_t>(createdMs / 10000));
    const auto factor = static_cast<std::uint32_t>(tasksEditorId) + 1u;
    return static_cast<std::int32_t>(base * factor);
}

std::optional<std::size_t> TaskManager::getRandomDecorIndexBySeed(const IMapTask& task, std::size_t count) const {
    if (count == 0) {
        engine::Log::warning(fmt::format("[TaskManager] no decor to draw for task {}", task.taskId()));
        return std::nullopt;
    }
    const PlayerPtr& player = Api::Instance().currentPlayer();
    // The seed depends on the player's creation time and the task alone, so the same player, task
    // and count draw the same index again. Without a player the base is 0, and every task then
    // shares seed 0.
    const std::int32_t seed = getDecorSeed(player ? player->created : 0, task.tasksEditorId());
    engine::Random random(static_cast<std::uint32_t>(seed));
    return static_cast<std::size_t>(random.range(0, static_cast<int>(count)));
}

}  // namespace bw
