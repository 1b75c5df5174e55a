/*
 * Answers questions about a task controller's active tasks and opens its merge board. Map tasks
 * are matched by editor id, board tasks by chain and place in the chain. The pop-up priority comes
 * from the share of requirements met, computed here from the board's items and the coin balance,
 * and the task itself turns that share into a priority.
 */
#include "game/content/tasks/task_controller_extensions.h"

#include <algorithm>

#include "game/board/tables/i_merge_table_controller.h"
#include "game/content/board_tasks/level_task.h"
#include "game/economy/wallet/coins_manager.h"
#include "platform/engine/log.h"

namespace bw {

void TaskControllerExtensions::openMergeLevelScene(const ITaskControllerPtr& taskController,
                                                   std::shared_ptr<IMergeGameEvent> gameEvent) {
    IMergeTableController* table = taskController->tableController();
    // A controller may have no board; the call then logs an error and returns without using the
    // event.
    if (table == nullptr) {
        engine::Log::error("[TaskControllerExtensions] No board to open for " + taskController->controllerId());
        return;
    }
    table->openMergeLevelScene(taskController, std::move(gameEvent));
}

bool TaskControllerExtensions::isMapTaskActive(const ITaskController& taskController, std::int32_t taskId) {
    const std::shared_ptr<std::vector<IMapTaskPtr>>& active = taskController.activeMapTasks().value();
    // The map task list is held by a shared pointer that may be null, which counts as no active
    // tasks.
    if (!active) return false;
    return std::any_of(active->begin(), active->end(),
                       [taskId](const IMapTaskPtr& task) { return task->tasksEditorId() == taskId; });
}

bool TaskControllerExtensions::isRequiredForTask(const ITaskController& taskController, std::string_view mergeItemId) {
    return taskController.isRequiredForTask(mergeItemId);
}

bool TaskControllerExtensions::isBoardTaskActive(const ITaskController& taskController, std::int32_t chainId,
                                                 std::int32_t taskInChainId) {
    const std::vector<IBoardTaskPtr>& active = taskController.activeLevelTasks().value();
    return std::any_of(active.begin(), active.end(), [chainId, taskInChainId](const IBoardTaskPtr& task) {
        // Only LevelTask has chain ids, so the cast gives null for other board tasks and they
        // never match.
        const auto* chainTask = dynamic_cast<const LevelTask*>(task.get());
        return chainTask != nullptr && chainTask->chainId == chainId && chainTask->chainSequenceId == taskInChainId;
    });
}

// Each item entry, and a coin price if there is one, is one requirement that is either met or not:
// having 4 of 5 items counts as nothing. Two item entries and a price, with one entry and the
// price met, give 2 / 3.
float TaskControllerExtensions::getFinishProgress(const ITaskController& taskController, const ITask& task) {
    std::int32_t satisfied = 0;
    std::int32_t requirements = 0;
    const IMergeTableController* table = taskController.tableController();
    for (const MergeItemQuantity& quantity : task.mergeItems()) {
        ++requirements;
        if (table != nullptr && table->getItemsAmount(quantity.mergeItemSerializationId) >= quantity.amount) {
            ++satisfied;
        }
    }
    if (task.requiresCoins() > 0) {
        // Counted before the wallet is asked, so without a coins manager the price stays an unmet
        // requirement.
        ++requirements;
        if (CoinsManager::hasInstance() && CoinsManager::Instance().isEnoughCoins(task.requiresCoins())) ++satisfied;
    }
    // Avoids dividing by zero; a task that requires nothing reports 0, not 1.
    if (requirements == 0) return 0.0f;
    return static_cast<float>(satisfied) / static_cast<float>(requirements);
}

std::int32_t TaskControllerExtensions::getTaskPopUpPriority(const ITaskController& taskController, const ITask& task) {
    return task.getTaskPopUpPriority(getFinishProgress(taskController, task));
}

std::vector<IBoardTaskPtr> TaskControllerExtensions::gerReadyToFinishBoardTasks(const ITaskController& taskController) {
    std::vector<IBoardTaskPtr> ready;
    for (const IBoardTaskPtr& task : taskController.activeLevelTasks().value()) {
        // Readiness is the controller's decision, not a getFinishProgress of 1, so a task without
        // requirements isn't excluded by its progress of 0.
        if (taskController.canFinishTask(*task)) ready.push_back(task);
    }
    return ready;
}

}  // namespace bw
