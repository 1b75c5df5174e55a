#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "record/pending/pending_action.h"

namespace bw {

class PendingActionRegistry;

// "world.tasks.approve-task" "1.0" {"taskId", "worldId", "serverId", "isEdit"}: approves a map task with a
// state or decor, or changes the decor of a done one. Every approval is queued and sent; none replaces
// another. isEdit travels to the game server only.
class ApproveTaskAction : public PendingAction {
public:
    static constexpr const char* kActionId = "world.tasks.approve-task";
    static constexpr const char* kApiVersion = "1.0";

    ApproveTaskAction(std::string worldId, std::int32_t taskId, std::int32_t serverId, bool isEdit)
        : worldId(std::move(worldId)), taskId(taskId), serverId(serverId), isEdit(isEdit) {}
    static std::shared_ptr<ApproveTaskAction> fromParams(const JSONObject& params);

    std::string worldId;
    std::int32_t taskId = 0;
    std::int32_t serverId = 0;
    bool isEdit = false;

    std::string actionId() const override { return kActionId; }
    std::string apiVersion() const override { return kApiVersion; }
    JSONObject getActionParams() const override;
    // The task's current server id stays bought (0 on a new record), then the action's becomes current.
    void updatePlayer(Player& player) override;
    void updatePlayerInRun(Player& player, std::span<const PendingActionPtr> run) const override;
};

// Teaches a registry to rebuild the approval from its parcel (the game server replays it).
void registerWorldProgressActions(PendingActionRegistry& registry);

}  // namespace bw
