/*
 * Checks the static price functions of CrystalsManager, which turn a duration or a dollar amount
 * into crystals. Durations become whole minutes, then units at a rate that falls as the time
 * grows, then a rounded price of at least 1.
 */
#include <gtest/gtest.h>

#include "game/economy/wallet/crystals_manager.h"

namespace bw {
namespace {

TEST(CrystalPricesTest, TimePricesFollowTheMinuteRates) {
    struct Case {
        std::int64_t ms;
        std::int32_t crystals;
    };
    // The expected prices agree with 200 units per crystal. The price can drop when the time
    // grows: 64 minutes give 64 * 37 = 2368 units and 12 crystals, but 65 minutes give 65 * 35 =
    // 2275 units and only 11.
    for (const auto& [ms, crystals] : std::vector<Case>{
             {0, 1},
             {59'999, 1},
             {240'000, 2},
             {299'999, 2},
             {300'000, 2},
             {600'000, 3},
             {3'600'000, 11},
             {3'840'000, 12},
             {3'900'000, 11},
             {7'200'000, 21},
             {-60'000, 1},
         }) {
        EXPECT_EQ(CrystalsManager::getCrystalsPriceForTime(ms), crystals) << ms << " ms";
    }
}

TEST(CrystalPricesTest, PriceUnitsAreMinutesTimesTheRate) {
    // One millisecond short of five minutes counts as four, because started minutes are cut off.
    EXPECT_EQ(CrystalsManager::getUpgradeTimePriceUnits(299'999), 4 * 80);
    EXPECT_EQ(CrystalsManager::getUpgradeTimePriceUnits(12 * 60'000), 12 * 60);
    EXPECT_EQ(CrystalsManager::getUpgradeTimePriceUnits(34 * 60'000), 34 * 45);
    EXPECT_EQ(CrystalsManager::getUpgradeTimePriceUnits(49 * 60'000), 49 * 40);
    EXPECT_EQ(CrystalsManager::getUpgradeTimePriceUnits(64 * 60'000), 64 * 37);
    EXPECT_EQ(CrystalsManager::getUpgradeTimePriceUnits(65 * 60'000), 65 * 35);
}

TEST(CrystalPricesTest, TimePriceInAnotherCurrency) {
    // An hour is 60 * 37 = 2220 units; at 100 units each that is 22.2, rounded to 22.
    EXPECT_EQ(CrystalsManager::currencyPriceByTime(3'600'000, 100), 22);
}

TEST(CrystalPricesTest, DollarPricesRoundHalvesToEvenAndAreAtLeastOne) {
    // The results agree with 50 crystals per dollar: 0.05 gives 2.5 and rounds to the even 2, 0.07
    // gives 3.5 and rounds to 4. Amounts that round to 0 or lie below it are raised to 1.
    EXPECT_EQ(CrystalsManager::getCrystalsPerDollars(0.01f), 1);
    EXPECT_EQ(CrystalsManager::getCrystalsPerDollars(0.05f), 2);
    EXPECT_EQ(CrystalsManager::getCrystalsPerDollars(0.07f), 4);
    EXPECT_EQ(CrystalsManager::getCrystalsPerDollars(0.0f), 1);
    EXPECT_EQ(CrystalsManager::getCrystalsPerDollars(-3.0f), 1);
    EXPECT_EQ(CrystalsManager::getCurrencyPerDollar(0.5f, 5), 2);
}

}  // namespace
}  // namespace bw
