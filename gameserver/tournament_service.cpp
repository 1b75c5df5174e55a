#include "gameserver/tournament_service.h"

#include "gameserver/short_records.h"
#include "gameserver/tournament_grants.h"

#include "core/json/json_array.h"
#include "events/tournament/tournament_requests.h"

#include <algorithm>
#include <set>

namespace bw::gameserver {

namespace {

JSONArray newOpponents(PlayerDatabase::Transaction& transaction, const std::string& playerId,
                       const ApiGetTournamentMatchesRequest& request) {
    const int needed = std::clamp(request.neededPlayers, 0, TournamentService::kMaxPlayers);
    const std::set<std::string> ignored(request.ignoreIds.begin(), request.ignoreIds.end());
    const int ignoredCount = static_cast<int>(std::min<std::size_t>(ignored.size(), TournamentService::kMaxPlayers));
    JSONArray opponents;
    int offered = 0;
    for (const auto& other : transaction.otherRecords(playerId, needed + ignoredCount)) {
        if (offered == needed) break;
        if (ignored.contains(other.playerId)) continue;
        if (auto player = shortRecordOf(other.playerId, other.record)) {
            opponents.Add(*player);
            ++offered;
        }
    }
    return opponents;
}

JSONArray listedPlayers(PlayerDatabase::Transaction& transaction, const ApiGetTournamentMatchesRequest& request) {
    JSONArray players;
    int listed = 0;
    for (const std::string& id : request.playerIds) {
        if (listed++ == TournamentService::kMaxPlayers) break;
        if (const auto record = transaction.loadRecord(id))
            if (auto player = shortRecordOf(id, *record)) players.Add(*player);
    }
    return players;
}

}  // namespace

JSONObject TournamentService::getPlayers(const std::string& playerId, const JSONObject& data, std::int64_t now) {
    const auto request = JSONObject::read<ApiGetTournamentMatchesRequest>(data);
    JSONArray players;
    if (request.matchWithNew) {
        const auto lock = database_.lockPlayer(playerId);
        database_.transaction([&](PlayerDatabase::Transaction& transaction) {
            players = newOpponents(transaction, playerId, request);
            TournamentGrants::noteMatch(transaction, playerId, now);
        });
    } else {
        database_.read(
            [&](PlayerDatabase::Transaction& transaction) { players = listedPlayers(transaction, request); });
    }
    JSONObject answer;
    answer.set("opponentsList", players);
    return answer;
}

}  // namespace bw::gameserver
