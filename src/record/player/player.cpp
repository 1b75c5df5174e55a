/*
 * Moves a player between the live record and the server's form. Both directions copy the ids and
 * numbers but only the pointers of the parts, so a later in-place change to a part shows in both
 * objects.
 */
#include "record/player/player.h"

namespace bw {

// An empty previous id counts as none; with no fullId either, the answer is an empty text.
std::string Player::analyticsId() const {
    if (previousPlayerId && !previousPlayerId->empty()) return *previousPlayerId;
    return fullId.value_or("");
}

// updated, socialId and isMe have no place in ApiPlayer and are dropped here.
ApiPlayer Player::toApiPlayer() const {
    ApiPlayer apiPlayer;
    apiPlayer.id = fullId;
    apiPlayer.previousId = previousPlayerId;
    apiPlayer.displayId = displayId;
    apiPlayer.created = created;
    apiPlayer.profile = profile;
    apiPlayer.coreData = coreData;
    apiPlayer.mergeData = mergeData;
    apiPlayer.worlds = worlds;
    apiPlayer.ongoingEvents = ongoingEvents;
    apiPlayer.launch = launch;
    return apiPlayer;
}

PlayerPtr PlayerReader::readPlayerFromResponse(const ApiPlayer& apiPlayer, std::int64_t deviceNowMs) {
    auto player = std::make_shared<Player>();
    player->fullId = apiPlayer.id;
    player->previousPlayerId = apiPlayer.previousId;
    player->displayId = apiPlayer.displayId;
    player->profile = apiPlayer.profile;
    player->coreData = apiPlayer.coreData;
    player->mergeData = apiPlayer.mergeData;
    player->ongoingEvents = apiPlayer.ongoingEvents;
    player->worlds = apiPlayer.worlds;
    player->launch = apiPlayer.launch;
    player->created = apiPlayer.created;
    player->updated = deviceNowMs;
    return player;
}

}  // namespace bw
