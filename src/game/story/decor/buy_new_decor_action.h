#pragma once

#include <memory>
#include <string>

#include "game/economy/wallet/decor_id.h"
#include "record/pending/pending_action.h"

namespace bw {

class PendingActionRegistry;

// "world.tasks.buy-new-decor" "1.0" {"taskId", "serverId", "worldId"}: the decor variant is bought for the
// task; its replay lists it among the task's bought decors, creating the world and task records when missing.
class BuyNewDecorAction : public PendingAction {
public:
    static constexpr const char* kActionId = "world.tasks.buy-new-decor";
    static constexpr const char* kApiVersion = "1.0";

    explicit BuyNewDecorAction(DecorId decor) : decor(std::move(decor)) {}
    static std::shared_ptr<BuyNewDecorAction> fromParams(const JSONObject& params);

    DecorId decor;

    std::string actionId() const override { return kActionId; }
    std::string apiVersion() const override { return kApiVersion; }
    JSONObject getActionParams() const override { return decor.toJSON(); }
    void updatePlayer(Player& player) override;
    void updatePlayerInRun(Player& player, std::span<const PendingActionPtr> run) const override;
};

// Teaches a registry to rebuild the decor purchase from its parcel (the game server replays it).
void registerStoryActions(PendingActionRegistry& registry);

}  // namespace bw
