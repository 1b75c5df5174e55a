/*
 * Converts tournament matches to and from JSON and keeps their list inside the player's ongoing
 * events. Storing goes through the reader: it copies the whole list out, changes one entry and
 * puts a new part in place of the old one.
 */
#include "events/tournament/tournament_match.h"

#include <algorithm>
#include <exception>

#include "core/json/json_array.h"
#include "game/economy/common/record_parts.h"
#include "platform/engine/log.h"
#include "record/player/player.h"

namespace bw {

namespace {

// The reader and the writer share this key, so changing it would hide the lists already stored.
constexpr std::string_view kPartKey = "tournamentMatches";

}  // namespace

void TournamentMatch::fromJSON(const JSONObject& obj) {
    tournamentId = obj.getString("tournamentId");
    const std::optional<std::string> id = obj.getString("matchId");
    // The constructor gives a match a random id, so a missing or malformed one is overwritten with
    // the empty id; otherwise each read would yield a different match.
    matchId = id ? crypto::Guid::parse(*id).value_or(crypto::Guid()) : crypto::Guid();
    playerIds = JSONArray::readString(obj.getArray("playerIds"));
}

JSONObject TournamentMatch::toJSON() const {
    JSONObject obj;
    // An absent id is written as empty text, so after a round trip it reads as "" and no longer as
    // none.
    obj.set("tournamentId", tournamentId.value_or(""));
    obj.set("matchId", matchId.toString());
    obj.set("playerIds", JSONArray::toArray(playerIds));
    return obj;
}

std::vector<TournamentMatch> readTournamentMatches(const Player& player) {
    if (!player.ongoingEvents) return {};
    const std::optional<JSONArray> stored = player.ongoingEvents->json().getArray(kPartKey);
    if (!stored) return {};
    try {
        return JSONArray::read<TournamentMatch>(stored);
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("[TournamentMatchMakingManager] the stored matches do not read (") +
                           failure.what() + "); no match counts as stored");
        return {};
    }
}

void storeTournamentMatch(Player& player, const TournamentMatch& match) {
    // A list that is missing or does not read comes back empty, so the part written below then
    // holds just this match.
    std::vector<TournamentMatch> matches = readTournamentMatches(player);
    const auto same = std::find_if(matches.begin(), matches.end(),
                                   [&match](const TournamentMatch& stored) { return stored.matchId == match.matchId; });
    if (same != matches.end()) {
        *same = match;
    } else {
        matches.push_back(match);
    }
    // The change is made on a deep copy, which leaves the JSON of the current part untouched until
    // the new part replaces it.
    JSONObject ongoing = player.ongoingEvents ? deepCopy(player.ongoingEvents->json()) : JSONObject();
    ongoing.set(kPartKey, JSONArray::toArray(matches));
    player.ongoingEvents = newRecordPart(std::move(ongoing));
}

}  // namespace bw
