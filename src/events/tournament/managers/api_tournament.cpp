/*
 * Builds two kinds of match request, a search for new opponents and a lookup by id, and sends both
 * through getResponse, where every failure becomes nullopt.
 */
#include "events/tournament/managers/api_tournament.h"

#include "record/backend/backend_response.h"
#include "session/api/api_v2.h"

namespace bw {

async::Task<std::optional<std::vector<PlayerShort>>> ApiTournament::getOpponents(std::vector<std::string> friendsIds,
                                                                                 std::int32_t neededPlayers) {
    ApiGetTournamentMatchesRequest request;
    // The friends travel as ids to ignore, so leaving them out is up to the server's answer;
    // nothing is filtered here.
    request.ignoreIds = std::move(friendsIds);
    request.neededPlayers = neededPlayers;
    request.matchWithNew = true;
    auto asking = getResponse(std::move(request));
    co_return co_await asking;
}

async::Task<std::optional<std::vector<PlayerShort>>> ApiTournament::getOpponents(std::vector<std::string> playerIds) {
    ApiGetTournamentMatchesRequest request;
    request.playerIds = std::move(playerIds);
    auto asking = getResponse(std::move(request));
    co_return co_await asking;
}

async::Task<std::optional<std::vector<PlayerShort>>> ApiTournament::getResponse(
    ApiGetTournamentMatchesRequest request) {
    if (!ApiV2::hasInstance()) co_return std::nullopt;
    const auto api = ApiV2::sharedInstance();
    // The request goes by address. It is a by-value parameter, so it lives in the coroutine's
    // frame and outlasts the wait.
    auto sending =
        api->makeRequest<ApiGetTournamentMatchesResponse>(std::string(kTournamentPlayersPath), &request, std::nullopt);
    const auto answer = co_await sending;
    // An empty list of opponents is still an answer and is returned as such; callers must tell it
    // from nullopt.
    if (!answer.success || !answer.data) co_return std::nullopt;
    co_return answer.data->opponentsList;
}

}  // namespace bw
