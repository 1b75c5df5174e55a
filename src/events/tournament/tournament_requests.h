#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/json/json_support.h"
#include "record/player/player_short.h"

namespace bw {

// "/api/tournament/get-players/": the opponents of a new match, or the records of a match's players.
constexpr std::string_view kTournamentPlayersPath = "/api/tournament/get-players/";

// The request's data. All four keys are always written, in this order.
class ApiGetTournamentMatchesRequest : public JSONSupport {
public:
    // The players whose records are wanted (a reload); empty for a new search.
    std::vector<std::string> playerIds;
    // Players never to offer (the player's game friends); empty for a reload.
    std::vector<std::string> ignoreIds;
    std::int32_t neededPlayers = 0;
    // True: new opponents; false: the listed players.
    bool matchWithNew = false;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// The answer's data: {"opponentsList": [short records]}.
class ApiGetTournamentMatchesResponse : public JSONSupport {
public:
    std::vector<PlayerShort> opponentsList;

    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
