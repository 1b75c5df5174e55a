/*
 * Checks the pure arithmetic behind the leaderboard, without a fixture, record or server. A
 * position gives a target score, an easing turns the target and the elapsed share into the current
 * score, and the ranking sorts those scores together with the player's own row. Positions count
 * from 1 throughout. The expected scores are exact integers, so a change in rounding shows up
 * here.
 */
#include <gtest/gtest.h>

#include <map>

#include "events/tournament/managers/tournament_player.h"
#include "events/tournament/managers/tournament_scores.h"
#include "events/tournament/managers/weekend_tournament_manager.h"
#include "tournament_fixture.h"

namespace bw {
namespace {

using Ease = TournamentPlayerEase;

TEST(TournamentScoresTest, TargetsFallWithThePositionAndRiseWithThePayerGroup) {
    struct Row {
        std::int32_t k;
        float random;
        float multiplier;
        std::int32_t target;
    };
    // With both factors at 1.0, position 24 lands exactly on the base of 45 passed in below, and
    // position 1 on 96. Raising the multiplier to 1.3 lifts the first target to 125. The random
    // factor works the other way: lowering it to 0.9 raises the first target from 96 to 107.
    const Row rows[] = {
        {1, 1.0f, 1.0f, 96},  {2, 1.0f, 1.0f, 91},  {3, 1.0f, 1.0f, 87},  {24, 1.0f, 1.0f, 45}, {1, 1.0f, 1.3f, 125},
        {2, 1.0f, 1.3f, 119}, {3, 1.0f, 1.3f, 113}, {24, 1.0f, 1.3f, 58}, {1, 0.9f, 1.0f, 107},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "k " << row.k << " r " << row.random << " m " << row.multiplier);
        EXPECT_EQ(TournamentScores::target(row.k, row.random, 45.0f, row.multiplier), row.target);
    }
}

TEST(TournamentScoresTest, ScoresFollowTheEaseOverTheElapsedShare) {
    struct Row {
        Ease ease;
        float fill;
        std::int32_t score;
    };
    // All rows use a target of 96. Halfway, linear gives 48 while an ease-in is still at 16, yet
    // every easing listed at a fill of 1.0 reaches the full 96. An easing value of 9 is scored
    // like linear, so an odd stored number still gives a score.
    const Row rows[] = {
        {Ease::EaseIn, 0.0f, 0},   {Ease::EaseIn, 0.25f, 3},    {Ease::EaseIn, 0.5f, 16},
        {Ease::EaseIn, 0.75f, 45}, {Ease::EaseIn, 1.0f, 96},    {Ease::Linear, 0.5f, 48},
        {Ease::EaseOut, 1.0f, 96}, {Ease::EaseInOut, 1.0f, 96}, {static_cast<Ease>(9), 0.5f, 48},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(row.ease) << " fill " << row.fill);
        EXPECT_EQ(TournamentScores::score(row.ease, row.fill, 96), row.score);
    }
    EXPECT_GT(TournamentScores::score(Ease::EaseOut, 0.5f, 96), 48) << "an ease-out runs ahead of linear";
}

TEST(TournamentScoresTest, PositionsPastTheEasingsAreLinear) {
    // 24 easings cover positions 1 to 24, so position 24 reads the last entry and 25 is the first
    // without one. An empty list leaves even position 1 linear.
    const std::vector<Ease> easings(24, Ease::EaseOut);
    EXPECT_EQ(TournamentScores::easeOf(easings, 1), Ease::EaseOut);
    EXPECT_EQ(TournamentScores::easeOf(easings, 24), Ease::EaseOut);
    EXPECT_EQ(TournamentScores::easeOf(easings, 25), Ease::Linear);
    EXPECT_EQ(TournamentScores::easeOf(easings, 30), Ease::Linear);
    EXPECT_EQ(TournamentScores::easeOf({}, 1), Ease::Linear);
}

TEST(TournamentScoresTest, PayerGroupsFollowTheTotalSpend) {
    // The limits 0, 5 and 10 each belong to the lower group: a total of 5 is still group 1, and 6
    // is the first of group 2. Above the last limit the group stays 3.
    const std::pair<std::int32_t, std::int32_t> rows[] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {500, 3}};
    for (const auto& [total, group] : rows) {
        SCOPED_TRACE(total);
        EXPECT_EQ(WeekendTournamentManager::paymentGroupOf(total, 0, 5, 10), group);
    }
}

// A leaderboard over opponents "o1".."oN" of the given scores and levels and the own row with its score.
std::vector<TournamentPlayer> rankOf(const std::vector<std::int32_t>& scores, std::int32_t myScore,
                                     const std::vector<std::int32_t>& levels = {}) {
    std::vector<TournamentPlayer::Opponent> opponents;
    std::map<std::int32_t, std::int32_t> scoreByPosition;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const auto position = static_cast<std::int32_t>(i + 1);
        // Opponents without a given level get level 1, so tests that don't care about levels can
        // leave the list out.
        const std::int32_t level = i < levels.size() ? levels[i] : 1;
        opponents.push_back(
            {position, std::make_shared<PlayerShort>(test::shortPlayer("o" + std::to_string(position), level))});
        scoreByPosition[position] = scores[i];
    }
    auto me = std::make_shared<PlayerShort>(test::shortPlayer("me"));
    me->isMe = true;
    // The score callback is asked by position, not by list index, and at() throws for a position
    // that was not set up.
    return TournamentPlayer::rank(
        opponents, [&](std::int32_t k) { return scoreByPosition.at(k); }, me, myScore);
}

std::vector<std::string> order(const std::vector<TournamentPlayer>& list) {
    std::vector<std::string> ids;
    for (const TournamentPlayer& row : list) ids.push_back(row.player->fullId.value_or(""));
    return ids;
}

TEST(TournamentRankingTest, TheOwnRowRisesOnePlaceOverAnEqualScoreOnly) {
    struct Case {
        std::vector<std::int32_t> scores;
        std::int32_t mine;
        std::vector<std::string> order;
    };
    // Sorting puts the own row behind everyone with the same score, then one swap lifts it a
    // single place. In the first case o1, o2, me, o3 becomes o1, me, o2, o3, so it does not pass
    // both ties. In the third case the neighbour above has 50 against 40, so nothing moves.
    const Case cases[] = {
        {{40, 40, 10}, 40, {"o1", "me", "o2", "o3"}},
        {{50, 40, 40}, 40, {"o1", "o2", "me", "o3"}},
        {{50, 30}, 40, {"o1", "me", "o2"}},
        {{10, 20}, 40, {"me", "o2", "o1"}},
    };
    for (const Case& c : cases) {
        const std::vector<TournamentPlayer> list = rankOf(c.scores, c.mine);
        EXPECT_EQ(order(list), c.order);
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].place, static_cast<std::int32_t>(i + 1));
    }
}

TEST(TournamentRankingTest, OpponentsAllAtZeroComeByLevelBelowAHigherOwnScore) {
    // With equal scores the level 9 opponent comes first, and the two of level 3 keep their
    // position order.
    EXPECT_EQ(order(rankOf({0, 0, 0}, 2, {3, 9, 3})), (std::vector<std::string>{"me", "o2", "o1", "o3"}));
    const std::vector<TournamentPlayer> tied = rankOf({0, 0, 0}, 0, {3, 9, 3});
    EXPECT_EQ(order(tied), (std::vector<std::string>{"o2", "o1", "me", "o3"})) << "the tie step lifts the own row";
    const TournamentPlayer* own = TournamentPlayerExtensions::getMainPlayer(tied);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->place, 3);
    // Third place carries 25 crystals, so the gift follows the place after the swap, not the one
    // before it.
    EXPECT_EQ(TournamentPlayerExtensions::getGift(*own)->crystals, 25);
}

}  // namespace
}  // namespace bw
