#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/content/tasks/ser_all_tasks.h"
#include "game/content/worlds/completed_task.h"

namespace bw {

// State-group id to the state it shows; a group absent from the map shows "default".
using WorldState = std::map<std::string, std::string>;

// Each group shows the state of its completed task with the highest draw order; between equal draw orders
// the task later in `completedTasks` wins. Tasks the story lacks, tasks without a group and server ids
// without a state are skipped.
WorldState computeWorldState(const SerAllTasks& allTasks, const std::vector<CompletedTask>& completedTasks);

// Each entry of the extra worlds, in order, replaces the main world's entry for the same group.
WorldState overlayWorldStates(WorldState mainState, const std::vector<WorldState>& extraStates);

}  // namespace bw
