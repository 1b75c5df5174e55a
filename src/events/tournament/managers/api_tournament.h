#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/singleton.h"
#include "events/tournament/tournament_requests.h"
#include "platform/async/task.h"

namespace bw {

// The client of "/api/tournament/get-players/": one attempt of the default request config; a failed call (no
// answer, time-out, error envelope, no data) reads as none.
class ApiTournament : public Singleton<ApiTournament> {
public:
    virtual ~ApiTournament() = default;

    // New opponents, never one of the friends.
    async::Task<std::optional<std::vector<PlayerShort>>> getOpponents(std::vector<std::string> friendsIds,
                                                                      std::int32_t neededPlayers);
    // The records of the listed players.
    async::Task<std::optional<std::vector<PlayerShort>>> getOpponents(std::vector<std::string> playerIds);
    // Posts the request; tests answer it themselves.
    virtual async::Task<std::optional<std::vector<PlayerShort>>> getResponse(ApiGetTournamentMatchesRequest request);
};

}  // namespace bw
