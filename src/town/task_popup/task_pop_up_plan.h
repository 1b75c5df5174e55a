#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/content/tasks/i_task.h"
#include "game/content/tasks/shown_tasks_state.h"

namespace bw {

// The layout states of the task pop-up.
enum class TaskPopUpState : std::int32_t { NoTasks = 0, HasTasks = 1, HasDailyTasks = 2, BlockedByXP = 3 };

// The priority that puts the pinned task first.
inline constexpr std::int32_t kPinnedTaskPriority = 100;
// When the first newly revealed row shows, and the pause before each further one.
inline constexpr float kFirstNewRowDelay = 0.3f;
inline constexpr float kNextNewRowDelay = 0.8f;

// The tasks in display order: stable by descending priority, the pinned task (by id) at kPinnedTaskPriority.
std::vector<ITaskPtr> sortTasksForPopUp(const std::vector<ITaskPtr>& tasks,
                                        const std::function<std::int32_t(const ITask& task)>& priorityOf,
                                        const std::optional<std::string>& pinnedTaskId);

// The layout state for the listed tasks.
TaskPopUpState chooseTaskPopUpState(const std::vector<ITaskPtr>& tasks, bool allTasksDone);

// When each listed task's row appears.
struct RowReveal {
    ITaskPtr task;
    // Seconds after the list is shown; 0 for a task shown before.
    float delay = 0.0f;
    bool isNew = false;
};

struct RowRevealPlan {
    std::vector<RowReveal> rows;
    // The delay that a further new row would get: when every row is shown.
    float totalDelay = 0.0f;
};

// New tasks (not in `shown`) appear one after another; the others at once.
RowRevealPlan planRowReveal(const std::vector<ITaskPtr>& tasks, const ShownTasksState& shown);

}  // namespace bw
