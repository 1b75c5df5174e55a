#pragma once

#include <memory>
#include <string>

#include "record/player/player_short.h"
#include "services/analytics/analytics_manager.h"
#include "social/friends/api_friends_records.h"

namespace bw {

// The other player of a friends report: the id, the name the friends screens show and the player's number of
// friends (0 before the friends manager exists).
AnalyticsManager::FriendParameters friendAnalytics(const PlayerShort& player);
AnalyticsManager::FriendParameters friendAnalytics(const IFriendInfo& info);
// A player known by id only (no profile) is named by the id.
AnalyticsManager::FriendParameters friendAnalytics(const std::string& friendId,
                                                   const std::shared_ptr<PlayerProfile>& profile);

// A player's short record as the other player of a request.
class PlayerShortFriendInfo final : public IFriendInfo {
public:
    explicit PlayerShortFriendInfo(std::shared_ptr<const PlayerShort> player) : player_(std::move(player)) {}

    std::string friendId() const override { return player_ ? player_->fullId.value_or("") : std::string(); }
    std::shared_ptr<PlayerProfile> profile() const override { return player_ ? player_->profile : nullptr; }

private:
    std::shared_ptr<const PlayerShort> player_;
};

}  // namespace bw
