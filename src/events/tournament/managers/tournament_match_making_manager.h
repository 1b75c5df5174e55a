#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/manager.h"
#include "core/subjects/subject.h"
#include "events/tournament/tournament_match.h"
#include "platform/async/task.h"
#include "record/player/player_short.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_requirement.h"

namespace bw {

// The weekend tournament's match maker: finds a match's opponents on the game server, keeps the match in the
// record ("tournamentMatches", changed only through "gameEvents.tournament-match.update") and reloads the
// opponents' records at every server connection. Re-login keeps the instance; its init starts it over.
class TournamentMatchMakingManager : public Manager<TournamentMatchMakingManager> {
public:
    using PlayerShortPtr = std::shared_ptr<const PlayerShort>;

    // Forgets the match, the opponents and a search under way.
    void init() override;

    // "MatchMakingLoading": after it the current match is known.
    static const LoadingRequirement& loadingRequirement();
    // "WaitMatchRequests": waits for "MatchMakingLoading", then "LoadTournamentMatches" reloads the opponents.
    static ILoadingTaskV2Ptr getWaitMatchRequestsLoading();
    // The same, forked: the server connection's last step starts it and does not wait.
    static ILoadingTaskV2Ptr getLoadTournamentMatchesInBackgroundTask();

    // The first stored match of the tournament (exact text), or none. No server call.
    void requestMatchMaking(const std::string& tournamentId);
    // Reuses the stored match of `matchId` (unless forced) or searches `neededPlayers` new opponents; false when
    // a search is already under way, or the answer fails or falls short.
    async::Task<bool> createMatchMaking(std::string tournamentId, crypto::Guid matchId, std::int32_t neededPlayers,
                                        bool force);
    // Reloads the current match's opponents; nothing without a match or players.
    async::Task<void> loadMatchMakings();
    // The opponents by `fullId` (a repeated one once); raises signalOnMatchLoaded.
    void fillMatchedPlayers(const std::vector<PlayerShort>& players);
    PlayerShortPtr getMatchedPlayer(const std::string& playerId) const;
    std::vector<std::string> getCurrentPlayersIds() const;
    // Queues the match (applied to the record at once).
    static void saveTournamentMatch(const TournamentMatch& match);
    // A copy of the current record's matches.
    static std::vector<TournamentMatch> tournamentMatches();

    const std::optional<TournamentMatch>& currentMatch() const { return currentMatch_; }
    const std::map<std::string, PlayerShortPtr>& matchedPlayers() const { return matchedPlayers_; }
    bool isCreatingMatchMake() const { return isCreatingMatchMake_; }
    Subject<>& signalOnMatchLoaded() { return signalOnMatchLoaded_; }

private:
    Subject<> signalOnMatchLoaded_;
    std::optional<TournamentMatch> currentMatch_;
    std::map<std::string, PlayerShortPtr> matchedPlayers_;
    bool isCreatingMatchMake_ = false;
};

}  // namespace bw
