/*
 * Decides the order of the listed tasks, the pop-up's layout state and the time each row appears.
 * The functions work only on their arguments and touch no widgets or saved state. Null tasks are
 * skipped throughout.
 */
#include "town/task_popup/task_pop_up_plan.h"

#include <algorithm>
#include <set>

namespace bw {

std::vector<ITaskPtr> sortTasksForPopUp(const std::vector<ITaskPtr>& tasks,
                                        const std::function<std::int32_t(const ITask& task)>& priorityOf,
                                        const std::optional<std::string>& pinnedTaskId) {
    std::vector<std::pair<std::int32_t, ITaskPtr>> ranked;
    ranked.reserve(tasks.size());
    for (const ITaskPtr& task : tasks) {
        if (!task) continue;
        const bool pinned = pinnedTaskId && task->taskId() == *pinnedTaskId;
        // The pinned task never reaches priorityOf. It comes first only while other priorities
        // stay below 100; on a tie the input order decides.
        ranked.emplace_back(pinned ? kPinnedTaskPriority : priorityOf(*task), task);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& left, const auto& right) { return left.first > right.first; });
    std::vector<ITaskPtr> sorted;
    sorted.reserve(ranked.size());
    for (auto& entry : ranked) sorted.push_back(std::move(entry.second));
    return sorted;
}

TaskPopUpState chooseTaskPopUpState(const std::vector<ITaskPtr>& tasks, bool allTasksDone) {
    const bool hasWorldTask = std::any_of(tasks.begin(), tasks.end(), [](const ITaskPtr& task) {
        return task && task->getTaskType() == TaskType::WorldTask;
    });
    if (hasWorldTask) return TaskPopUpState::HasTasks;
    // An empty list has two meanings, told apart by allTasksDone: nothing left to do, or more
    // tasks at a later level.
    if (tasks.empty()) return allTasksDone ? TaskPopUpState::NoTasks : TaskPopUpState::BlockedByXP;
    return TaskPopUpState::HasDailyTasks;
}

RowRevealPlan planRowReveal(const std::vector<ITaskPtr>& tasks, const ShownTasksState& shown) {
    const std::set<std::string> seen(shown.visibleTasks.begin(), shown.visibleTasks.end());
    RowRevealPlan plan;
    float nextDelay = kFirstNewRowDelay;
    for (const ITaskPtr& task : tasks) {
        if (!task) continue;
        if (seen.count(task->taskId()) > 0) {
            plan.rows.push_back({task, 0.0f, false});
            continue;
        }
        // Three new tasks get delays 0.3, 1.1 and 1.9, and totalDelay ends at 2.7. Tasks already
        // seen take no time slot, and without new ones totalDelay stays 0.
        plan.rows.push_back({task, nextDelay, true});
        plan.totalDelay = nextDelay + kNextNewRowDelay;
        nextDelay += kNextNewRowDelay;
    }
    return plan;
}

}  // namespace bw
