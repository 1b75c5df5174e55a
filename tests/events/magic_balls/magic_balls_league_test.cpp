/*
 * Checks the league's ranking and what follows from a place: its class, its prize badge and its
 * gift. Tables are built from short rows that set just an id and a number of balls, with the own
 * row passed apart from the others. The place a table gives is then fed to the conversion
 * functions, and positions are given to the gift manager directly. Both ends of the place ranges
 * are covered, as are unknown ids and places out of range, where the log is checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/magic_balls/magic_balls_gift_manager.h"
#include "events/magic_balls/magic_balls_league_table.h"
#include "events/magic_balls/magic_balls_places.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "support/log_capture.h"

namespace bw {
namespace {

constexpr std::int64_t kHour = 3'600'000;

// Sets just the id and the balls, which decide the ranking in these tests; the other fields keep
// their defaults.
MagicBallsPlayer row(std::string id, std::int32_t balls) {
    MagicBallsPlayer player;
    player.playerId = std::move(id);
    player.ballsCount = balls;
    return player;
}

// The ids from first place to last, so that a whole ranking can be compared at once.
std::vector<std::string> ids(const MagicBallsLeagueTable& table) {
    std::vector<std::string> order;
    for (const MagicBallsPlayer& player : table.sortedPlayers) order.push_back(player.playerId);
    return order;
}

// `count` other players with 100, 99, ... balls.
std::vector<MagicBallsPlayer> others(int count) {
    std::vector<MagicBallsPlayer> rows;
    for (int i = 0; i < count; ++i) rows.push_back(row("p" + std::to_string(i + 1), 100 - i));
    return rows;
}

// Three rows have 5 balls. The own row goes ahead of the other two, and "a" stays before "c" as
// they were given, so the order among equal rivals is stable.
TEST(MagicBallsLeagueTable, RanksByBallsWithTheOwnRowFirstAmongEqualBalls) {
    const MagicBallsLeagueTable table({row("a", 5), row("b", 9), row("c", 5), row("d", 1)}, row("me", 5));
    EXPECT_EQ(ids(table), (std::vector<std::string>{"b", "me", "a", "c", "d"}));
    EXPECT_EQ(table.getPlaceById("me"), 2);
    EXPECT_EQ(table.lastPosition(), 5);
}

// If the stored row of 500 balls were kept, the player would appear twice and lead the table. The
// own row's 1 ball counts instead and ranks below the 3 of "a".
TEST(MagicBallsLeagueTable, TheStoredRowsOfTheOwnIdGiveWayToTheOwnRow) {
    const MagicBallsLeagueTable table({row("me", 500), row("a", 3)}, row("me", 1));
    EXPECT_EQ(ids(table), (std::vector<std::string>{"a", "me"}));
    EXPECT_EQ(table.sortedPlayers.back().ballsCount, 1);
}

// Updating replaces the own row and ranks it again: from third with 0 balls it goes to first,
// since its 20 balls tie with "b" and the tie goes to the own row.
TEST(MagicBallsLeagueTable, AnUpdatedOwnRowMovesToItsPlace) {
    MagicBallsLeagueTable table({row("a", 10), row("b", 20)}, row("me", 0));
    EXPECT_EQ(table.getPlaceById("me"), 3);
    table.updateTable(row("me", 20));
    EXPECT_EQ(ids(table), (std::vector<std::string>{"me", "b", "a"}));
}

// The table has three rows, so place 4 is the first one past the end. An unknown id gives place 0,
// which no row in a table has, while asking for the row at place 0 gives the first row.
TEST(MagicBallsLeagueTable, AnUnknownIdAndAPlacePastTheEndAreLoggedAndGiveNothing) {
    test::LogCapture log;
    const MagicBallsLeagueTable table({row("a", 10), row("b", 20)}, row("me", 0));
    EXPECT_EQ(table.getPlaceById("nobody"), 0);
    EXPECT_TRUE(log.contains("There is no player with Id: nobody", engine::LogLevel::Exception));
    EXPECT_FALSE(table.getPlayerByPlace(4));
    EXPECT_TRUE(log.contains("Your player position in top is higher than top size", engine::LogLevel::Exception));
    ASSERT_TRUE(table.getPlayerByPlace(0));
    EXPECT_EQ(table.getPlayerByPlace(0)->playerId, "b") << "places below 1 read as the first";
    EXPECT_EQ(table.getPlayerByPlace(3)->playerId, "me");
}

TEST(MagicBallsPlaces, EachPlaceHasItsClassAndPrizeBadge) {
    struct Case {
        std::int32_t leagueSize;
        std::int32_t ownPlace;
        std::int32_t placeClass;
        PrizeType prize;
    };
    // Places 1, 2 and 3 are classes of their own, 4 to 10 share class 4, and from 11 on the class
    // is 11. Both sides of the change between 10 and 11 are listed, and a league of one has just
    // the own row.
    const Case cases[] = {
        {15, 1, 1, PrizeType::Top},   {15, 2, 2, PrizeType::Middle1}, {15, 3, 3, PrizeType::Middle2},
        {15, 4, 4, PrizeType::Low},   {15, 10, 4, PrizeType::Low},    {15, 11, 11, PrizeType::Low},
        {15, 12, 11, PrizeType::Low}, {1, 1, 1, PrizeType::Top},
    };
    for (const Case& c : cases) {
        // The own row has 0 balls: 1 more ball than every row below it puts it in its place.
        std::vector<MagicBallsPlayer> rows = others(c.leagueSize - 1);
        // For place 4 of 15 the first three rivals keep 100, 99 and 98 balls and the other eleven
        // drop to 0, where the own row wins the tie.
        for (std::size_t i = static_cast<std::size_t>(c.ownPlace - 1); i < rows.size(); ++i) rows[i].ballsCount = 0;
        const MagicBallsLeagueTable table(rows, row("me", 0));
        const std::int32_t place = table.getPlaceById("me");
        EXPECT_EQ(place, c.ownPlace) << "size " << c.leagueSize << " place " << c.ownPlace;
        EXPECT_EQ(convertPositionToPlace(place), c.placeClass) << "place " << c.ownPlace;
        EXPECT_EQ(convertPlayerPlaceToPrizeType(place), c.prize) << "place " << c.ownPlace;
    }
    EXPECT_EQ(convertPositionToPlace(0), 0) << "no league keeps place 0";
    EXPECT_EQ(convertPlayerPlaceToPrizeType(0), PrizeType::Low);
}

TEST(MagicBallsGifts, EachPlaceClassGivesItsUnlimitedEnergyAndBoosters) {
    using Reader = BoostersBalanceReader::Quantities;
    struct Case {
        std::int32_t position;
        std::int64_t hours;
        Reader boosters;
    };
    // Positions 4 and 10 are the ends of one range with the same gift, and 11 and 40 show that the
    // last range stays open. A changed range has to keep these in step with the place classes
    // above.
    const Case cases[] = {
        {1, 10, {{Booster::Breakdown, 2}, {Booster::Supercharger, 3}}},
        {2, 5, {{Booster::Breakdown, 1}, {Booster::Supercharger, 1}}},
        {3, 3, {{Booster::Supercharger, 2}}},
        {4, 3, {{Booster::Supercharger, 1}}},
        {10, 3, {{Booster::Supercharger, 1}}},
        {11, 1, {{Booster::Supercharger, 1}}},
        {40, 1, {{Booster::Supercharger, 1}}},
    };
    const MagicBallsGiftManager& gifts = MagicBallsGiftManager::Instance();
    for (const Case& c : cases) {
        const BonusGift& gift = gifts.getGiftForPosition(c.position);
        EXPECT_EQ(gift.unlimitedEnergy, c.hours * kHour) << "place " << c.position;
        EXPECT_EQ(BoostersBalanceReader::getBoostersQuantities(gift), c.boosters) << "place " << c.position;
    }
}

// Position 0 is what a player without a league has, and it still gets a usable gift by reference.
// The addresses are compared, so it has to be the very gift of the last class and not an equal
// copy. Asking by a place value that has no gift gives a null pointer instead.
TEST(MagicBallsGifts, PlaceZeroIsLoggedAndGetsTheGiftAfterTenPlaces) {
    test::LogCapture log;
    const MagicBallsGiftManager& gifts = MagicBallsGiftManager::Instance();
    EXPECT_EQ(&gifts.getGiftForPosition(0), gifts.getGiftByPlace(MagicBallsEventPlaces::AfterTenPlaces));
    EXPECT_TRUE(log.contains("Unknown magic balls event place 0", engine::LogLevel::Error));
    EXPECT_EQ(gifts.getGiftByPlace(static_cast<MagicBallsEventPlaces>(7)), nullptr);
}

}  // namespace
}  // namespace bw
