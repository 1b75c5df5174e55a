#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/tasks/i_task_controller.h"

namespace bw {

class IMergeGameEvent;

// Questions asked of any task controller.
struct TaskControllerExtensions {
    // Asks the controller's board to open its scene for the controller and the event (may be none).
    static void openMergeLevelScene(const ITaskControllerPtr& taskController,
                                    std::shared_ptr<IMergeGameEvent> gameEvent);
    // Some active map task has that editor id.
    static bool isMapTaskActive(const ITaskController& taskController, std::int32_t taskId);
    static bool isRequiredForTask(const ITaskController& taskController, std::string_view mergeItemId);
    // Some active board task is a chain task at that chain id and position in its chain; tasks of other
    // classes never match.
    static bool isBoardTaskActive(const ITaskController& taskController, std::int32_t chainId,
                                  std::int32_t taskInChainId);
    // The task's sort key from the share of its requirements (items on the board, coins) that are met.
    static std::int32_t getTaskPopUpPriority(const ITaskController& taskController, const ITask& task);
    // The share of the task's requirements that are met, 0 when it has none.
    static float getFinishProgress(const ITaskController& taskController, const ITask& task);
    // A new list of the active board tasks, in order, that the controller can finish now.
    static std::vector<IBoardTaskPtr> gerReadyToFinishBoardTasks(const ITaskController& taskController);
    // The first extra controller that is a T, or none.
    template <class T>
    static std::shared_ptr<T> getExtraTaskController(const ITaskController& taskController) {
        for (const IExtraTaskControllerPtr& extra : taskController.extraTaskControllers()) {
            if (auto found = std::dynamic_pointer_cast<T>(extra)) return found;
        }
        return nullptr;
    }
};

}  // namespace bw
