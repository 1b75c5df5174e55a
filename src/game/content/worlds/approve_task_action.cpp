/*
 * Carries a task approval between its JSON parameters and the player's record. The parameters
 * written by getActionParams are the ones fromParams reads back, so the key names must stay in
 * step. Replay goes through WorldProgress, alone or as a run.
 */
#include "game/content/worlds/approve_task_action.h"

#include "game/content/worlds/player_all_worlds.h"
#include "record/actions/pending_action_registry.h"

namespace bw {

std::shared_ptr<ApproveTaskAction> ApproveTaskAction::fromParams(const JSONObject& params) {
    return std::make_shared<ApproveTaskAction>(params.getString("worldId").value_or(""), params.getInt("taskId"),
                                               params.getInt("serverId"), params.getBool("isEdit"));
}

JSONObject ApproveTaskAction::getActionParams() const {
    JSONObject params;
    params.set("taskId", taskId);
    params.set("worldId", worldId);
    params.set("serverId", serverId);
    params.set("isEdit", isEdit);
    return params;
}

void ApproveTaskAction::updatePlayer(Player& player) {
    // isEdit plays no part here: a first approval and an edit change the record the same way.
    WorldProgress::approveTask(player, worldId, taskId, serverId);
}

// Reads and writes the worlds part once for the whole run, in order. Only the run's entries are
// applied, not this object's own fields, and the static_cast requires each entry to be an
// ApproveTaskAction.
void ApproveTaskAction::updatePlayerInRun(Player& player, std::span<const PendingActionPtr> run) const {
    WorldProgress::edit(player, [&](PlayerAllWorlds& worlds) {
        for (const PendingActionPtr& action : run) {
            const auto& approval = static_cast<const ApproveTaskAction&>(*action);
            WorldProgress::approveTask(worlds, approval.worldId, approval.taskId, approval.serverId);
        }
    });
}

void registerWorldProgressActions(PendingActionRegistry& registry) {
    registry.add<ApproveTaskAction>();
}

}  // namespace bw
