#include "core/json/json_array.h"
#include "events/tournament/tournament_actions.h"
#include "events/tournament/tournament_requests.h"
#include "events/tournament/weekend_tournament_rewards.h"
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

std::string playerOf(const test::ServerHarness& server, const std::string& token) {
    gameserver::PlayerDatabase database(server.databaseFile);
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return database.read([&](auto& transaction) { return transaction.playerForToken(token, now).value_or(""); });
}

std::vector<std::string> answeredIds(const test::RawClient::Reply& reply) {
    std::vector<std::string> ids;
    if (!reply.success()) return ids;
    for (const PlayerShort& player :
         JSONArray::read<PlayerShort>(reply.envelope->getObject("data")->getArray("opponentsList")))
        ids.push_back(player.fullId.value_or(""));
    return ids;
}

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
        return *PlayerReader::readPlayerFromResponse(*server.storedPlayer(playerOf(server, token)), 0);
    }

    test::LogCapture log;
    test::ServerHarness server;
    test::RawClient raw{server};
};

TEST_F(TournamentEndpointTest, ANewMatchOffersTheNeededOthersNeverTheCallerOrTheIgnored) {
    const std::string me = raw.logIn("me");
    std::vector<std::string> others;
    for (int i = 0; i < 30; ++i) others.push_back(playerOf(server, raw.logIn("other-" + std::to_string(i))));
    ApiGetTournamentMatchesRequest asked;
    asked.ignoreIds = {others[29], others[10]};
    asked.neededPlayers = 24;
    asked.matchWithNew = true;

    const std::vector<std::string> ids = answeredIds(players(me, asked));
    ASSERT_EQ(ids.size(), 24u);
    const std::set<std::string> offered(ids.begin(), ids.end());
    EXPECT_EQ(offered.size(), 24u);
    EXPECT_FALSE(offered.contains(playerOf(server, me)));
    EXPECT_FALSE(offered.contains(others[29]));
    EXPECT_FALSE(offered.contains(others[10]));
    EXPECT_EQ(ids.front(), others[28]) << "the newest first";
}

TEST_F(TournamentEndpointTest, AReloadAnswersTheListedPlayersThatExist) {
    const std::string me = raw.logIn("me");
    const std::string first = playerOf(server, raw.logIn("a"));
    const std::string second = playerOf(server, raw.logIn("b"));
    ApiGetTournamentMatchesRequest asked;
    asked.playerIds = {second, "nobody", first};
    EXPECT_EQ(answeredIds(players(me, asked)), (std::vector<std::string>{second, first}));
}

TEST_F(TournamentEndpointTest, ACallerWithoutAValidTokenIsRefused) {
    raw.logIn("me");
    EXPECT_EQ(raw.post(kTournamentPlayersPath, "{}", "Bearer forged").errorMessage(), "unauthorized");
    EXPECT_EQ(raw.post(kTournamentPlayersPath, "{}").errorMessage(), "unauthorized");
}

TEST_F(TournamentEndpointTest, TheRewardIsAppliedOnceForAMatchedUnfinishedTournamentAndOnlyFromTheTable) {
    const std::string me = raw.logIn("me");
    const std::int32_t crystalsBefore = stored(me).coreData->crystals;
    const BonusGift first = *WeekendTournamentRewards::getGiftByPlace(1);

    EXPECT_TRUE(raw.update(me, {parcelOf(WeekendTournamentRewardAction(first))}).success());
    EXPECT_EQ(stored(me).coreData->crystals, crystalsBefore) << "no tournament is matched";

    WeekendTournament tournament;
    tournament.id = crypto::Guid::newGuid();
    tournament.isMatchingDone = true;
    tournament.startTime = BackendTime::createFromBackendTime(1'000'000);
    ASSERT_TRUE(raw.update(me, {parcelOf(UpdateWeekendTournamentAction(tournament))}).success());

    BonusGift forged = first;
    forged.crystals = 5000;
    EXPECT_TRUE(raw.update(me, {parcelOf(WeekendTournamentRewardAction(forged))}).success());
    EXPECT_EQ(stored(me).coreData->crystals, crystalsBefore);
    EXPECT_TRUE(log.contains("a weekend tournament reward that no place gives"));

    EXPECT_TRUE(
        raw.update(me, {parcelOf(WeekendTournamentRewardAction(first)), parcelOf(WeekendTournamentRewardAction(first))})
            .success());
    EXPECT_EQ(stored(me).coreData->crystals, crystalsBefore + 100) << "the second reward of one batch is refused";
    EXPECT_TRUE(raw.update(me, {parcelOf(WeekendTournamentRewardAction(first))}).success());
    EXPECT_EQ(stored(me).coreData->crystals, crystalsBefore + 100) << "and so is one of a later batch";

    WeekendTournament next = tournament;
    next.id = crypto::Guid::newGuid();
    next.isFinished = true;
    ASSERT_TRUE(raw.update(me, {parcelOf(UpdateWeekendTournamentAction(next))}).success());
    EXPECT_TRUE(raw.update(me, {parcelOf(WeekendTournamentRewardAction(first))}).success());
    EXPECT_EQ(stored(me).coreData->crystals, crystalsBefore + 100) << "a finished tournament gives nothing";
}

TEST_F(TournamentEndpointTest, TheMatchAndTheTournamentAreStoredAsTheClientSavesThem) {
    const std::string me = raw.logIn("me");
    TournamentMatch match;
    match.tournamentId = "t";
    match.playerIds = {"a", "b"};
    WeekendTournament tournament;
    tournament.id = crypto::Guid::newGuid();
    tournament.playerCompletedTasks = 3;
    ASSERT_TRUE(raw.update(me, {parcelOf(UpdateTournamentMatchAction(match)),
                                parcelOf(UpdateWeekendTournamentAction(tournament))})
                    .success());
    const Player record = stored(me);
    ASSERT_EQ(readTournamentMatches(record).size(), 1u);
    EXPECT_EQ(readTournamentMatches(record)[0].playerIds, match.playerIds);
    EXPECT_EQ(readWeekendTournament(record).toJSON().ToString(), tournament.toJSON().ToString());
}

}  // namespace
}  // namespace bw
