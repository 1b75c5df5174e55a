#pragma once

#include "core/json/json_object.h"
#include "gameserver/player_database.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bw::gameserver {

// The friends endpoints' work for a player the caller's token names: friendships (kept both ways) and the
// requests between players ("friend-request", "send-energy", "ask-energy"), in the players' database.
class FriendsService {
public:
    static constexpr int kMaxFriends = 15;
    // Other players offered by a get-friends answer.
    static constexpr int kRandomFriends = 20;
    static constexpr int kMaxOpenRequestsPerSender = 200;

    // The answer's data, or why the request is refused.
    struct Answer {
        std::optional<JSONObject> data;
        std::string refusal;
    };

    explicit FriendsService(PlayerDatabase& database);

    // {"friendsList": {"gameFriends", "randomFriends"}}: the friends, then the newest other players.
    Answer getFriends(const std::string& playerId);
    // {"requests"}: the open requests to the player, oldest first, with their senders' profiles.
    Answer getRequests(const std::string& playerId);
    // Records each request of a known type to another existing player; others are left out (logged), and so
    // is a request beyond the sender's open requests or one that repeats an open one.
    Answer sendRequests(const std::string& playerId, const JSONObject& data, std::int64_t now);
    Answer deleteFriend(const std::string& playerId, const JSONObject& data);
    // Closes the player's own open incoming requests among the ids; a closed energy gift is credited.
    Answer confirmRequests(const std::string& playerId, const JSONObject& data);
    // Accepts an open friend request to the player: both become friends, unless either has kMaxFriends.
    Answer confirmFriendRequest(const std::string& playerId, const JSONObject& data);

private:
    PlayerDatabase& database_;
};

}  // namespace bw::gameserver
