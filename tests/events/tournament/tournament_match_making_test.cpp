/*
 * Drives the match-making manager against the fake server and checks what a search leaves in three
 * places: the returned flag, the player's record and the manager's own state. A search that
 * succeeds stores a match in the record, makes it the current one, fills the opponents and raises
 * the load signal. A reload starts from the current match and asks for its listed ids again. Tests
 * that skip the search put a match in the record first and then select it by its tournament id,
 * because a reload works on the selected match.
 */
#include <gtest/gtest.h>

#include "core/secure/secured_key_value.h"
#include "social/friends/friends_list.h"
#include "social/friends/friends_manager.h"
#include "tournament_fixture.h"

namespace bw {
namespace {

class TournamentMatchMakingTest : public test::TournamentFixture {
protected:
    // The base fixture installs the managers without initialising them, so each test here starts
    // from a completed init.
    TournamentMatchMakingTest() { initManagers(); }

    // The default id is evaluated on each call, so two plain calls are two different matches. Pass
    // the same id twice to reach the reuse path. The tournament id is fixed to "t-1".
    bool search(std::int32_t needed, bool force = false, crypto::Guid matchId = crypto::Guid::newGuid()) {
        return loop.run(matchMaking.createMatchMaking("t-1", matchId, needed, force));
    }
    // Writes straight to the secured storage under the friends key, so the search has to pick the
    // ids up from there.
    void storeFriends(std::vector<std::string> ids) {
        StorageFriends friends;
        friends.friendIds = std::move(ids);
        SecuredKeyValue::write(FriendsManager::STORAGE_FRIENDS_KEY, friends);
    }
};

TEST_F(TournamentMatchMakingTest, AShortOrFailedAnswerIsAFailedSearchThatStoresNothing) {
    int loads = 0;
    matchMaking.signalOnMatchLoaded().subscribe(&testContext, [&] { ++loads; });
    // 23 players is one short of the 24 needed, and the empty optional makes the fake fail the
    // request. Both must end the same way, with the busy flag lowered again so that a later search
    // can run.
    for (const std::optional<std::vector<PlayerShort>>& answer :
         {std::optional<std::vector<PlayerShort>>(test::players(23)), std::optional<std::vector<PlayerShort>>()}) {
        api.answers = answer;
        EXPECT_FALSE(search(24));
        EXPECT_TRUE(TournamentMatchMakingManager::tournamentMatches().empty());
        EXPECT_TRUE(matchMaking.matchedPlayers().empty());
        EXPECT_FALSE(matchMaking.isCreatingMatchMake());
    }
    EXPECT_EQ(loads, 0);
}

TEST_F(TournamentMatchMakingTest, ALongerAnswerKeepsEveryIdInTheServersOrder) {
    api.answers = test::players(30);
    int loads = 0;
    matchMaking.signalOnMatchLoaded().subscribe(&testContext, [&] { ++loads; });
    const crypto::Guid matchId = crypto::Guid::newGuid();
    EXPECT_TRUE(search(24, false, matchId));

    const std::vector<TournamentMatch> stored = TournamentMatchMakingManager::tournamentMatches();
    ASSERT_EQ(stored.size(), 1u);
    // Asking for 24 and getting 30 keeps all 30: the needed count is a minimum, not a limit to cut
    // the answer to.
    EXPECT_EQ(stored[0].playerIds, idsOf(test::players(30)));
    EXPECT_EQ(stored[0].matchId, matchId);
    EXPECT_EQ(stored[0].tournamentId, "t-1");
    EXPECT_EQ(matchMaking.getCurrentPlayersIds(), stored[0].playerIds);
    EXPECT_EQ(matchMaking.matchedPlayers().size(), 30u);
    EXPECT_EQ(loads, 1);
    // One queued action means the match was saved once, not once for each step of the search.
    EXPECT_EQ(queuedParams(UpdateTournamentMatchAction::kActionId).size(), 1u);
}

TEST_F(TournamentMatchMakingTest, TheStoredFriendsAreNeverOffered) {
    api.answers = test::players(24);
    ASSERT_TRUE(search(24));
    storeFriends({"f1", "f2"});
    // This search gets a fresh match id, so it calls the server again rather than reusing the
    // first match. The request before the friends were stored serves as the comparison with an
    // empty ignore list.
    ASSERT_TRUE(search(24));
    ASSERT_EQ(api.requests.size(), 2u);
    EXPECT_EQ(api.requests[0].toJSON().ToString(),
              R"({"playerIds":[],"ignoreIds":[],"neededPlayers":24,"matchWithNew":true})");
    EXPECT_EQ(api.requests[1].ignoreIds, (std::vector<std::string>{"f1", "f2"}));
}

TEST_F(TournamentMatchMakingTest, AReloadAsksForTheMatchsPlayersOnly) {
    api.answers = test::players(24);
    ASSERT_TRUE(search(24));
    // Drops the search's own request, so that index 0 below is the reload.
    api.requests.clear();
    loop.run(matchMaking.loadMatchMakings());
    ASSERT_EQ(api.requests.size(), 1u);
    EXPECT_FALSE(api.requests[0].matchWithNew);
    EXPECT_EQ(api.requests[0].neededPlayers, 0);
    EXPECT_TRUE(api.requests[0].ignoreIds.empty());
    EXPECT_EQ(api.requests[0].playerIds, idsOf(test::players(24)));
}

TEST_F(TournamentMatchMakingTest, NoMatchOrAMatchWithoutPlayersMakesNoCall) {
    loop.run(matchMaking.loadMatchMakings());
    TournamentMatch empty;
    empty.tournamentId = "t-2";
    storeMatch(empty);
    matchMaking.requestMatchMaking("t-2");
    // Proves the match was really selected, so the missing call below comes from its empty player
    // list and not from a missing match.
    ASSERT_TRUE(matchMaking.currentMatch().has_value());
    loop.run(matchMaking.loadMatchMakings());
    EXPECT_TRUE(api.requests.empty());
}

TEST_F(TournamentMatchMakingTest, AFailedReloadKeepsTheOpponentsEmptyAndRaisesNothing) {
    TournamentMatch match;
    match.tournamentId = "t-1";
    match.playerIds = {"p1"};
    storeMatch(match);
    matchMaking.requestMatchMaking("t-1");
    int loads = 0;
    matchMaking.signalOnMatchLoaded().subscribe(&testContext, [&] { ++loads; });
    // The fixture's answers were never set, so the fake fails this request.
    loop.run(matchMaking.loadMatchMakings());
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(matchMaking.matchedPlayers().empty());
}

TEST_F(TournamentMatchMakingTest, ASelectionIsByExactTournamentId) {
    TournamentMatch match;
    match.tournamentId = "T-1";
    storeMatch(match);
    // The two ids differ in case only, and that is enough for no match to be selected.
    matchMaking.requestMatchMaking("t-1");
    EXPECT_FALSE(matchMaking.currentMatch().has_value());
    matchMaking.requestMatchMaking("T-1");
    ASSERT_TRUE(matchMaking.currentMatch().has_value());
    EXPECT_EQ(matchMaking.currentMatch()->matchId, match.matchId);
}

TEST_F(TournamentMatchMakingTest, AStoredMatchIsReusedUnlessForcedAndTheStoredOneIsNotEdited) {
    api.answers = test::players(24);
    const crypto::Guid matchId = crypto::Guid::newGuid();
    ASSERT_TRUE(search(24, false, matchId));
    const TournamentMatch before = TournamentMatchMakingManager::tournamentMatches().at(0);

    // The match id is known and nothing is forced, so the stored match is taken over by tournament
    // "t-9" instead of a second one being added.
    EXPECT_TRUE(loop.run(matchMaking.createMatchMaking("t-9", matchId, 24, false)));
    EXPECT_EQ(api.requests.back().matchWithNew, false) << "a reuse only reloads its players";
    EXPECT_EQ(before.tournamentId, "t-1") << "the copy read before is untouched";
    EXPECT_EQ(TournamentMatchMakingManager::tournamentMatches().at(0).tournamentId, "t-9");

    EXPECT_TRUE(search(24, true, matchId));
    EXPECT_TRUE(api.requests.back().matchWithNew) << "a forced build searches again";
}

TEST_F(TournamentMatchMakingTest, ASearchWhileOneRunsAnswersFalse) {
    api.answers = test::players(24);
    api.delayFrames = 2;
    // The two delay frames keep this first search open while the second is tried. The second must
    // give up without disturbing the first, which still finishes with true.
    auto first = matchMaking.createMatchMaking("t-1", crypto::Guid::newGuid(), 24, false);
    EXPECT_TRUE(matchMaking.isCreatingMatchMake());
    EXPECT_FALSE(loop.run(matchMaking.createMatchMaking("t-1", crypto::Guid::newGuid(), 24, false)));
    EXPECT_TRUE(loop.run(first));
}

TEST_F(TournamentMatchMakingTest, InitForgetsTheMatchAndTheOpponents) {
    api.answers = test::players(24);
    ASSERT_TRUE(search(24));
    matchMaking.init();
    EXPECT_FALSE(matchMaking.currentMatch().has_value());
    EXPECT_TRUE(matchMaking.matchedPlayers().empty());
    EXPECT_FALSE(matchMaking.isCreatingMatchMake());
    EXPECT_EQ(TournamentMatchMakingManager::tournamentMatches().size(), 1u) << "the record keeps every match";
}

TEST_F(TournamentMatchMakingTest, ARepeatedIdIsKeptOnce) {
    std::vector<PlayerShort> list = test::players(2);
    // Three entries with two distinct ids. The level 9 tells the repeat from the first "p1", which
    // has level 1.
    list.push_back(test::shortPlayer("p1", 9));
    matchMaking.fillMatchedPlayers(list);
    EXPECT_EQ(matchMaking.matchedPlayers().size(), 2u);
    EXPECT_EQ(matchMaking.getMatchedPlayer("p1")->experienceInfo->json().getInt("level"), 1) << "the first counts";
    EXPECT_EQ(matchMaking.getMatchedPlayer("nobody"), nullptr);
}

}  // namespace
}  // namespace bw
