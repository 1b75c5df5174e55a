/*
 * Builds the report parameters for the other player; the overloads for an id and for an
 * IFriendInfo both end in the PlayerShort one, so naming and counting happen in one place.
 */
#include "social/friends/friend_analytics.h"

#include "record/player/player_short_extensions.h"
#include "social/friends/friends_manager.h"

namespace bw {

AnalyticsManager::FriendParameters friendAnalytics(const PlayerShort& player) {
    const std::int32_t total = FriendsManager::hasInstance() ? FriendsManager::Instance().getTotalFriends() : 0;
    return {player.fullId.value_or(""), PlayerShortExtensions::getFriendName(player), total};
}

AnalyticsManager::FriendParameters friendAnalytics(const std::string& friendId,
                                                   const std::shared_ptr<PlayerProfile>& profile) {
    PlayerShort player;
    player.fullId = friendId;
    // Without a profile the record keeps its own default instead of being given a null.
    if (profile) player.profile = profile;
    return friendAnalytics(player);
}

AnalyticsManager::FriendParameters friendAnalytics(const IFriendInfo& info) {
    return friendAnalytics(info.friendId(), info.profile());
}

}  // namespace bw
