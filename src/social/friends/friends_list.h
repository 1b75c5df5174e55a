#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "record/player/player_short.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bw {

using PlayerShortPtr = std::shared_ptr<PlayerShort>;

// The friends of one get-friends answer. A player is kept once, in the first of the lists "socialFriends",
// "gameFriends", "randomFriends" that holds it; players without an id and the player itself are dropped. The
// random friends are shuffled.
class FriendsList {
public:
    static FriendsList read(const JSONObject& friendsList, const std::string& myId);

    std::vector<PlayerShortPtr> socialFriends;
    std::vector<PlayerShortPtr> gameFriends;
    std::vector<PlayerShortPtr> randomFriends;
    // The social-network friends, then the game friends.
    std::vector<PlayerShortPtr> allFriends;
    // Every kept player by id.
    std::map<std::string, PlayerShortPtr> knownFriends;
};

// The ids of the player's friends as stored for the tournament's match making: {"friendIds": [ids]}.
class StorageFriends : public IJsonSupport {
public:
    std::vector<std::string> friendIds;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
