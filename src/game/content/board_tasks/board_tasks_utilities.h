#pragma once

#include "game/content/board_tasks/level_task.h"
#include "game/content/board_tasks/player_board_tasks.h"

namespace bw {

// The rules that keep a progress record consistent. Merging never loses progress: finished chains stay
// finished and a chain's count never goes down.
struct BoardTasksUtilities {
    // Drops states of chains the package lacks or that are already completed; a state that reached its chain's
    // length is dropped and its chain joins `completedChains`.
    static void normalizeTasks(PlayerBoardTasks& boardTasks, const TasksPackage& package);
    // Merges `source` into `target`: the union of the completed chains, the larger count of every unfinished
    // chain; the target's revision stays.
    static void overrideTasks(PlayerBoardTasks& target, const PlayerBoardTasks& source);
};

}  // namespace bw
