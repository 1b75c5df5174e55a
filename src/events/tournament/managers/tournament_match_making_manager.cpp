/*
 * Keeps one current match and the short records of its opponents. The match comes from the
 * player's record through requestMatchMaking, or from createMatchMaking, which reuses a stored one
 * or asks the server for new opponents. Both the search and the reload end in fillMatchedPlayers,
 * which rebuilds the map and raises the signal. Changes reach the record only as a queued action,
 * and a flag keeps two creations from overlapping.
 */
#include "events/tournament/managers/tournament_match_making_manager.h"

#include <algorithm>

#include "events/tournament/managers/api_tournament.h"
#include "events/tournament/tournament_actions.h"
#include "record/holders/api.h"
#include "record/pending/api_pending_actions.h"
#include "shell/loading/loading_task_v2.h"
#include "social/friends/friends_manager.h"

namespace bw {

namespace {

std::optional<TournamentMatch> firstMatch(const std::vector<TournamentMatch>& matches, const auto& isWanted) {
    const auto found = std::find_if(matches.begin(), matches.end(), isWanted);
    if (found == matches.end()) return std::nullopt;
    return *found;
}

}  // namespace

// The signal is left alone, so its listeners stay connected across a restart.
void TournamentMatchMakingManager::init() {
    currentMatch_.reset();
    matchedPlayers_.clear();
    isCreatingMatchMake_ = false;
}

const LoadingRequirement& TournamentMatchMakingManager::loadingRequirement() {
    // Cache of constant data: the milestone is made once, when the class is first used.
    static const LoadingRequirement requirement("MatchMakingLoading");
    return requirement;
}

// The steps run in order: the reload needs the current match, which is known only after the
// milestone. The instance is looked up when the step runs, not when the task is built.
ILoadingTaskV2Ptr TournamentMatchMakingManager::getWaitMatchRequestsLoading() {
    return LoadingTaskV2::create(
        "WaitMatchRequests",
        {LoadingTaskV2::waitFor(loadingRequirement()), LoadingTaskV2::create("LoadTournamentMatches", [] {
             return TournamentMatchMakingManager::sharedInstance()->loadMatchMakings();
         })});
}

ILoadingTaskV2Ptr TournamentMatchMakingManager::getLoadTournamentMatchesInBackgroundTask() {
    return LoadingTaskV2::forkTask(getWaitMatchRequestsLoading());
}

std::vector<TournamentMatch> TournamentMatchMakingManager::tournamentMatches() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    return player ? readTournamentMatches(*player) : std::vector<TournamentMatch>();
}

// Replaces the current match even when nothing is found, which leaves none. The opponents are not
// loaded here; that is the work of loadMatchMakings.
void TournamentMatchMakingManager::requestMatchMaking(const std::string& tournamentId) {
    currentMatch_ = firstMatch(tournamentMatches(), [&tournamentId](const TournamentMatch& match) {
        return match.tournamentId == tournamentId;
    });
}

async::Task<bool> TournamentMatchMakingManager::createMatchMaking(std::string tournamentId, crypto::Guid matchId,
                                                                  std::int32_t neededPlayers, bool force) {
    if (isCreatingMatchMake_) co_return false;
    // Holds the manager alive while the coroutine is suspended, since members are used after each
    // wait.
    const auto self = shared_from_this();
    // Set before the first co_await, so a second call made during the wait returns false at once.
    // Each return below has to clear it.
    isCreatingMatchMake_ = true;
    // The lookup goes by match id, not by tournament. It replaces the current match before the
    // search, so after a failed search the old one is not restored.
    currentMatch_ =
        firstMatch(tournamentMatches(), [&matchId](const TournamentMatch& match) { return match.matchId == matchId; });
    // A reused match keeps its players and takes the given tournament id. The result is true even
    // if reloading their records fails, since the match itself exists.
    if (currentMatch_ && !force) {
        currentMatch_->tournamentId = tournamentId;
        saveTournamentMatch(*currentMatch_);
        auto loading = loadMatchMakings();
        co_await loading;
        isCreatingMatchMake_ = false;
        co_return true;
    }
    auto reading = FriendsManager::readFriendsFromStorage();
    std::vector<std::string> friendIds = co_await reading;
    auto asking = ApiTournament::Instance().getOpponents(std::move(friendIds), neededPlayers);
    const std::optional<std::vector<PlayerShort>> opponents = co_await asking;
    // All or nothing: with 9 needed and 8 found, no match is made and nothing is saved. More than
    // needed is accepted, and all of them are kept.
    if (!opponents || static_cast<std::int32_t>(opponents->size()) < neededPlayers) {
        isCreatingMatchMake_ = false;
        co_return false;
    }
    TournamentMatch match;
    match.matchId = matchId;
    match.tournamentId = tournamentId;
    // An opponent without an id still adds an empty entry, so the list keeps the answer's length
    // and order.
    for (const PlayerShort& opponent : *opponents) match.playerIds.push_back(opponent.fullId.value_or(""));
    // Set before the fill, because the fill raises the signal and a listener may read the current
    // match.
    currentMatch_ = match;
    fillMatchedPlayers(*opponents);
    saveTournamentMatch(match);
    isCreatingMatchMake_ = false;
    co_return true;
}

async::Task<void> TournamentMatchMakingManager::loadMatchMakings() {
    if (!currentMatch_ || currentMatch_->playerIds.empty()) co_return;
    const auto self = shared_from_this();
    auto asking = ApiTournament::Instance().getOpponents(currentMatch_->playerIds);
    const std::optional<std::vector<PlayerShort>> players = co_await asking;
    // A failed reload keeps the opponents already held and raises no signal.
    if (players) fillMatchedPlayers(*players);
}

void TournamentMatchMakingManager::fillMatchedPlayers(const std::vector<PlayerShort>& players) {
    matchedPlayers_.clear();
    for (const PlayerShort& player : players) {
        if (!player.fullId) continue;
        // try_emplace keeps the first record of a repeated id. Records without an id were skipped,
        // so the map can be smaller than the list.
        matchedPlayers_.try_emplace(*player.fullId, std::make_shared<const PlayerShort>(player));
    }
    // Raised after the map is complete, and also when it ended up empty.
    signalOnMatchLoaded_.emit();
}

TournamentMatchMakingManager::PlayerShortPtr TournamentMatchMakingManager::getMatchedPlayer(
    const std::string& playerId) const {
    const auto found = matchedPlayers_.find(playerId);
    return found != matchedPlayers_.end() ? found->second : nullptr;
}

std::vector<std::string> TournamentMatchMakingManager::getCurrentPlayersIds() const {
    return currentMatch_ ? currentMatch_->playerIds : std::vector<std::string>();
}

void TournamentMatchMakingManager::saveTournamentMatch(const TournamentMatch& match) {
    ApiPendingActions::Instance().addAction(std::make_shared<UpdateTournamentMatchAction>(match),
                                            PendingActionMode::SaveImmediately);
}

}  // namespace bw
