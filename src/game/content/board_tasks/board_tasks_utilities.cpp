/*
 * Keeps a progress record in line with its package and merges two records, editing the passed one
 * in place. In both functions a chain listed in completedChains outranks any state of it.
 */
#include "game/content/board_tasks/board_tasks_utilities.h"

#include <algorithm>

namespace bw {

void BoardTasksUtilities::normalizeTasks(PlayerBoardTasks& boardTasks, const TasksPackage& package) {
    std::vector<PlayerChainState> kept;
    for (const PlayerChainState& state : boardTasks.chainStates) {
        if (!package.findChain(state.chainId)) continue;
        // In a chain of 4 tasks a count of 3 stays a state; 4 or more completes the chain.
        if (state.completedTasks < package.chainLength(state.chainId)) {
            if (!boardTasks.isChainCompleted(state.chainId)) kept.push_back(state);
        } else if (!boardTasks.isChainCompleted(state.chainId)) {
            boardTasks.completedChains.push_back(state.chainId);
        }
    }
    boardTasks.chainStates = std::move(kept);
}

void BoardTasksUtilities::overrideTasks(PlayerBoardTasks& target, const PlayerBoardTasks& source) {
    for (const std::int32_t chainId : source.completedChains) {
        if (!target.isChainCompleted(chainId)) target.completedChains.push_back(chainId);
    }
    // Needs the union above first, so that states of chains finished only in the source go too.
    std::erase_if(target.chainStates,
                  [&](const PlayerChainState& state) { return target.isChainCompleted(state.chainId); });
    for (const PlayerChainState& state : source.chainStates) {
        if (target.isChainCompleted(state.chainId)) continue;
        // A missing state starts at 0, so 0 against 2 gives 2, while 3 against 2 stays 3.
        PlayerChainState& own = target.getChainState(state.chainId);
        own.completedTasks = std::max(own.completedTasks, state.completedTasks);
    }
}

}  // namespace bw
