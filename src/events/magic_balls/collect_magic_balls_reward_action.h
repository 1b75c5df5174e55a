#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "record/pending/pending_action.h"

namespace bw {

class Player;
class PendingActionRegistry;

// "magicBallsReward" of the ongoing events: the league gift the player collected last.
struct MagicBallsCollectedReward {
    std::int32_t eventId = 0;
    // The place the gift was for; 0 when the player was in no league.
    std::int32_t place = 0;
};

// None when no gift was collected yet; an unreadable entry counts as collected for event 0 (logged), so that it
// is never collected again by mistake.
std::optional<MagicBallsCollectedReward> readMagicBallsCollectedReward(const Player& player);

// "gameEvents.magicBalls.collect-reward" {"eventId", "place"}: notes in the record that the league gift of the
// event was collected for the place. The gift itself is credited by the energy and booster actions queued right
// after it, which the game server grants on the strength of this one.
class CollectMagicBallsRewardAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "gameEvents.magicBalls.collect-reward";
    static constexpr std::string_view kApiVersion = "1.0";

    CollectMagicBallsRewardAction(std::int32_t eventId, std::int32_t place) : reward{eventId, place} {}
    static std::shared_ptr<CollectMagicBallsRewardAction> fromParams(const JSONObject& params);

    MagicBallsCollectedReward reward;

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

// The league's actions, as the client queues them and the game server replays them.
void registerMagicBallsEventActions(PendingActionRegistry& registry);

}  // namespace bw
