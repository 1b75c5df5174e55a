/*
 * Carries a whole piggy-bank event as a pending action. getActionParams and fromParams must use
 * the same key, or a stored action would come back with a default event.
 */
#include "events/piggy/update_piggy_event_action.h"

#include "record/actions/pending_action_registry.h"

namespace bw {

std::shared_ptr<UpdatePiggyEventAction> UpdatePiggyEventAction::fromParams(const JSONObject& params) {
    PlayerPiggyEvent event;
    if (const std::optional<JSONObject> stored = params.getObject("playerPiggyEvent")) {
        event = JSONObject::read<PlayerPiggyEvent>(*stored);
    }
    return std::make_shared<UpdatePiggyEventAction>(std::move(event));
}

// The type alone decides; the events aren't compared, because the newer action carries the
// complete event.
bool UpdatePiggyEventAction::shouldReplace(const PendingAction& oldAction) const {
    return dynamic_cast<const UpdatePiggyEventAction*>(&oldAction) != nullptr;
}

JSONObject UpdatePiggyEventAction::getActionParams() const {
    JSONObject params;
    params.set("playerPiggyEvent", event.toJSON());
    return params;
}

void UpdatePiggyEventAction::updatePlayer(Player& player) {
    writePiggyEvent(player, event);
}

void registerPiggyEventActions(PendingActionRegistry& registry) {
    registry.add<UpdatePiggyEventAction>();
}

}  // namespace bw
