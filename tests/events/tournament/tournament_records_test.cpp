/*
 * Pins down the stored and sent shapes of the tournament: its JSON keys and their order, what
 * missing or unreadable values become, and how saving changes the player's record. The queued
 * actions are tested both as parcels rebuilt by the registry and as updates applied to a record.
 * The reward table is checked place by place, along with the test that tells a genuine reward from
 * an altered one. Most comparisons are made on JSON text, so a renamed or moved key fails even
 * when the values still read back.
 */
#include <gtest/gtest.h>

#include "core/json/json_array.h"
#include "events/tournament/tournament_actions.h"
#include "events/tournament/tournament_match.h"
#include "events/tournament/tournament_requests.h"
#include "events/tournament/weekend_tournament.h"
#include "events/tournament/weekend_tournament_rewards.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "record/actions/pending_action_registry.h"
#include "record/pending/pending_action_parcel.h"
#include "record/player/player.h"

namespace bw {
namespace {

TEST(TournamentRecordsTest, AMatchWritesItsThreeKeysAndReadsMissingOnesAsDefaults) {
    TournamentMatch match;
    match.tournamentId = "t-1";
    match.playerIds = {"a", "b"};
    const JSONObject json = match.toJSON();
    // A new match gets its own generated id, so the expected text has to be assembled around it.
    EXPECT_EQ(json.ToString(),
              R"({"tournamentId":"t-1","matchId":")" + match.matchId.toString() + R"(","playerIds":["a","b"]})");
    const auto back = JSONObject::read<TournamentMatch>(json);
    EXPECT_EQ(back.matchId, match.matchId);
    EXPECT_EQ(back.playerIds, match.playerIds);

    // An id that cannot be parsed reads as the empty id instead of failing the whole match. The
    // absent tournament id stays without a value, which differs from an empty string.
    const auto empty = JSONObject::read<TournamentMatch>(JSONObject::createFromString(R"({"matchId":"not a guid"})"));
    EXPECT_FALSE(empty.tournamentId.has_value());
    EXPECT_TRUE(empty.matchId.isEmpty());
    EXPECT_TRUE(empty.playerIds.empty());
}

TEST(TournamentRecordsTest, TheTournamentWritesItsKeysInOrderAndReadsMissingOnesAsDefaults) {
    WeekendTournament tournament;
    tournament.id = crypto::Guid::newGuid();
    tournament.isMatchingDone = true;
    tournament.startTime = BackendTime::createFromBackendTime(1000);
    tournament.lastLeaderboardUpdate = BackendTime::createFromBackendTime(2000);
    // The easings are stored as their numbers, 2 and 4 here, so renumbering the enum would change
    // the meaning of records already saved.
    tournament.playerEasings = {TournamentPlayerEase::EaseIn, TournamentPlayerEase::EaseInOut};
    tournament.playerCompletedTasks = 7;
    EXPECT_EQ(tournament.toJSON().ToString(),
              R"({"id":")" + tournament.id.toString() +
                  R"(","isMatchingDone":true,"startTime":1000,"lastLeaderboardUpdate":2000,"isFinished":false,)"
                  R"("playerEasings":[2,4],"playerCompletedTasks":7})");
    const auto back = JSONObject::read<WeekendTournament>(tournament.toJSON());
    // Comparing the text again covers all seven keys at once, including those not checked one by
    // one.
    EXPECT_EQ(back.toJSON().ToString(), tournament.toJSON().ToString());

    const auto empty = JSONObject::read<WeekendTournament>(JSONObject::createFromString(R"({"id":"x"})"));
    EXPECT_TRUE(empty.id.isEmpty());
    EXPECT_FALSE(empty.isMatchingDone);
    EXPECT_FALSE(empty.startTime.isTimeSet());
    EXPECT_TRUE(empty.playerEasings.empty());
    EXPECT_EQ(empty.playerCompletedTasks, 0) << "a tournament stored before the count reads 0";
}

TEST(TournamentRecordsTest, AnUnreadableStoredPartReadsAsDefaultsAndKeepsTheOtherKeys) {
    Player player;
    // A string sits where an object is expected, so the reader has to fall back to defaults.
    player.ongoingEvents->json().set("weekendTournament", "text");
    // A neighbouring event under the same parent. Saving a match must write only its own key, or
    // it would wipe this one.
    player.ongoingEvents->json().set("mergeEvents", JSONObject::createFromString(R"({"currentEvents":[]})"));
    EXPECT_TRUE(readWeekendTournament(player).id.isEmpty());
    TournamentMatch match;
    storeTournamentMatch(player, match);
    EXPECT_TRUE(player.ongoingEvents->json().getObject("mergeEvents").has_value());
    EXPECT_EQ(readTournamentMatches(player).size(), 1u);
}

TEST(TournamentRecordsTest, SavingAStoredMatchIdReplacesItInPlaceAndANewOneAppends) {
    Player player;
    // Neither match is given an id here. Each gets a different one when it is created, which is
    // why the two saves below make two entries.
    TournamentMatch first;
    first.tournamentId = "t-1";
    TournamentMatch second;
    second.tournamentId = "t-2";
    storeTournamentMatch(player, first);
    storeTournamentMatch(player, second);
    first.playerIds = {"x"};
    // Same match id with new players: the entry keeps index 0, and the second match is neither
    // moved nor overwritten.
    storeTournamentMatch(player, first);

    const std::vector<TournamentMatch> stored = readTournamentMatches(player);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].matchId, first.matchId);
    EXPECT_EQ(stored[0].playerIds, std::vector<std::string>{"x"});
    EXPECT_EQ(stored[1].matchId, second.matchId);
}

TEST(TournamentRecordsTest, TheRequestWritesAllFourKeysInOrder) {
    ApiGetTournamentMatchesRequest request;
    request.ignoreIds = {"f"};
    request.neededPlayers = 24;
    request.matchWithNew = true;
    EXPECT_EQ(request.toJSON().ToString(),
              R"({"playerIds":[],"ignoreIds":["f"],"neededPlayers":24,"matchWithNew":true})");
    // An empty answer object reads as no opponents rather than as an error.
    const auto answer = JSONObject::read<ApiGetTournamentMatchesResponse>(JSONObject());
    EXPECT_TRUE(answer.opponentsList.empty());
}

TEST(TournamentRecordsTest, TheActionsGoThroughTheRegistryAndReplayOntoTheRecord) {
    PendingActionRegistry registry;
    registerTournamentActions(registry);
    TournamentMatch match;
    match.playerIds = {"a"};
    WeekendTournament tournament;
    tournament.id = crypto::Guid::newGuid();
    // Place 1 has a gift in the table, so the optional can be dereferenced directly.
    BonusGift gift = *WeekendTournamentRewards::getGiftByPlace(1);
    const std::vector<std::shared_ptr<PendingAction>> actions{
        std::make_shared<UpdateTournamentMatchAction>(match),
        std::make_shared<UpdateWeekendTournamentAction>(tournament),
        std::make_shared<WeekendTournamentRewardAction>(gift)};
    for (const auto& action : actions) {
        // Packs each action into a parcel and lets the registry build a new one from it. An action
        // type that was not registered, or a parameter lost on the way, would show in the checks
        // below.
        const PendingActionPtr back = registry.create(PendingActionParcel::create(action));
        ASSERT_TRUE(back) << action->actionId();
        EXPECT_EQ(back->actionId(), action->actionId());
        EXPECT_EQ(back->apiVersion(), "1.0");
        EXPECT_EQ(back->getActionParams().ToString(), action->getActionParams().ToString());
    }
    EXPECT_EQ(actions[2]->getActionParams().getInt("giftVersion"), 1);

    Player player;
    // Applies the actions directly to a fresh record, as a replay would. The reward action is left
    // out, so its effect on the record is not covered here.
    actions[0]->updatePlayer(player);
    actions[1]->updatePlayer(player);
    EXPECT_EQ(readTournamentMatches(player).at(0).playerIds, match.playerIds);
    EXPECT_EQ(readWeekendTournament(player).id, tournament.id);
}

TEST(TournamentRecordsTest, TheRewardsFollowThePlaceTable) {
    struct Row {
        std::int32_t place;
        bool hasGift;
        std::int32_t energy;
        std::int32_t crystals;
        std::int32_t boosters;
        std::string_view chest;
    };
    // Places below 1 have no gift at all, while places from 11 on have a gift whose amounts are
    // all 0. Callers therefore can't treat a present gift as a valuable one. Places 4 and 10 are
    // the two ends of the last paying band.
    const Row rows[] = {
        {-1, false, 0, 0, 0, ""},
        {0, false, 0, 0, 0, ""},
        {1, true, 300, 100, 5, "chest-level-4"},
        {2, true, 200, 50, 3, "chest-level-3"},
        {3, true, 100, 25, 2, "chest-level-2"},
        {4, true, 50, 0, 1, "chest-level-1"},
        {10, true, 50, 0, 1, "chest-level-1"},
        {11, true, 0, 0, 0, "default-reward"},
        {25, true, 0, 0, 0, "default-reward"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.place);
        const std::optional<BonusGift> gift = WeekendTournamentRewards::getGiftByPlace(row.place);
        // An assertion rather than an expectation, because the lines after it read the gift when
        // the table says there is one.
        ASSERT_EQ(gift.has_value(), row.hasGift);
        EXPECT_EQ(WeekendTournamentRewards::getChestIconByPlace(row.place).value_or(""), row.chest);
        // The chest icon is checked before this skip, so the places without a gift are also shown
        // to have no icon.
        if (!gift) continue;
        EXPECT_EQ(gift->energy, row.energy);
        EXPECT_EQ(gift->crystals, row.crystals);
        EXPECT_EQ(BoostersBalanceReader::getBoosterQuantity(*gift, Booster::Breakdown), row.boosters);
        EXPECT_EQ(BoostersBalanceReader::getBoosterQuantity(*gift, Booster::Supercharger), row.boosters);
        EXPECT_TRUE(WeekendTournamentRewards::isRewardOfSomePlace(*gift));
    }
    BonusGift forged = *WeekendTournamentRewards::getGiftByPlace(1);
    // Place 1 gives 100 crystals. Changing that one amount to 1000 is enough for the gift to match
    // no place in the table.
    forged.crystals = 1000;
    EXPECT_FALSE(WeekendTournamentRewards::isRewardOfSomePlace(forged));
}

}  // namespace
}  // namespace bw
