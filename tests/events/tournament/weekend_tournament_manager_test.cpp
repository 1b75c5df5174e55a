/*
 * Plays whole tournaments through the manager: start, search, running leaderboard, claim and the
 * next log-in. A start stores a tournament in the record and begins a search that takes frames, so
 * tests step the loop until it ends before relying on the start time or the opponents. The record
 * keeps the tournament and its matches across an init, while the loaded opponents live in the
 * managers and have to be fetched again. Time moves only when a test advances the clock by hand,
 * which makes refreshes and expiry exact. Tests change a stored tournament by reading a copy,
 * editing it and saving it back.
 */
#include <gtest/gtest.h>

#include "events/tournament/managers/tournament_scores.h"
#include "events/tournament/weekend_tournament_rewards.h"
#include "tournament_fixture.h"

namespace bw {
namespace {

using Ease = TournamentPlayerEase;

class WeekendTournamentManagerTest : public test::TournamentFixture {
protected:
    WeekendTournamentManagerTest() {
        // Enough players for a full search, so a start succeeds unless a test replaces the
        // answers.
        api.answers = test::players(24);
        initManagers();
    }
    // Scores of the opponents by id, as the leaderboard shows them.
    std::map<std::string, std::int32_t> opponentScores() {
        std::map<std::string, std::int32_t> scores;
        // The own row is left out, so the map holds opponents only and its size can be compared
        // with the match's ids.
        for (const TournamentPlayer& row : tournament.getTournamentPlayers())
            if (!row.isMainPlayer()) scores[row.player->fullId.value_or("")] = row.completedTasks;
        return scores;
    }
    void advanceHours(double hours) { loop.clock->advanceSeconds(hours * 3600.0); }
    void advanceMs(std::int64_t ms) { loop.clock->advanceSeconds(static_cast<double>(ms) / 1000.0); }
    // Starts over at the next log-in with a running tournament: init, then the reload.
    void logInAgain() {
        // Init has to come first: it drops the loaded opponents and selects the stored match,
        // which the reload then asks for. The extra frames let work that follows the reload
        // finish.
        initManagers();
        loop.run(matchMaking.loadMatchMakings());
        loop.step(2);
    }
};

TEST_F(WeekendTournamentManagerTest, ALevelTwoPlayerNeverStarts) {
    // The fixture's player is level 3, which may start, so level 2 is the first level below the
    // limit.
    setLevel(2);
    EXPECT_FALSE(tournament.startTournamentIfCan());
    // Gives a start that was merely delayed the time to show itself before the record is checked.
    loop.step(5);
    EXPECT_TRUE(stored().id.isEmpty());
    EXPECT_TRUE(api.requests.empty());
}

TEST_F(WeekendTournamentManagerTest, TheFirstStartStoresATournamentWithTwentyFourEasingsThenMatchesIt) {
    int ready = 0;
    tournament.signalOnTournamentReady().subscribe(&testContext, [&] { ++ready; });
    // False although the start succeeded: the search is still running, and the call answers true
    // only once the tournament is active, as the second call below shows.
    EXPECT_FALSE(tournament.startTournamentIfCan());
    loop.stepUntil([&] { return ready > 0; });

    const WeekendTournament started = stored();
    EXPECT_FALSE(started.id.isEmpty());
    ASSERT_EQ(started.playerEasings.size(), 24u);
    // The first three positions are fixed to a slow start. The easings of the other positions are
    // not checked here.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(started.playerEasings[static_cast<std::size_t>(i)], Ease::EaseIn);
    EXPECT_TRUE(started.isMatchingDone);
    EXPECT_TRUE(started.startTime.isTimeSet());
    // The last refresh starts out equal to the start time, so the first refresh is counted from
    // the start.
    EXPECT_EQ(started.lastLeaderboardUpdate, started.startTime);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(tournament.isTournamentActive());
    EXPECT_TRUE(tournament.startTournamentIfCan());
    ASSERT_EQ(TournamentMatchMakingManager::tournamentMatches().size(), 1u);
    // The match points back to the tournament by its id as text. Log-in relies on this link to
    // find the match again.
    EXPECT_EQ(TournamentMatchMakingManager::tournamentMatches()[0].tournamentId, started.id.toString());
}

TEST_F(WeekendTournamentManagerTest, AFailedSearchKeepsTheStartUnknownAndTheNextStartRetriesIt) {
    // Without answers the fake fails every request, so the search ends without a match.
    api.answers.reset();
    tournament.startTournamentIfCan();
    loop.stepUntil([&] { return !tournament.isBuildingMatchMake(); });
    const WeekendTournament searching = stored();
    // The start time is set by a successful match, not by the request to start, so a failed search
    // costs the player no tournament time.
    EXPECT_FALSE(searching.startTime.isTimeSet());
    EXPECT_FALSE(tournament.isTournamentActive());

    api.answers = test::players(24);
    startAndMatch();
    EXPECT_EQ(stored().id, searching.id) << "an unmatched tournament with an id retries its own search";
    EXPECT_TRUE(tournament.isTournamentMatched());
}

TEST_F(WeekendTournamentManagerTest, TheLeaderboardRefreshesOnlyStrictlyAfterThreeHours) {
    startAndMatch();
    // Lands exactly on the limit, which still counts as fresh. One millisecond more makes a
    // refresh due.
    advanceMs(WeekendTournamentManager::LEADERBOARD_UPDATE_TIME);
    EXPECT_FALSE(WeekendTournamentManager::shouldUpdateLeaderboard());
    advanceMs(1);
    EXPECT_TRUE(WeekendTournamentManager::shouldUpdateLeaderboard());
}

TEST_F(WeekendTournamentManagerTest, ScoresHoldBetweenRefreshesAndReachTheTargetsAfterTheEnd) {
    startAndMatch();
    // Reading the board at hour 10 refreshes it, since the last refresh was at the start. Hour 12
    // is only two hours later and shows the same scores, while hour 14 is four hours later and
    // refreshes again.
    advanceHours(10);
    const auto first = opponentScores();
    advanceHours(2);
    EXPECT_EQ(opponentScores(), first) << "within three hours of the last refresh";
    advanceHours(2);
    const auto later = opponentScores();
    EXPECT_NE(later, first);

    // Hour 86 in total, well past the end, and the passed share stops at 1.0 instead of growing
    // further.
    advanceHours(72);
    EXPECT_FLOAT_EQ(WeekendTournamentManager::tournamentPassedFill(), 1.0f);
    const float random = tournament.randomValue();
    EXPECT_GE(random, 0.9f);
    EXPECT_LE(random, 1.1f);
    const auto finalScores = opponentScores();
    for (std::int32_t k = 1; k <= 24; ++k)
        EXPECT_EQ(finalScores.at("p" + std::to_string(k)), TournamentScores::target(k, random, 45.0f, 1.0f)) << k;
}

TEST_F(WeekendTournamentManagerTest, TheRandomFactorIsAFunctionOfTheStart) {
    startAndMatch();
    const float random = tournament.randomValue();
    EXPECT_EQ(tournament.randomValue(), random);
    WeekendTournament moved = stored();
    // One millisecond is enough to change the factor. It is worked out from the stored start
    // rather than kept, so moving the start of a running tournament would also move all its
    // targets.
    moved.startTime = moved.startTime + 1;
    storeTournament(moved);
    EXPECT_NE(tournament.randomValue(), random);
}

TEST_F(WeekendTournamentManagerTest, TheOwnScoreCountsTasksOnlyWhileTheTournamentRuns) {
    // Counting without a tournament must be ignored, not saved up for the next one.
    tournament.countCompletedTask();
    EXPECT_EQ(WeekendTournamentManager::getPlayerCompletedTasks(), 0) << "no tournament yet";
    startAndMatch();
    for (int i = 0; i < 3; ++i) tournament.countCompletedTask();
    EXPECT_EQ(WeekendTournamentManager::getPlayerCompletedTasks(), 3);
    const std::vector<TournamentPlayer> board = tournament.getTournamentPlayers();
    EXPECT_EQ(TournamentPlayerExtensions::getMainPlayer(board)->completedTasks, 3);
    // The count also has to be in the last queued action, because that is what carries it beyond
    // the local record.
    EXPECT_EQ(queuedParams(UpdateWeekendTournamentAction::kActionId).back().find("\"playerCompletedTasks\":3") !=
                  std::string::npos,
              true);

    // Past the end, so a fourth task is ignored and the count stays at 3.
    advanceHours(73);
    tournament.countCompletedTask();
    EXPECT_EQ(WeekendTournamentManager::getPlayerCompletedTasks(), 3) << "expired";
}

TEST_F(WeekendTournamentManagerTest, AFreshLeaderboardPutsTheOwnRowTwentyFourthByTheTieSwap) {
    startAndMatch();
    const std::vector<TournamentPlayer> board = tournament.getTournamentPlayers();
    // 24 opponents and the own row.
    ASSERT_EQ(board.size(), 25u);
    const TournamentPlayer* own = TournamentPlayerExtensions::getMainPlayer(board);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->completedTasks, 0);
    // Everyone is at 0, so the own row sorts last at 25 and the tie swap lifts it one place.
    EXPECT_EQ(own->place, 24);
}

TEST_F(WeekendTournamentManagerTest, ThirtyIdsScoreLinearlyPastTheEasingsAndMissingOrRepeatedIdsAreLeftOut) {
    std::vector<std::string> ids = idsOf(test::players(30));
    // Replaces p5 with an id the server doesn't know and p6 with a second p1. The list still has
    // 30 entries, so the positions behind them don't shift.
    ids[4] = "gone";
    ids[5] = "p1";
    // Halfway through the tournament, with the last refresh set to the start, so a refresh is long
    // due when the board is read.
    const WeekendTournament started = startedAgo(36, ids);
    api.answers = test::players(30);
    logInAgain();
    ASSERT_TRUE(tournament.isTournamentActive());

    std::map<std::string, std::int32_t> scores = opponentScores();
    EXPECT_EQ(scores.size(), 28u) << "30 ids, one not returned, one repeated";
    EXPECT_FALSE(scores.contains("gone"));
    const float fill = WeekendTournamentManager::tournamentPassedFill();
    const float random = tournament.randomValue();
    // p7 still uses position 7 and the easing at index 6, although two entries ahead of it are
    // missing from the board. Closing the gaps would give it another target and easing.
    EXPECT_EQ(scores.at("p7"),
              TournamentScores::score(started.playerEasings[6], fill, TournamentScores::target(7, random, 45.0f, 1.0f)))
        << "positions keep the match's order";
    // Position 30 has no easing of its own, since only 24 are stored.
    EXPECT_EQ(scores.at("p30"),
              TournamentScores::score(Ease::Linear, fill, TournamentScores::target(30, random, 45.0f, 1.0f)));
}

TEST_F(WeekendTournamentManagerTest, ClaimingGivesTheOwnPlacesRewardOnceAndClosesTheTournament) {
    startAndMatch();
    WeekendTournament best = stored();
    // Beats every opponent: with the multiplier 1.0 and the random factor at its lowest, 0.9, the
    // highest target is 107.
    best.playerCompletedTasks = 150;
    storeTournament(best);
    advanceHours(73);
    int finished = 0;
    tournament.signalOnTournamentFinished().subscribe(&testContext, [&] { ++finished; });
    // Read before the claim, while the tournament is still open.
    const std::optional<BonusGift> gift = tournament.getCurrentPlayerGift();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->toJSON().ToString(), WeekendTournamentRewards::getGiftByPlace(1)->toJSON().ToString());

    tournament.giveRewardToPlayer();
    // Closing comes after the reward has been queued. The second call must neither raise the
    // signal again nor queue another reward.
    tournament.finishTournament();
    tournament.finishTournament();
    EXPECT_EQ(queuedParams(WeekendTournamentRewardAction::kActionId).size(), 1u);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(WeekendTournamentManager::isTournamentFinished());
    EXPECT_FALSE(tournament.isTournamentActive());
}

TEST_F(WeekendTournamentManagerTest, PlaceElevenQueuesAnEmptyGift) {
    std::vector<PlayerShort> strong = test::players(24);
    startAndMatch();
    advanceHours(73);
    WeekendTournament weak = stored();
    // By now the opponents have reached their targets, so a score of 1 falls far below the places
    // that pay.
    weak.playerCompletedTasks = 1;
    storeTournament(weak);
    const TournamentPlayer* own = nullptr;
    const std::vector<TournamentPlayer> board = tournament.getTournamentPlayers();
    own = TournamentPlayerExtensions::getMainPlayer(board);
    ASSERT_NE(own, nullptr);
    ASSERT_GT(own->place, 10);
    tournament.giveRewardToPlayer();
    const std::vector<std::string> rewards = queuedParams(WeekendTournamentRewardAction::kActionId);
    ASSERT_EQ(rewards.size(), 1u);
    // The claim is queued even when there is nothing to give, and its gift is written out like a
    // default one.
    EXPECT_EQ(JSONObject::createFromString(rewards[0]).getObject("gift")->ToString(), BonusGift().toJSON().ToString());
}

TEST_F(WeekendTournamentManagerTest, RebuildingKeepsTheStartAndANewTournamentClosesTheOldOneFirst) {
    startAndMatch();
    const WeekendTournament first = stored();
    advanceHours(5);
    // Forces another search for the same tournament. The record gains a second match, while the
    // start stays where it was, so a rebuild doesn't lengthen the tournament.
    loop.run(tournament.buildNewMatchMaking(true));
    EXPECT_EQ(stored().startTime, first.startTime);
    EXPECT_EQ(TournamentMatchMakingManager::tournamentMatches().size(), 2u);

    int finished = 0;
    tournament.signalOnTournamentFinished().subscribe(&testContext, [&] { ++finished; });
    tournament.forceStartNewTournament();
    // Checked before the loop is stepped, so the old tournament is closed within the call itself
    // and not after the new search.
    EXPECT_EQ(finished, 1);
    loop.stepUntil([&] { return !tournament.isBuildingMatchMake(); });
    EXPECT_NE(stored().id, first.id);
    EXPECT_TRUE(tournament.isTournamentMatched());
}

TEST_F(WeekendTournamentManagerTest, ALogInSelectsTheRunningMatchAndInitClearsTheLastLogInsState) {
    startAndMatch();
    ASSERT_TRUE(tournament.isTournamentActive());
    initManagers();
    // The record still says the tournament is running, but init cleared the opponents, and an
    // active tournament needs both.
    EXPECT_FALSE(tournament.isTournamentActive()) << "nothing loaded yet for this log-in";
    ASSERT_TRUE(matchMaking.currentMatch().has_value());
    // Init alone already selects the match, by the stored tournament's id, so the reload knows
    // which players to ask for.
    EXPECT_EQ(matchMaking.currentMatch()->tournamentId, stored().id.toString());
    loop.run(matchMaking.loadMatchMakings());
    loop.step(2);
    EXPECT_TRUE(tournament.isTournamentActive());
}

TEST_F(WeekendTournamentManagerTest, AStartWhileTheOpponentsAreNotLoadedReloadsThemAndKeepsTheTournament) {
    startAndMatch();
    const WeekendTournament running = stored();
    initManagers();
    // Answers false because the opponents are missing, but the call sets off their reload. The
    // same id and start afterwards show that no second tournament was made.
    EXPECT_FALSE(tournament.startTournamentIfCan());
    loop.step(3);
    EXPECT_EQ(stored().id, running.id);
    EXPECT_EQ(stored().startTime, running.startTime);
    EXPECT_TRUE(tournament.isTournamentActive());
}

class WeekendTournamentSwitchedOffTest : public test::TournamentFixture {
protected:
    // Unlike the other fixtures in these tests, this one leaves init to the test, so the record
    // can be filled first.
    WeekendTournamentSwitchedOffTest() : TournamentFixtureOver(false) {}
};

TEST_F(WeekendTournamentSwitchedOffTest, NothingStartsNothingIsSelectedAndNoCallIsMade) {
    // A matched tournament that started just now and has a player in its match. With the switch on
    // it could be selected and loaded, so the empty results below come from the switch and not
    // from missing data.
    WeekendTournament matched;
    matched.id = crypto::Guid::newGuid();
    matched.isMatchingDone = true;
    matched.startTime = BackendTime::BackendNow();
    storeTournament(matched);
    TournamentMatch match;
    match.tournamentId = matched.id.toString();
    match.playerIds = {"p1"};
    storeMatch(match);
    // Runs after both records are stored, so init has a match it could select.
    initManagers();
    EXPECT_FALSE(matchMaking.currentMatch().has_value());
    loop.run(matchMaking.loadMatchMakings());
    EXPECT_FALSE(tournament.startTournamentIfCan());
    tournament.countCompletedTask();
    loop.step(3);
    EXPECT_TRUE(api.requests.empty());
    EXPECT_EQ(WeekendTournamentManager::getPlayerCompletedTasks(), 0);
    EXPECT_FALSE(tournament.isTournamentActive());
}

}  // namespace
}  // namespace bw
