/*
 * Looks up a task's decor outcomes both ways, from server id to map state and back, by linear
 * search through its short lists.
 */
#include "tools/editor/tasks_one_task.h"

namespace bw {

std::optional<std::string> TasksOneTask::getStateByServerId(std::int32_t serverId) const {
    for (const SerTaskStatePair& pair : serverIds) {
        if (pair.serverId == serverId) return pair.stateId;
    }
    return std::nullopt;
}

std::vector<std::int32_t> TasksOneTask::getServerIdsByState(const std::string& state) const {
    std::vector<std::int32_t> ids;
    // Without this, an empty name would match paid decors that have no state yet.
    if (state.empty()) return ids;
    for (const SerTaskAction& step : actions) {
        if (step.type != TaskActionType::ChangeStateChoose) continue;
        for (const std::int32_t serverId : {step.valInt1, step.valInt2, step.valInt3}) {
            // An id without a pair gives an empty optional, which never equals a string, so it is
            // left out.
            if (getStateByServerId(serverId) == state) ids.push_back(serverId);
        }
    }
    for (const PaidDecorItem& decor : paidDecorItems) {
        if (decor.mapState == state) ids.push_back(decor.serverId);
    }
    return ids;
}

std::optional<PaidDecorItem> TasksOneTask::getPaidDecorItem(std::int32_t serverId) const {
    if (serverId <= 0) return std::nullopt;
    for (const PaidDecorItem& decor : paidDecorItems) {
        if (decor.serverId == serverId) return decor;
    }
    // The fresh item has an empty state, so its hasValidState is false until one is filled in.
    return PaidDecorItem(serverId, "", 0);
}

}  // namespace bw
