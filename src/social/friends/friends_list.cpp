/*
 * Sorts a get-friends answer into lists and an id map that share the same player records, and
 * converts the stored friend ids to and from JSON.
 */
#include "social/friends/friends_list.h"

#include "core/json/json_array.h"
#include "core/utils/u_random.h"

namespace bw {

FriendsList FriendsList::read(const JSONObject& friendsList, const std::string& myId) {
    FriendsList list;
    const auto keep = [&](std::string_view key, std::vector<PlayerShortPtr>& into) {
        if (!friendsList.hasKey(key)) return;
        for (PlayerShort& player : JSONArray::read<PlayerShort>(friendsList.getArray(key))) {
            const std::string id = player.fullId.value_or("");
            // Testing knownFriends here makes the order of the keep() calls decide: an id already
            // taken from "socialFriends" is skipped in "gameFriends".
            if (id.empty() || id == myId || list.knownFriends.contains(id)) continue;
            auto kept = std::make_shared<PlayerShort>(std::move(player));
            list.knownFriends.emplace(id, kept);
            into.push_back(std::move(kept));
        }
    };
    keep("socialFriends", list.socialFriends);
    keep("gameFriends", list.gameFriends);
    keep("randomFriends", list.randomFriends);
    // Only pointers are copied, so a photo set later through socialFriends also shows in
    // allFriends and knownFriends.
    list.allFriends = list.socialFriends;
    list.allFriends.insert(list.allFriends.end(), list.gameFriends.begin(), list.gameFriends.end());
    URandom::shuffleArray(list.randomFriends);
    return list;
}

void StorageFriends::fromJSON(const JSONObject& obj) {
    friendIds = JSONArray::readString(obj.getArray("friendIds"));
}

JSONObject StorageFriends::toJSON() const {
    JSONObject obj;
    obj.set("friendIds", JSONArray::toArray(friendIds));
    return obj;
}

}  // namespace bw
