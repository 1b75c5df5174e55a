#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "events/piggy/player_piggy_event.h"
#include "record/pending/pending_action.h"

namespace bw {

class PendingActionRegistry;

// "gameEvents.piggyBank.update" {"playerPiggyEvent"}: puts its own copy of the piggy-bank event in the record.
// A newer update replaces any older one still queued.
class UpdatePiggyEventAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "gameEvents.piggyBank.update";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit UpdatePiggyEventAction(PlayerPiggyEvent event) : event(std::move(event)) {}
    static std::shared_ptr<UpdatePiggyEventAction> fromParams(const JSONObject& params);

    PlayerPiggyEvent event;

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override;
    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

// The piggy bank's actions, as the client queues them and the game server replays them.
void registerPiggyEventActions(PendingActionRegistry& registry);

}  // namespace bw
