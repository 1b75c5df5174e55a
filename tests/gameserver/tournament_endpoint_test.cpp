/*
 * Tests the server's choice of tournament opponents and the conditions under which it pays a
 * tournament reward. Raw log-ins create the players, and their ids are looked up in the database
 * from their tokens. The reward tests ask the server for a match, save a tournament, move the
 * clock forward and claim, then read the stored crystals. A refused claim still gets a successful
 * answer, so the record and the log show what happened.
 */
#include "core/json/json_array.h"
#include "events/tournament/tournament_actions.h"
#include "events/tournament/tournament_requests.h"
#include "events/tournament/weekend_tournament_rewards.h"
#include "game/economy/energy/energy_actions.h"
#include "game/economy/energy/energy_manager.h"
#include "gameserver/player_database.h"
#include "record/player/player.h"
#include "record/player/player_short.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace bw {
namespace {

std::int64_t systemNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Opens the database file on its own connection and judges the token by the system clock, not the
// fixture's. Tokens issued after a test has moved its clock forward expire later still, so they
// are found too.
std::string playerOf(const test::ServerHarness& server, const std::string& token) {
    gameserver::PlayerDatabase database(server.databaseFile);
    return database.read(
        [&](auto& transaction) { return transaction.playerForToken(token, systemNow()).value_or(""); });
}

// A refused request gives an empty list, and a player without an id gives an empty string, so the
// length still matches the answer.
std::vector<std::string> answeredIds(const test::RawClient::Reply& reply) {
    std::vector<std::string> ids;
    if (!reply.success()) return ids;
    for (const PlayerShort& player :
         JSONArray::read<PlayerShort>(reply.envelope->getObject("data")->getArray("opponentsList")))
        ids.push_back(player.fullId.value_or(""));
    return ids;
}

// Makes a new id at each call, so two parcels from the same action are different parcels to the
// server. Repeated claims are thus refused by the reward rules and not as parcels seen before.
JSONObject parcelOf(const PendingAction& action) {
    JSONObject parcel;
    parcel.set("id", crypto::Guid::newGuid().toString());
    parcel.set("actionType", action.actionId());
    parcel.set("apiVersion", action.apiVersion());
    parcel.set("time", 1);
    parcel.set("data", action.getActionParams());
    return parcel;
}

class TournamentEndpointTest : public ::testing::Test {
protected:
    std::string request(const ApiGetTournamentMatchesRequest& asked) {
        JSONObject body;
        body.set("data", asked.toJSON());
        return body.ToString();
    }
    test::RawClient::Reply players(const std::string& token, const ApiGetTournamentMatchesRequest& asked) {
        return raw.post(kTournamentPlayersPath, request(asked), "Bearer " + token);
    }
    // The player's record as the server keeps it.
    Player stored(const std::string& token) {
        // Reads the server's stored record through the client's own reader. The token has to
        // belong to a player who has one.
        return *PlayerReader::readPlayerFromResponse(*server.storedPlayer(playerOf(server, token)), 0);
    }

    // The server's clock, which a test may move.
    std::int64_t now = systemNow();
    test::LogCapture log;
    test::ServerHarness server{
        std::nullopt, 0, [this](gameserver::GameServerOptions& options) { options.clock = [this] { return now; }; }};
    test::RawClient raw{server};
};

TEST_F(TournamentEndpointTest, ANewMatchOffersTheNeededOthersNeverTheCallerOrTheIgnored) {
    const std::string me = raw.logIn("me");
    std::vector<std::string> others;
    // The index follows the order of log-in, so others[29] is the newest player.
    for (int i = 0; i < 30; ++i) others.push_back(playerOf(server, raw.logIn("other-" + std::to_string(i))));
    ApiGetTournamentMatchesRequest asked;
    // Leaves 30 - 2 = 28 candidates for 24 places, so the server also has to cut the list to the
    // number asked for.
    asked.ignoreIds = {others[29], others[10]};
    asked.neededPlayers = 24;
    asked.matchWithNew = true;

    const std::vector<std::string> ids = answeredIds(players(me, asked));
    ASSERT_EQ(ids.size(), 24u);
    const std::set<std::string> offered(ids.begin(), ids.end());
    // Since a set drops repeats, 24 entries here mean that no player was offered twice.
    EXPECT_EQ(offered.size(), 24u);
    EXPECT_FALSE(offered.contains(playerOf(server, me)));
    EXPECT_FALSE(offered.contains(others[29]));
    EXPECT_FALSE(offered.contains(others[10]));
    // others[29] is ignored, so the newest player left is others[28].
    EXPECT_EQ(ids.front(), others[28]) << "the newest first";
}

TEST_F(TournamentEndpointTest, AReloadAnswersTheListedPlayersThatExist) {
    const std::string me = raw.logIn("me");
    const std::string first = playerOf(server, raw.logIn("a"));
    const std::string second = playerOf(server, raw.logIn("b"));
    ApiGetTournamentMatchesRequest asked;
    // The ids are out of log-in order and include an unknown one. The answer keeps the order asked
    // for and leaves the unknown id out.
    asked.playerIds = {second, "nobody", first};
    EXPECT_EQ(answeredIds(players(me, asked)), (std::vector<std::string>{second, first}));
}

TEST_F(TournamentEndpointTest, ACallerWithoutAValidTokenIsRefused) {
    raw.logIn("me");
    // Covers a token the server did not issue, then a request without any token; both get the same
    // message.
    EXPECT_EQ(raw.post(kTournamentPlayersPath, "{}", "Bearer forged").errorMessage(), "unauthorized");
    EXPECT_EQ(raw.post(kTournamentPlayersPath, "{}").errorMessage(), "unauthorized");
}

// The tournament's reward on a server whose clock the test moves; a player logged in again whenever the clock
// has moved past its token's lifetime.
class TournamentRewardTest : public TournamentEndpointTest {
protected:
    // The server and raw client belong to the base class, so they exist by the time this logs in.
    TournamentRewardTest() { me = raw.logIn("me"); }

    void passHours(std::int64_t hours) {
        // An hour is 3,600,000 milliseconds, so 71 hours add 255,600,000.
        now += hours * 3'600'000;
        // Logging in under the same name leads to the same player, so the record and its match
        // carry over to the new token.
        me = raw.logIn("me");
    }
    test::RawClient::Reply update(const std::vector<JSONObject>& parcels) { return raw.update(me, parcels); }
    // A new match on the server, saved as the client saves it.
    void match() {
        // Two steps are needed: the request makes the server note a match, and the update stores
        // the tournament. forgeTournament does only the second. A failed assertion in this helper
        // leaves the helper but not the test that called it.
        ApiGetTournamentMatchesRequest asked;
        asked.neededPlayers = 24;
        asked.matchWithNew = true;
        ASSERT_TRUE(players(me, asked).success());
        WeekendTournament tournament;
        tournament.id = crypto::Guid::newGuid();
        tournament.isMatchingDone = true;
        tournament.startTime = BackendTime::createFromBackendTime(now);
        ASSERT_TRUE(update({parcelOf(UpdateWeekendTournamentAction(tournament))}).success());
    }
    // A tournament the client made up: matched, unfinished, started long ago, never asked of the server.
    void forgeTournament() {
        // The start lies 100 hours back, beyond the 72 a match has to run, so a refusal cannot be
        // due to its age.
        WeekendTournament tournament;
        tournament.id = crypto::Guid::newGuid();
        tournament.isMatchingDone = true;
        tournament.startTime = BackendTime::createFromBackendTime(now - 100 * 3'600'000);
        ASSERT_TRUE(update({parcelOf(UpdateWeekendTournamentAction(tournament))}).success());
    }
    void finish() {
        // Starts from the stored tournament and changes only the flag, so its id and start time
        // stay those of the match.
        WeekendTournament tournament = readWeekendTournament(stored(me));
        tournament.isFinished = true;
        ASSERT_TRUE(update({parcelOf(UpdateWeekendTournamentAction(tournament))}).success());
    }
    // The crystals the server's record gained since the start.
    std::int32_t crystalsGained() { return stored(me).coreData->crystals - crystalsBefore; }
    // Each call gives a parcel with a new id around the same gift, that of first place.
    JSONObject reward() const { return parcelOf(WeekendTournamentRewardAction(first)); }

    const BonusGift first = *WeekendTournamentRewards::getGiftByPlace(1);
    std::string me;
    // A test has to set this from the stored record before it uses crystalsGained, since a new
    // player need not start with none.
    std::int32_t crystalsBefore = 0;
};

TEST_F(TournamentRewardTest, AMatchTheServerMadePaysOnceAfterItsLengthOnlyFromTheTable) {
    crystalsBefore = stored(me).coreData->crystals;
    forgeTournament();
    // The update succeeds although the claim in it is refused, so the crystals and the log line
    // are what is checked.
    EXPECT_TRUE(update({reward()}).success());
    EXPECT_EQ(crystalsGained(), 0) << "a tournament the server never matched";
    EXPECT_TRUE(log.contains("a weekend tournament reward without an unpaid match the server made"));

    match();
    // One hour short of the 72, so together with the single hour passed below the boundary is
    // tested from both sides.
    passHours(71);
    EXPECT_TRUE(update({reward()}).success());
    EXPECT_EQ(crystalsGained(), 0) << "before its match has run its length";

    passHours(1);
    // Differs from a real gift in its crystals only. The refused claim leaves the match unpaid, as
    // the next claim still gets its 100 crystals.
    BonusGift forged = first;
    forged.crystals = 5000;
    EXPECT_TRUE(update({parcelOf(WeekendTournamentRewardAction(forged))}).success());
    EXPECT_EQ(crystalsGained(), 0);
    EXPECT_TRUE(log.contains("a weekend tournament reward that no place gives"));

    // Both claims are otherwise valid and have different ids, so the first has to mark the match
    // as paid before the second is judged.
    EXPECT_TRUE(update({reward(), reward()}).success());
    EXPECT_EQ(crystalsGained(), 100) << "the second reward of one batch is refused";
    EXPECT_TRUE(update({reward()}).success());
    EXPECT_EQ(crystalsGained(), 100) << "and so is one of a later batch";

    // The earlier match is already paid and the new tournament was not requested from the server,
    // so there is nothing to claim.
    forgeTournament();
    EXPECT_TRUE(update({reward()}).success());
    EXPECT_EQ(crystalsGained(), 100) << "a brand-new tournament the server did not match";

    // This match is the server's own, unpaid and 72 hours old, which leaves the finished flag as
    // the reason for the refusal.
    match();
    finish();
    passHours(72);
    EXPECT_TRUE(update({reward()}).success());
    EXPECT_EQ(crystalsGained(), 100) << "a finished tournament gives nothing";
}

TEST_F(TournamentRewardTest, AClaimDeliveredAfterTheNextMatchIsPaidOnce) {
    crystalsBefore = stored(me).coreData->crystals;
    match();
    passHours(73);
    // The next tournament's search reaches the server before the queued claim of the one that ended.
    ApiGetTournamentMatchesRequest asked;
    // Only the search is sent and no new tournament is saved, so the record still holds the ended
    // one. The server must not lose the unpaid match when it notes the next.
    asked.neededPlayers = 24;
    asked.matchWithNew = true;
    ASSERT_TRUE(players(me, asked).success());
    EXPECT_TRUE(update({reward()}).success());
    EXPECT_EQ(crystalsGained(), 100);
    // The ended match has been paid and the new one is 0 hours old, so neither can pay this second
    // claim.
    EXPECT_TRUE(update({reward()}).success());
    EXPECT_EQ(crystalsGained(), 100) << "the ended match paid, the new one still runs";
}

TEST_F(TournamentRewardTest, TheClaimsEnergyReachesTheServerThroughTheSaveThatFollowsIt) {
    match();
    passHours(72);
    // As the client queues a claim: the reward (its energy bought), the bought energy taken and the saved energy.
    PlayerEnergyInfo info;
    // The energy saved lies above the usual maximum by the amount of the gift, and the server has
    // to accept it.
    info.energy = EnergyManager::MAX_ENERGY + first.energy;
    // The order matters: the reward adds the bought energy, the second parcel takes that amount
    // away, and the save then states the total.
    ASSERT_TRUE(update({reward(), parcelOf(EnergyUseBoughtEnergyAction(first.energy, 0)),
                        parcelOf(EnergyStatusSaveAction(info))})
                    .success());
    const PlayerEnergyInfo onServer = readEnergyInfo(*stored(me).mergeData);
    EXPECT_EQ(onServer.energy, EnergyManager::MAX_ENERGY + first.energy);
    // Bought energy rises by first.energy and falls by the same amount, so none is left to be
    // spent again.
    EXPECT_EQ(onServer.boughtEnergy, 0);
    EXPECT_FALSE(log.contains("refused"));
}

TEST_F(TournamentEndpointTest, TheMatchAndTheTournamentAreStoredAsTheClientSavesThem) {
    const std::string me = raw.logIn("me");
    TournamentMatch match;
    match.tournamentId = "t";
    match.playerIds = {"a", "b"};
    WeekendTournament tournament;
    tournament.id = crypto::Guid::newGuid();
    tournament.playerCompletedTasks = 3;
    // Both actions go in one batch, and each has to reach its own part of the record without
    // disturbing the other.
    ASSERT_TRUE(raw.update(me, {parcelOf(UpdateTournamentMatchAction(match)),
                                parcelOf(UpdateWeekendTournamentAction(tournament))})
                    .success());
    const Player record = stored(me);
    ASSERT_EQ(readTournamentMatches(record).size(), 1u);
    EXPECT_EQ(readTournamentMatches(record)[0].playerIds, match.playerIds);
    // Comparing the whole text covers the fields left at their defaults as well as the id and the
    // 3 completed tasks.
    EXPECT_EQ(readWeekendTournament(record).toJSON().ToString(), tournament.toJSON().ToString());
}

}  // namespace
}  // namespace bw
