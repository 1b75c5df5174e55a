/*
 * Pins the values GameFeatures hands out when nothing overrides them and, where BW_DEV_BUILD is
 * set, how ScopedFeatureSwitches replaces them for the length of a scope. The getters are static,
 * so an override left in place would change what later code reads.
 */
#include <gtest/gtest.h>

#include "shell/config/game_features.h"

namespace bw {
namespace {

TEST(GameFeaturesTest, ThisBuildSellsAndKeepsTheOtherFeaturesOff) {
    EXPECT_TRUE(GameFeatures::salesFeature());
    // The getters are read while the list is built, so a failure tells that some switch is on but
    // not which one.
    for (bool off :
         {GameFeatures::friendFeature(), GameFeatures::zendeskFeature(), GameFeatures::pushNotifications(),
          GameFeatures::crossPromoFeature(), GameFeatures::dailyBonusFeature(), GameFeatures::decorDailyBonusFeature(),
          GameFeatures::updateGameFeature(), GameFeatures::multipleRewardedVideoFeature(),
          GameFeatures::achievementsFeature(), GameFeatures::animalMetagameFeature(), GameFeatures::flashSaleChests(),
          GameFeatures::piggyBankFeature(), GameFeatures::holidayEventFeature(), GameFeatures::growUpEventFeature(),
          GameFeatures::battlePassEventFeature(), GameFeatures::treasureChestEventFeature(),
          GameFeatures::magicBallsEventFeature(), GameFeatures::deltaDnaReporting(),
          GameFeatures::weekendTournamentFeature()}) {
        EXPECT_FALSE(off);
    }
}

#if BW_DEV_BUILD
TEST(GameFeaturesTest, OverridesHoldWhileTheyLiveAndRestoreInTurn) {
    FeatureSwitches withFriends;
    withFriends.friendFeature = true;
    {
        ScopedFeatureSwitches outer(withFriends);
        EXPECT_TRUE(GameFeatures::friendFeature());
        FeatureSwitches noSales;
        noSales.salesFeature = false;
        {
            ScopedFeatureSwitches inner(noSales);
            EXPECT_FALSE(GameFeatures::salesFeature());
            // An override replaces the whole set instead of adding to the outer one: noSales
            // leaves friendFeature at its default, so it reads false here.
            EXPECT_FALSE(GameFeatures::friendFeature());
        }
        EXPECT_TRUE(GameFeatures::salesFeature());
        EXPECT_TRUE(GameFeatures::friendFeature());
    }
    EXPECT_FALSE(GameFeatures::friendFeature());
}
#endif

}  // namespace
}  // namespace bw
