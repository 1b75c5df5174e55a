/*
 * Converts league rows, and the container that holds them, to and from JSON. The container hands
 * each row's conversion to MagicBallsPlayer through the JSONArray helpers.
 */
#include "events/magic_balls/magic_balls_player.h"

#include "core/json/json_array.h"

namespace bw {

// The key is "playersId" although the field is playerId; toJSON must use the same keys or stored
// leagues lose data. Absent strings become empty.
void MagicBallsPlayer::fromJSON(const JSONObject& obj) {
    playerId = obj.getString("playersId").value_or("");
    ballsCount = obj.getInt("ballsCount");
    lastLevel = obj.getInt("lastLevel");
    avatar = obj.getInt("avatar");
    playerName = obj.getString("playerName").value_or("");
}

JSONObject MagicBallsPlayer::toJSON() const {
    JSONObject obj;
    obj.set("playersId", playerId);
    obj.set("ballsCount", ballsCount);
    obj.set("lastLevel", lastLevel);
    obj.set("avatar", avatar);
    obj.set("playerName", playerName);
    return obj;
}

void MagicBallsPlayerContainer::fromJSON(const JSONObject& obj) {
    magicBallsPlayers = JSONArray::read<MagicBallsPlayer>(obj.getArray("magicBallsPlayers"));
}

JSONObject MagicBallsPlayerContainer::toJSON() const {
    JSONObject obj;
    obj.set("magicBallsPlayers", JSONArray::toArray(magicBallsPlayers));
    return obj;
}

}  // namespace bw
