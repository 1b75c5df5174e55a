/*
 * Records which league gift was collected last, and reads that note back. The action's parameters
 * and the record's entry share one JSON shape, so an action rebuilt by fromParams writes the same
 * entry as the original.
 */
#include "events/magic_balls/collect_magic_balls_reward_action.h"

#include "game/economy/common/record_parts.h"
#include "platform/engine/log.h"
#include "record/actions/pending_action_registry.h"
#include "record/player/player.h"

namespace bw {

namespace {

constexpr std::string_view kPartKey = "magicBallsReward";

// Event 7 with place 3 gives {"eventId": 7, "place": 3}; the readers in this source use the same
// two keys, so change them together.
JSONObject rewardJson(const MagicBallsCollectedReward& reward) {
    JSONObject obj;
    obj.set("eventId", reward.eventId);
    obj.set("place", reward.place);
    return obj;
}

}  // namespace

std::optional<MagicBallsCollectedReward> readMagicBallsCollectedReward(const Player& player) {
    if (!player.ongoingEvents || !player.ongoingEvents->json().hasKey(kPartKey)) return std::nullopt;
    const std::optional<JSONObject> stored = player.ongoingEvents->json().getObject(kPartKey);
    if (!stored) {
        engine::Log::error(
            "[MagicBallsEventManager] the record's collected league gift does not read; it counts "
            "as collected");
        // Event 0 and place 0, the struct's defaults.
        return MagicBallsCollectedReward{};
    }
    return MagicBallsCollectedReward{stored->getInt("eventId"), stored->getInt("place")};
}

std::shared_ptr<CollectMagicBallsRewardAction> CollectMagicBallsRewardAction::fromParams(const JSONObject& params) {
    return std::make_shared<CollectMagicBallsRewardAction>(params.getInt("eventId"), params.getInt("place"));
}

JSONObject CollectMagicBallsRewardAction::getActionParams() const {
    return rewardJson(reward);
}

void CollectMagicBallsRewardAction::updatePlayer(Player& player) {
    // Works on a deep copy, so the existing part is not altered in place and its other entries
    // carry over into the new one.
    JSONObject ongoing = player.ongoingEvents ? deepCopy(player.ongoingEvents->json()) : JSONObject();
    // Replaces an earlier entry, so the record holds one collected gift at a time.
    ongoing.set(kPartKey, rewardJson(reward));
    player.ongoingEvents = newRecordPart(std::move(ongoing));
}

void registerMagicBallsEventActions(PendingActionRegistry& registry) {
    registry.add<CollectMagicBallsRewardAction>();
}

}  // namespace bw
