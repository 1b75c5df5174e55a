#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/runtime/manager.h"
#include "core/subjects/subject.h"
#include "events/tournament/managers/tournament_player.h"
#include "events/tournament/weekend_tournament.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/bonus_gift.h"
#include "platform/async/task.h"

namespace bw {

// The weekend tournament: 72 hours against 24 opponents the game server picks. The opponents' scores are
// simulated from a target per position and an easing over the elapsed share, which advances only when the
// leaderboard is refreshed (at most every three hours); the player's own score is the main world's tasks
// finished while it runs. The record part "weekendTournament" changes only through
// "gameEvents.weekend-tournament.update"; the reward of the player's place through
// "economics.weekend-tournament.get-reward". Its switch is GameFeatures::weekendTournamentFeature. Re-login
// keeps the instance; its init starts it over.
class WeekendTournamentManager : public Manager<WeekendTournamentManager> {
public:
    static constexpr std::int64_t TOURNAMENT_DURATION = kWeekendTournamentDuration;
    static constexpr std::int64_t LEADERBOARD_UPDATE_TIME = 10'800'000;
    static constexpr std::int32_t MIN_LEVEL_FOR_TOURNAMENT = 3;
    static constexpr std::int32_t OPPONENTS_COUNT = 24;
    static constexpr std::int32_t TOP_PLAYERS_COUNT = 3;
    static constexpr std::string_view RC_TOURNAMENT_KEY = "weekendTournament";

    // With the switch off it returns at once. Otherwise: reads the remote configuration, selects the match of
    // an unfinished, matched tournament and follows the match maker's loads.
    void init() override;
    static bool isFeatureEnabled();
    static InGameEventInfo eventInfo() { return {"WeekendTournament", "WeekendTournament"}; }

    // A copy of the current record's tournament.
    static WeekendTournament currentTournament();
    bool isTournamentActive() const;
    static bool isTournamentFinished() { return currentTournament().isFinished; }
    static bool isTournamentMatched();
    static BackendTime tournamentEndTime();
    static bool isTournamentExpired();
    static bool shouldUpdateLeaderboard();
    static float tournamentPassedFill();
    float randomValue() const;

    // True while the tournament is active; otherwise starts or retries the search and answers false.
    bool startTournamentIfCan();
    static bool isTimeForTournament();
    async::Task<void> buildNewMatchMaking(bool force);
    static void startNewWeekendTournament();
    void forceStartNewTournament();
    void finishTournament();
    static std::vector<TournamentPlayerEase> getEasingForPlayerIndexes();
    static void saveWeekendTournament(const WeekendTournament& tournament);

    // The simulated score of the opponent at the position, from 1.
    std::int32_t getCompletedTasks(std::int32_t playerIndex) const;
    static std::int32_t getPlayerCompletedTasks() { return currentTournament().playerCompletedTasks; }
    // One more finished task of the main world, counted while the tournament runs.
    void countCompletedTask();
    std::vector<TournamentPlayer> getTournamentPlayers();
    std::optional<BonusGift> getCurrentPlayerGift();
    void giveRewardToPlayer();

    void initRemoteConfigValues();
    void initPaymentGroupMultiplier();
    void initBaseMinutesPerTask();
    void initRandomValueBounds();
    static std::int32_t getRemoteCheck(std::int32_t group, std::int32_t defaultValue);
    static float getRemoteMultiplier(std::int32_t group, float defaultValue);
    // The payer group of a total spend with the groups' checks: 0 at the first check, then up to each next.
    static std::int32_t paymentGroupOf(std::int32_t totalCheck, std::int32_t check0, std::int32_t check1,
                                       std::int32_t check2);

    async::Task<void> launchReadySignal();

    Subject<>& signalOnTournamentFinished() { return signalOnTournamentFinished_; }
    Subject<>& signalOnTournamentReady() { return signalOnTournamentReady_; }
    bool isMatchLoaded() const { return isMatchLoaded_; }
    bool isBuildingMatchMake() const { return isBuildingMatchMake_; }

    float baseMinutesPerTask = 45.0f;
    float paymentGroupMultiplier = 1.0f;
    float randValueUpperBound = 1.1f;
    float randValueLowerBound = 0.9f;

private:
    Subject<> signalOnTournamentFinished_;
    Subject<> signalOnTournamentReady_;
    bool isMatchLoaded_ = false;
    bool isBuildingMatchMake_ = false;
};

}  // namespace bw
