#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/tasks/ser_all_tasks.h"

namespace bw {

// State-group id to the state it shows; a group absent from the map shows "default".
using WorldState = std::map<std::string, std::string>;

// A task of the player's world that is done, with the server id of the state or decor chosen for it.
struct CompletedTaskChoice {
    std::int32_t taskId = 0;
    std::int32_t serverId = 0;
};

// Each group shows the state of its completed task with the highest draw order; between equal draw orders
// the task later in `completedTasks` wins. Tasks the story lacks, tasks without a group and server ids
// without a state are skipped.
WorldState computeWorldState(const SerAllTasks& allTasks, const std::vector<CompletedTaskChoice>& completedTasks);

// Each entry of the extra worlds, in order, replaces the main world's entry for the same group.
WorldState overlayWorldStates(WorldState mainState, const std::vector<WorldState>& extraStates);

}  // namespace bw
