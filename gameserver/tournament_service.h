#pragma once

#include "core/json/json_object.h"
#include "gameserver/player_database.h"

#include <cstdint>
#include <string>

namespace bw::gameserver {

// "/api/tournament/get-players/" for the player of the caller's token: new opponents, never the caller or one
// the request ignores, the newest players first (a match the server notes for the tournament's reward); or the
// records of the listed players that exist.
class TournamentService {
public:
    // The most players one answer holds, whatever the request asks.
    static constexpr int kMaxPlayers = 100;

    explicit TournamentService(PlayerDatabase& database) : database_(database) {}

    // {"opponentsList": [short records]}.
    JSONObject getPlayers(const std::string& playerId, const JSONObject& data, std::int64_t now);

private:
    PlayerDatabase& database_;
};

}  // namespace bw::gameserver
