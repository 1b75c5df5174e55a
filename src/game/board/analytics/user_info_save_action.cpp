/*
 * Carries a full copy of the analytics counters as a queued save, from parameters to the player's
 * record and back.
 */
#include "game/board/analytics/user_info_save_action.h"

#include "game/economy/common/record_parts.h"
#include "record/actions/pending_action_registry.h"
#include "record/player/player.h"

namespace bw {

std::shared_ptr<UserInfoSaveAction> UserInfoSaveAction::fromParams(const JSONObject& params) {
    AccumulatedUserInfo userInfo;
    // Without a stored "userInfo" the counters stay at their defaults, and a replay then writes
    // those.
    if (const std::optional<JSONObject> stored = params.getObject("userInfo")) userInfo.fromJSON(*stored);
    return std::make_shared<UserInfoSaveAction>(std::move(userInfo));
}

JSONObject UserInfoSaveAction::getActionParams() const {
    JSONObject params;
    params.set("userInfo", userInfo.toJSON());
    return params;
}

void UserInfoSaveAction::updatePlayer(Player& player) {
    // Needs a player whose coreData is set; the part is built from fresh JSON.
    player.coreData->userInfo = newRecordPart(userInfo.toJSON());
}

void registerAnalyticsActions(PendingActionRegistry& registry) {
    registry.add<UserInfoSaveAction>();
}

}  // namespace bw
