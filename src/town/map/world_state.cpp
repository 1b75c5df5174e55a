/*
 * Reduces a player's completed tasks to one visible state for each group, and lays the maps of
 * other worlds over the main one.
 */
#include "town/map/world_state.h"

namespace bw {

WorldState computeWorldState(const SerAllTasks& allTasks, const std::vector<CompletedTask>& completedTasks) {
    WorldState state;
    std::map<std::string, std::int32_t> drawOrders;
    for (const CompletedTask& completed : completedTasks) {
        const SerTaskPtr task = allTasks.getTaskById(completed.taskId);
        if (!task || !task->groupId()) continue;
        const std::optional<std::string> chosen = task->getStateByServerId(completed.serverId);
        if (!chosen) continue;
        const std::string& group = *task->groupId();
        auto [recorded, inserted] = drawOrders.try_emplace(group, 0);
        // Only a smaller order is skipped, so equal ones replace. For one group with orders 2, 5,
        // 3, 5 the second task replaces the first, the third is skipped and the fourth wins.
        if (task->drawOrder < recorded->second) continue;
        recorded->second = task->drawOrder;
        state[group] = *chosen;
    }
    return state;
}

WorldState overlayWorldStates(WorldState mainState, const std::vector<WorldState>& extraStates) {
    for (const WorldState& extra : extraStates) {
        // Groups known only to an extra world are added, and when two extra worlds name the same
        // group the later one wins.
        for (const auto& [group, stateId] : extra) mainState[group] = stateId;
    }
    return mainState;
}

}  // namespace bw
