/*
 * Answers questions about the current tasks from the controller's live subjects, keeping no state
 * of its own, so results are snapshots of the moment of the call.
 */
#include "game/content/tasks/i_task_controller.h"

namespace bw {

bool ITaskController::isRequiredForTask(std::string_view serializeId) const {
    const std::set<std::string>& required = requiredForTasks().value();
    // The set compares std::string only, hence the copy of the view.
    return required.find(std::string(serializeId)) != required.end();
}

std::vector<ITaskPtr> ITaskController::getTasksForTaskPopUp() const {
    std::vector<ITaskPtr> tasks;
    // Null until the map tasks are first built; the list then starts with the extras.
    if (const std::shared_ptr<std::vector<IMapTaskPtr>>& active = activeMapTasks().value())
        tasks.assign(active->begin(), active->end());
    for (const IExtraTaskControllerPtr& extra : extraTaskControllers()) {
        // Held in a local because getActiveTasks() returns by value: begin and end must come from
        // the same vector.
        const std::vector<ITaskPtr> own = extra->getActiveTasks();
        tasks.insert(tasks.end(), own.begin(), own.end());
    }
    return tasks;
}

std::vector<std::vector<MergeItemQuantity>> ITaskController::activeLevelTaskItems() const {
    std::vector<std::vector<MergeItemQuantity>> items;
    for (const IBoardTaskPtr& task : activeLevelTasks().value()) items.push_back(task->mergeItems());
    return items;
}

}  // namespace bw
