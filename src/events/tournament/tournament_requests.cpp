/*
 * Reads and writes the JSON of the opponent search, and reads the short player records out of its
 * answer. Both directions of the request must keep the same four keys.
 */
#include "events/tournament/tournament_requests.h"

#include "core/json/json_array.h"

namespace bw {

void ApiGetTournamentMatchesRequest::fromJSON(const JSONObject& obj) {
    // Both id lists are assigned, not appended to, so ids from an earlier read do not remain.
    playerIds = JSONArray::readString(obj.getArray("playerIds"));
    ignoreIds = JSONArray::readString(obj.getArray("ignoreIds"));
    neededPlayers = obj.getInt("neededPlayers");
    matchWithNew = obj.getBool("matchWithNew");
}

JSONObject ApiGetTournamentMatchesRequest::toJSON() const {
    JSONObject obj;
    obj.set("playerIds", JSONArray::toArray(playerIds));
    obj.set("ignoreIds", JSONArray::toArray(ignoreIds));
    obj.set("neededPlayers", neededPlayers);
    obj.set("matchWithNew", matchWithNew);
    return obj;
}

void ApiGetTournamentMatchesResponse::fromJSON(const JSONObject& obj) {
    opponentsList = JSONArray::read<PlayerShort>(obj.getArray("opponentsList"));
}

}  // namespace bw
