/*
 * Offers the current task of each open chain of one package and records its completion. The player
 * record is the source of progress: an update replaces boardTasks_, then finishedChains_ and
 * eligibleChains_ are derived from it, and activeChains_ and the published tasks come last. Level
 * and map-task changes repeat only that last step. Finishing a task does not edit boardTasks_
 * directly; it queues a save of a changed copy, and the new state comes in with a record update.
 */
#include "game/content/board_tasks/board_tasks_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/board/tables/i_merge_table_controller.h"
#include "game/content/board_tasks/board_tasks_actions.h"
#include "game/content/board_tasks/board_tasks_utilities.h"
#include "game/content/tasks/i_task_extensions.h"
#include "game/economy/common/player_record_access.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

std::int32_t playerLevel() {
    return ExperienceManager::Instance().currentLevel().value();
}

}  // namespace

BoardTasksController::BoardTasksController(TasksPackagePtr package, MapTaskDone isMapTaskDone)
    : package_(std::move(package)), isMapTaskDone_(std::move(isMapTaskDone)) {
    boardTasks_.tasksId = package_->tasksId();
}

// With chain 1 finished at length 5 and chain 2 standing at 3, the result is 5 + 3 = 8, even if
// chain 1 still has a state of 5.
std::int32_t BoardTasksController::getDoneTasks(TaskType taskType) const {
    if (taskType != TaskType::MainTask) return 0;
    std::int32_t done = 0;
    for (const std::int32_t chainId : finishedChains_) done += package_->chainLength(chainId);
    // A known chain that is finished is counted by its length, not again by a state not yet normalised.
    for (const PlayerChainState& state : boardTasks_.chainStates) {
        if (!finishedChains_.contains(state.chainId) || !package_->findChain(state.chainId))
            done += state.completedTasks;
    }
    return done;
}

void BoardTasksController::finishTask(const ITaskPtr& task) {
    const auto* levelTask = dynamic_cast<const LevelTask*>(task.get());
    if (!levelTask || levelTask->tasksPackageId != package_->tasksId()) return;
    const bool active = std::any_of(activeChains_.begin(), activeChains_.end(),
                                    [&](const TasksChain* chain) { return chain->chainId == levelTask->chainId; });
    // The sequence id must equal the number of completed tasks: with 2 done only the task numbered
    // 2 passes, so finishing it again once the count has reached 3 advances nothing.
    if (!active || levelTask->chainSequenceId != boardTasks_.getChainState(levelTask->chainId).completedTasks) {
        engine::Log::warning(fmt::format("[BoardTasksController] {} is not the current task of chain {}; ignored",
                                         levelTask->taskId(), levelTask->chainId));
        return;
    }
    completeTaskInChain(levelTask->chainId);
}

bool BoardTasksController::canFinishTask(const ITask& task) const {
    // Only board tasks: a task of another source that asks for nothing is not this source's to allow.
    if (task.getTaskType() != TaskType::MainTask) return false;
    // taskController_ is null until init, so no task is allowed before then.
    const IMergeTableController* table = taskController_ ? taskController_->tableController() : nullptr;
    if (!table || !table->isEnoughItems(task.mergeItems())) return false;
    return CoinsManager::Instance().isEnoughCoins(task.requiresCoins());
}

void BoardTasksController::init(ISubjectContext& context, ITaskController& taskController) {
    taskController_ = &taskController;
    subscribeToMergeRecord(*this, &BoardTasksController::onPlayerUpdated, context);
    // The weak pointer keeps the subscriptions from prolonging the controller's life, and a late
    // call does nothing. A shared_ptr must own the controller when init runs, or these callbacks
    // never act.
    const auto rebuild = [weak = weak_from_this()] {
        if (const auto alive = weak.lock()) alive->rebuildActiveTasks();
    };
    ExperienceManager::Instance().currentLevel().subscribe(
        &context, [rebuild](const std::int32_t&) { rebuild(); }, false);
    taskController.activeMapTasks().subscribe(
        &context, [rebuild](const std::shared_ptr<std::vector<IMapTaskPtr>>&) { rebuild(); }, false);
}

void BoardTasksController::onPlayerUpdated(const MergePlayer& mergePlayer) {
    auto entry = PlayerBoardTasks::readFromRecord(mergePlayer, package_->tasksId());
    // A record without the package's entry resets the progress to none rather than keeping the
    // previous one.
    boardTasks_ = entry ? std::move(*entry) : PlayerBoardTasks(package_->tasksId());
    rebuildChainsCache();
    rebuildActiveTasks();
}

void BoardTasksController::rebuildChainsCache() {
    finishedChains_ = std::set<std::int32_t>(boardTasks_.completedChains.begin(), boardTasks_.completedChains.end());
    for (const PlayerChainState& state : boardTasks_.chainStates) {
        // A chain whose state has reached its length, such as 3 of 3, counts as finished even when
        // completedChains lacks it. The set must be complete before the next loop, which checks
        // the chains' requirements against it.
        if (state.completedTasks >= package_->chainLength(state.chainId)) finishedChains_.insert(state.chainId);
    }
    eligibleChains_.clear();
    for (const TasksChainPtr& chain : package_->chains()) {
        if (finishedChains_.contains(chain->chainId)) continue;
        const auto& required = chain->requiresChains;
        if (required && !std::all_of(required->begin(), required->end(),
                                     [this](std::int32_t id) { return finishedChains_.contains(id); }))
            continue;
        // The pointer is borrowed from package_, so the package has to keep its chains while the
        // cached lists are in use.
        eligibleChains_.push_back(chain.get());
    }
}

bool BoardTasksController::isChainActive(const TasksChain& chain, std::int32_t level) const {
    if (finishedChains_.contains(chain.chainId) || level < chain.minExperienceLevel) return false;
    if (!chain.requiresMapTasks) return true;
    // An empty list passes even when isMapTaskDone_ is not set, but then a listed task counts as
    // not done.
    return std::all_of(chain.requiresMapTasks->begin(), chain.requiresMapTasks->end(),
                       [this](std::int32_t taskId) { return isMapTaskDone_ && isMapTaskDone_(taskId); });
}

void BoardTasksController::rebuildActiveTasks() {
    const std::int32_t level = playerLevel();
    activeChains_.clear();
    std::vector<IBoardTaskPtr> tasks;
    for (const TasksChain* chain : eligibleChains_) {
        if (!isChainActive(*chain, level)) continue;
        activeChains_.push_back(chain);
        // A chain without a task at this index stays active but publishes nothing.
        if (LevelTaskPtr task = chain->getTask(boardTasks_.getChainState(chain->chainId).completedTasks))
            tasks.push_back(std::move(task));
    }
    // Setting the value only on a difference spares subscribers a notification when a level or
    // map-task change alters nothing here.
    if (!ITaskExtensions::isSame(tasks, activeBoardTasks_.value())) activeBoardTasks_.setValue(std::move(tasks));
}

bool BoardTasksController::completeTaskInChain(std::int32_t chainId) {
    PlayerBoardTasks progress = boardTasks_;
    progress.getChainState(chainId).completedTasks += 1;
    BoardTasksUtilities::normalizeTasks(progress, *package_);
    if (saveOnBackend(progress, PendingActionMode::SaveImmediately)) return true;
    engine::Log::warning(fmt::format("[BoardTasksController] the save of chain {} was not queued", chainId));
    return false;
}

bool BoardTasksController::saveOnBackend(PlayerBoardTasks& boardTasks, PendingActionMode mode) {
    // The revision is set before the action copies the progress, so the save carries it. The
    // caller's object gets it too, even when nothing can be queued.
    boardTasks.revision = crypto::Guid::newGuid();
    if (!ApiPendingActions::canBuildInstance()) return false;
    return queuePendingAction(std::make_shared<BoardTasksSavePendingAction>(boardTasks), mode);
}

}  // namespace bw
