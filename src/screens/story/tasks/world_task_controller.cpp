/*
 * Derives which map and board tasks one world offers, and which map tasks can be completed, from
 * the player's record, the story and live signals. A new record passes through refreshDoneTasks
 * into doneTasks_, from which getDayInfo picks the active tasks and the furthest day, and
 * buildActiveMapTasks publishes them. Signals from the extra controllers, the cloud locks, the
 * board and the coins lead back into the same rebuild methods through the subscriptions made in
 * wire. Approval and pricing read this state but do not change doneTasks_, which only
 * refreshDoneTasks writes.
 */
#include "screens/story/tasks/world_task_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/subjects/subjects_linq_extensions.h"
#include "game/board/discovery/discoveries_manager.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/content/tasks/world_story_data.h"
#include "game/content/worlds/approve_task_action.h"
#include "game/economy/levels/experience_lock_manager.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "platform/engine/log.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "record/player/player_short.h"
#include "shell/managers/manager_loading_services.h"

namespace bw {

namespace {

constexpr const char* kUncompletedTaskNotification = "uncompletedTask";

// Both bounds of the range are included. getPaidDecorPrice uses this to tell ids that need no
// price entry from paid variants whose entry is missing.
bool isFreeOrStateId(std::int32_t serverId) {
    return serverId == 0 ||
           (serverId >= CompletedTask::ServerId_Done && serverId <= CompletedTask::ServerId_LastFreeDecor);
}

bool isFreeDecor(std::int32_t serverId) {
    return serverId >= CompletedTask::ServerId_FirstFreeDecor && serverId <= CompletedTask::ServerId_LastFreeDecor;
}

// Order is ignored: the ids a, b match b, a. The size test comes first, so a list that merely
// shrank is still seen as changed.
bool sameTaskIds(const std::vector<IBoardTaskPtr>& next, const std::vector<IBoardTaskPtr>& current) {
    if (next.size() != current.size()) return false;
    return std::all_of(next.begin(), next.end(), [&current](const IBoardTaskPtr& task) {
        return std::any_of(current.begin(), current.end(),
                           [&task](const IBoardTaskPtr& other) { return other->taskId() == task->taskId(); });
    });
}

// Both maps iterate in ascending key order, so comparing them pair by pair is enough. The size
// test must come first, because std::equal is given no end for b and would read past a shorter
// map.
bool sameKeys(const std::map<std::int32_t, std::int32_t>& a, const std::map<std::int32_t, std::int32_t>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return x.first == y.first; });
}

// The cancel hook is optional. When it is not set the call only logs a warning, so finishing a
// task does not depend on a notification service.
void cancelNotification(std::string_view category) {
    const auto& cancel = ManagerLoadingServices::current().cancelNotification;
    if (cancel) {
        cancel(category);
    } else {
        engine::Log::warning(fmt::format("[WorldTaskController] No notifications to cancel \"{}\"", category));
    }
}

}  // namespace

WorldTaskController::WorldTaskController(std::string worldId, ISubjectContext& context,
                                         MergeTableControllerPtr tableController, SerAllTasksPtr tasks,
                                         std::vector<IExtraTaskControllerPtr> extraTaskControllers)
    : WorldTaskController(Role::Own, std::move(worldId), &context, std::move(tableController), std::move(tasks),
                          std::move(extraTaskControllers)) {}

// Passes no context, so the subscriptions end only with the controller. Without a
// MergeTablesManager instance the board is null and the delegated constructor leaves the
// controller unwired.
WorldTaskController::WorldTaskController(std::string worldId, std::string tableId, SerAllTasksPtr story)
    : WorldTaskController(
          Role::Own, std::move(worldId), nullptr,
          MergeTablesManager::hasInstance() ? MergeTablesManager::Instance().getTableController(tableId) : nullptr,
          story ? std::move(story) : WorldStoryData::mainTasks(), {}) {}

// The constructor the others end in. A null story is replaced by an empty one, so the rest of the
// class reads tasks_ without a null check. Role::Copy skips whatever would act on the real
// player's game: initialising the extra controllers, feeding the board's rules and adding
// discoveries.
WorldTaskController::WorldTaskController(Role role, std::string worldId, ISubjectContext* context,
                                         MergeTableControllerPtr tableController, SerAllTasksPtr tasks,
                                         std::vector<IExtraTaskControllerPtr> extraTaskControllers)
    : WorldDecorController(std::move(worldId)),
      role_(role),
      tasks_(tasks ? std::move(tasks) : std::make_shared<const SerAllTasks>()),
      tableController_(std::move(tableController)),
      context_(context),
      extraTaskControllers_(std::move(extraTaskControllers)) {
    if (context_ != nullptr) {
        // The context can outlive this controller, so the callback holds a weak pointer: it does
        // nothing once the controller is gone and does not keep the subscriptions alive.
        context_->registerSubscription([weak = std::weak_ptr(subscriptions_)] {
            if (auto subscriptions = weak.lock()) subscriptions->unsubscribeAll();
        });
    }
    if (role_ == Role::Own) {
        // Runs before wire, so an extra controller receives a controller whose cloudLocks_ is
        // still null and which has no subscriptions yet.
        for (const IExtraTaskControllerPtr& extra : extraTaskControllers_)
            extra->init(extraControllersContext(), *this);
    }
    if (!tableController_) {
        engine::Log::exception("[Caught] tableController is null");
        return;
    }
    wire();
}

WorldTaskController::~WorldTaskController() {
    // The callbacks registered in wire capture this, so they must be released here, before the
    // members they use are destroyed.
    subscriptions_->unsubscribeAll();
}

void WorldTaskController::wire() {
    ISubjectContext* context = subscriptions_.get();
    if (role_ == Role::Own) {
        MergeRules& rules = tableController_->mergeRules();
        // Subscribed before activeLevelTasks_, whose handler publishes requiredForTasks_, so the
        // board's rules are already listening when that handler runs. A copy must not subscribe,
        // or the board would follow another player's tasks.
        requiredForTasks_.subscribe(
            context, [&rules](const std::set<std::string>& ids) { rules.onItemsForTasksUpdated(ids); }, false);
    }
    activeLevelTasks_.subscribe(
        context, [this] { refreshTasksRequirements(); }, true);

    // Each story lock is registered with its minimum level. Until cloudLocks_ is set here,
    // getDayInfo treats every day as unlocked.
    std::vector<ExperienceLockInfo> locks;
    for (const SerCloudLock& lock : tasks_->cloudLocks) locks.push_back({lock.lockId, lock.minLevel});
    cloudLocks_ =
        &ExperienceLockManager::Instance().registerController(EXPERIENCE_LOCK_CONTROLLER_ID, std::move(locks));

    for (const IExtraTaskControllerPtr& extra : extraTaskControllers_) {
        extra->activeBoardTasks().subscribe(
            context, [this] { rebuildActiveLevelTasks(); }, false);
    }
    ExperienceManager::Instance().currentLevel().subscribe(
        context, [this] { rebuildActiveLevelTasks(); }, false);
    cloudLocks_->lockedLocks().subscribe(
        context, [this] { buildActiveMapTasks(); }, false);

    // The active list, the board items and the coin balance each decide whether a map task can be
    // completed, so a change in any of them recomputes the ready list.
    activeMapTasks_.subscribe(
        context, [this] { updateCanFinishMapTasks(); }, false);
    tableController_->onItemsOnTableChanged().subscribe(
        context, [this] { updateCanFinishMapTasks(); }, false);
    CoinsManager::Instance().coins().subscribe(
        context, [this] { updateCanFinishMapTasks(); }, false);
}

std::shared_ptr<WorldTaskController> WorldTaskController::createEmpty() {
    auto controller = std::make_shared<WorldTaskController>(
        "main", LocalApi::Instance().ManagersContext(), MergeTablesManager::Instance().getMainTableController(),
        WorldStoryData::mainTasks(), std::vector<IExtraTaskControllerPtr>{});
    // With no task done, only story tasks without dependencies can become active, and only if
    // their day's lock and their own minimum level allow it.
    controller->onPlayerUpdated(PlayerAllWorlds());
    controller->buildActiveMapTasks();
    return controller;
}

std::shared_ptr<WorldTaskController> WorldTaskController::createCopyForPlayer(const WorldTaskController& controller,
                                                                              const PlayerShort& playerShort) {
    // Uses new because std::make_shared cannot reach the private constructor. The null context
    // makes the copy keep its subscriptions to itself.
    std::shared_ptr<WorldTaskController> copy(new WorldTaskController(Role::Copy, controller.worldId(), nullptr,
                                                                      controller.tableController_, controller.tasks_,
                                                                      controller.extraTaskControllers_));
    copy->onPlayerUpdated(playerShort);
    return copy;
}

void WorldTaskController::onPlayerUpdated(const PlayerAllWorlds& worlds) {
    // The base class has to take in the new record first, since refreshDoneTasks reads it back
    // through world().
    WorldDecorController::onPlayerUpdated(worlds);
    refreshDoneTasks();
}

void WorldTaskController::setCompletedTask(std::vector<CompletedTask> completedTasks) {
    mutableWorld().setCompletedTask(std::move(completedTasks));
    refreshDoneTasks();
}

// Collects the ids of done records; the map serves as a set, with 1 as the value throughout. Ids
// unknown to the story stay in doneTasks_ but are left out of doneStoryTasks_: with records 1, 2
// and 99 done and a story holding only 1 and 2, the count is 2.
void WorldTaskController::refreshDoneTasks() {
    std::map<std::int32_t, std::int32_t> done;
    for (const CompletedTask& record : world().completedTasks()) {
        if (record.isDone()) done[record.taskId] = 1;
    }
    const bool changed = !sameKeys(done, doneTasks_);
    doneTasks_ = std::move(done);
    doneStoryTasks_ = static_cast<std::int32_t>(std::count_if(
        doneTasks_.begin(), doneTasks_.end(), [this](const auto& entry) { return tasks_->tasks.count(entry.first); }));
    // The active list is null until first built, so the first update builds it even when no task
    // is done. Later updates with the same done ids skip the rebuild.
    if (!activeMapTasks_.value() || changed) buildActiveMapTasks();
}

// The level limit applies only to world tasks that are SerTask objects and have a minimum other
// than 0; other tasks pass. With a minimum of 12, level 11 is refused and level 12 accepted.
bool WorldTaskController::isUnlockedByLevel(const ITask& task) const {
    if (task.getTaskType() != TaskType::WorldTask || task.minExperienceLevel() == 0) return true;
    if (dynamic_cast<const SerTask*>(&task) == nullptr) return true;
    return LevelManager::Instance().currentLevel() >= task.minExperienceLevel();
}

// A task is active when it is not done, all its dependencies are done and its level is reached. A
// day counts towards maxDay if it has at least one done or active task. If day 1 is finished, day
// 2 has an active task and day 3 has neither, maxDay is day 2.
WorldTaskController::DayInfo WorldTaskController::getDayInfo(const std::map<std::int32_t, std::int32_t>& done) const {
    DayInfo info;
    const auto isDone = [&done](std::int32_t id) { return done.count(id) > 0; };
    for (const SerTaskDayPtr& day : tasks_->days) {
        // A locked day is skipped whole: it offers no tasks, and even tasks already done in it do
        // not raise maxDay.
        if (day->cloudLockId && cloudLocks_ != nullptr && cloudLocks_->isLocked(*day->cloudLockId)) continue;
        bool counts = false;
        for (const SerTaskPtr& task : day->tasks) {
            if (isDone(task->tasksEditorId())) {
                counts = true;
                continue;
            }
            const std::vector<std::int32_t> none;
            const std::vector<std::int32_t>& dependencies = task->dependencies ? *task->dependencies : none;
            // all_of is true for an empty list, so a task without dependencies depends on its
            // level alone.
            if (std::all_of(dependencies.begin(), dependencies.end(), isDone) && isUnlockedByLevel(*task)) {
                info.activeTasks.push_back(task);
                counts = true;
            }
        }
        // Tasks of a day with id 0 or below can still be offered, but such a day never becomes the
        // current one.
        if (counts && day->dayId > 0 && (!info.maxDay || day->dayId > info.maxDay->dayId)) info.maxDay = day;
    }
    return info;
}

void WorldTaskController::buildActiveMapTasks() {
    DayInfo info = getDayInfo(doneTasks_);
    activeMapTasks_.setValue(
        std::make_shared<std::vector<IMapTaskPtr>>(info.activeTasks.begin(), info.activeTasks.end()));
    // When no day counts, the previous current day is kept; it is 0 before the first one is found.
    if (info.maxDay) currentDay_.setValue(info.maxDay->dayId);

    std::set<std::string> required;
    std::vector<MergeItemPtr> knownItems;
    const auto collect = [&](const ITask& task) {
        for (const MergeItemQuantity& quantity : task.mergeItems()) {
            // Every required id is collected, while only items the catalogue knows go on to the
            // discoveries.
            required.insert(quantity.mergeItemSerializationId);
            if (MergeItemPtr item =
                    MergeItemsCatalogue::current().getItemBySerializationId(quantity.mergeItemSerializationId))
                knownItems.push_back(std::move(item));
        }
    };
    for (const IMapTaskPtr& task : *activeMapTasks_.value()) collect(*task);
    for (const IBoardTaskPtr& task : activeLevelTasks_.value()) collect(*task);
    mergeItemsForTasks_ = std::move(required);
    if (role_ == Role::Own && !knownItems.empty() && DiscoveriesManager::hasInstance()) {
        DiscoveriesManager::Instance().addKnownItems(knownItems);
    }
}

void WorldTaskController::rebuildActiveLevelTasks() {
    std::vector<IBoardTaskPtr> tasks;
    for (const IExtraTaskControllerPtr& extra : extraTaskControllers_) {
        const std::vector<IBoardTaskPtr>& offered = extra->activeBoardTasks().value();
        tasks.insert(tasks.end(), offered.begin(), offered.end());
    }
    // Publishing starts a rebuild of the map tasks and the required items, so an offer with the
    // same ids ends here and the earlier task objects stay in place.
    if (sameTaskIds(tasks, activeLevelTasks_.value())) return;
    activeLevelTasks_.setValue(std::move(tasks));
}

void WorldTaskController::refreshTasksRequirements() {
    // Has to run first, because it fills the mergeItemsForTasks_ set that the next line publishes.
    buildActiveMapTasks();
    requiredForTasks_.setValue(mergeItemsForTasks_);
}

// Each task is judged alone against the full board and balance: with 100 coins, two tasks that
// need 60 each are both ready, though only one can be paid. The count is set on each run, the list
// only when it differs.
void WorldTaskController::updateCanFinishMapTasks() {
    auto ready = std::make_shared<std::vector<IMapTaskPtr>>();
    if (const auto& active = activeMapTasks_.value()) {
        std::copy_if(active->begin(), active->end(), std::back_inserter(*ready),
                     [this](const IMapTaskPtr& task) { return canFinishTask(*task); });
    }
    readyToFinishMapTasks_.setValue(static_cast<std::int32_t>(ready->size()));
    if (!SubjectsLinqExtensions::isSameLists(canFinishMapTasks_.value(), ready)) canFinishMapTasks_.setValue(ready);
}

bool WorldTaskController::canFinishTask(const ITask& task) const {
    if (!isUnlockedByLevel(task)) return false;
    if (task.getTaskType() == TaskType::WorldTask) {
        // Without a board, only a task that needs no items passes this test.
        const bool items =
            tableController_ ? tableController_->isEnoughItems(task.mergeItems()) : task.mergeItems().empty();
        return items && CoinsManager::Instance().isEnoughCoins(task.requiresCoins());
    }
    // Other task types are left to the extra controllers; one that agrees is enough, and with none
    // the answer is false.
    return std::any_of(extraTaskControllers_.begin(), extraTaskControllers_.end(),
                       [&task](const IExtraTaskControllerPtr& extra) { return extra->canFinishTask(task); });
}

const std::optional<InGameEventInfo>& WorldTaskController::analyticsEventInfo() const {
    // The method returns a reference, so the empty answer needs static storage to outlive the
    // call.
    static const std::optional<InGameEventInfo> none;
    return tableController_ ? tableController_->eventInfo() : none;
}

void WorldTaskController::finishTask(const ITaskPtr& task) {
    for (const IExtraTaskControllerPtr& extra : extraTaskControllers_) extra->finishTask(task);
    buildActiveMapTasks();
}

bool WorldTaskController::finishTask(const SerTask& task, std::int32_t serverId) {
    const auto action = std::make_shared<ApproveTaskAction>(worldId(), task.tasksEditorId(), serverId, false);
    if (task.requiresCoins() > 0) {
        const std::string productId = "task." + worldId() + "." + task.taskId();
        // Payment comes before the board, the experience and the queue are touched, so a refusal
        // returns with all of them unchanged. A task without a coin cost skips this step.
        if (!CoinsManager::Instance().subtractCoins(productId, task.requiresCoins(), RefererCategory::MapTask,
                                                    analyticsEventInfo())) {
            engine::Log::error(fmt::format("[WorldTaskController] {} not approved: {} coins could not be spent",
                                           productId, task.requiresCoins()));
            return false;
        }
    }
    if (tableController_) {
        const std::vector<MergeItemLocation> taken = tableController_->findItems(task.mergeItems());
        if (!taken.empty()) tableController_->useMergeItems(taken, false);
        if (!task.prizeItems().empty()) tableController_->addItemsToTable(task.prizeItems(), false);
    }
    if (task.prizeExperience() > 0) {
        ExperienceManager::Instance().addExperience(task.prizeExperience(), RefererCategory::MapTask,
                                                    analyticsEventInfo());
    }
    if (!ApiPendingActions::Instance().addAction(action, PendingActionMode::SaveImmediately)) {
        engine::Log::error(fmt::format("[WorldTaskController] {} task {} could not be queued for approval", worldId(),
                                       task.tasksEditorId()));
        return false;
    }
    cancelNotification(kUncompletedTaskNotification);
    return true;
}

std::int32_t WorldTaskController::getPaidDecorPrice(const SerTask& task, std::int32_t serverId) const {
    if (task.paidDecorPrices) {
        // The first matching entry wins, and a listed price of 0 is returned without a warning.
        for (const SerTask::PricePair& price : *task.paidDecorPrices) {
            if (price.serverId == serverId) return price.price;
        }
    }
    // emplace reports true only for a new pair, so each task and variant is logged once per
    // controller. Free and state ids fail the first test and are never recorded.
    if (!isFreeOrStateId(serverId) && unpricedDecorsLogged_.emplace(task.tasksEditorId(), serverId).second) {
        engine::Log::warning(fmt::format("[WorldTaskController] {} task {} variant {} has no price; it costs 0",
                                         worldId(), task.tasksEditorId(), serverId));
    }
    return 0;
}

// The checks run from the mode's free decors through bought ones to the one in place, and only
// then is the price list read. A variant listed at 30 costs 30 while none of these applies, and 0
// once it is bought. Under EditExisting a free decor gets no exemption of its own and goes on to
// the later checks.
std::int32_t WorldTaskController::getPriceForServerId(const SerTask& task, std::int32_t serverId,
                                                      TaskPricingMode pricingMode) const {
    const bool freeChoice =
        pricingMode == TaskPricingMode::FirstChoice || pricingMode == TaskPricingMode::FreeEditExisting;
    if (freeChoice && isFreeDecor(serverId)) return 0;
    if (isDecorBought(task.tasksEditorId(), serverId)) return 0;
    if (pricingMode == TaskPricingMode::EditExisting && serverId == getCurrentServerId(task.tasksEditorId())) return 0;
    return getPaidDecorPrice(task, serverId);
}

SerTaskPtr WorldTaskController::getChangeVariationTask(
    const std::vector<std::optional<std::string>>& statesGroupIds) const {
    for (const std::optional<std::string>& statesGroupId : statesGroupIds) {
        if (!statesGroupId) continue;
        SerTaskPtr task = tasks_->getVariationTaskForGroup(*statesGroupId);
        // The nearest group with an id decides alone. For none, "a", "b" only "a" is looked up,
        // and if its task is missing or not done the answer is null without trying "b".
        return task && isMapTaskDone(task->tasksEditorId()) ? task : nullptr;
    }
    return nullptr;
}

std::int32_t WorldTaskController::getBoardDoneTasks(TaskType taskType) const {
    std::int32_t done = 0;
    for (const IExtraTaskControllerPtr& extra : extraTaskControllers_) done += extra->getDoneTasks(taskType);
    return done;
}

}  // namespace bw
