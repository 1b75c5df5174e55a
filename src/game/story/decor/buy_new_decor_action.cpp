/*
 * Carries one decor purchase as a pending action, rebuilt from its JSON parameters, and replays it
 * by marking the decor bought in the player's world records.
 */
#include "game/story/decor/buy_new_decor_action.h"

#include "game/content/worlds/player_all_worlds.h"
#include "record/actions/pending_action_registry.h"

namespace bw {

std::shared_ptr<BuyNewDecorAction> BuyNewDecorAction::fromParams(const JSONObject& params) {
    return std::make_shared<BuyNewDecorAction>(JSONObject::read<DecorId>(params));
}

void BuyNewDecorAction::updatePlayer(Player& player) {
    WorldProgress::markDecorBought(player, decor.worldId, decor.taskId, decor.serverId);
}

// Opens the world records once for the whole run. This action's own decor is marked only if the
// run contains it, and the cast requires every entry to be a BuyNewDecorAction.
void BuyNewDecorAction::updatePlayerInRun(Player& player, std::span<const PendingActionPtr> run) const {
    WorldProgress::edit(player, [&](PlayerAllWorlds& worlds) {
        for (const PendingActionPtr& action : run) {
            const DecorId& bought = static_cast<const BuyNewDecorAction&>(*action).decor;
            WorldProgress::markDecorBought(worlds, bought.worldId, bought.taskId, bought.serverId);
        }
    });
}

void registerStoryActions(PendingActionRegistry& registry) {
    registry.add<BuyNewDecorAction>();
}

}  // namespace bw
