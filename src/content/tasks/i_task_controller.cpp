/*
 * Answers the board's questions by walking the current value of activeLevelTasks on every call, so
 * nothing is cached and a change of tasks shows at once.
 */
#include "content/tasks/i_task_controller.h"

namespace bw {

bool ITaskController::isRequiredForTask(std::string_view serializeId) const {
    for (const ITaskPtr& task : activeLevelTasks().value()) {
        for (const MergeItemQuantity& quantity : task->mergeItems()) {
            if (quantity.mergeItemSerializationId == serializeId) return true;
        }
    }
    return false;
}

std::vector<std::vector<MergeItemQuantity>> ITaskController::activeLevelTaskItems() const {
    std::vector<std::vector<MergeItemQuantity>> items;
    // One list per task, in task order, copied so the result outlives the tasks.
    for (const ITaskPtr& task : activeLevelTasks().value()) items.push_back(task->mergeItems());
    return items;
}

}  // namespace bw
