/*
 * Checks which game features are on by default and, in development builds, how scoped overrides
 * and the dev.features setting change them. The switches are process-wide, so the development
 * tests put them back before they end. A scoped override comes before the setting, and the setting
 * before the defaults.
 */
#include <gtest/gtest.h>

#include "config/game_features.h"
#include "platform/engine/settings.h"

namespace bw {
namespace {

TEST(GameFeaturesTest, ThisBuildSellsAndKeepsTheOtherFeaturesOff) {
    EXPECT_TRUE(GameFeatures::salesFeature());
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
            // The inner set replaces the outer one whole and is not merged with it: friendFeature
            // is off again because noSales leaves it at its default.
            ScopedFeatureSwitches inner(noSales);
            EXPECT_FALSE(GameFeatures::salesFeature());
            EXPECT_FALSE(GameFeatures::friendFeature());
        }
        // Leaving the inner scope brings back the outer override, not the defaults, so nested
        // overrides have to end in reverse order of creation.
        EXPECT_TRUE(GameFeatures::salesFeature());
        EXPECT_TRUE(GameFeatures::friendFeature());
    }
    EXPECT_FALSE(GameFeatures::friendFeature());
}

TEST(GameFeaturesTest, TheDevelopmentSettingTurnsNamedSwitchesOnUntilItIsGone) {
    // The spaces around names, the unknown name and the empty item after the last comma must all
    // be tolerated without losing the two valid names.
    engine::Settings::set("dev.features", " dailyBonusFeature,achievementsFeature , noSuchFeature,");
    GameFeatures::applyDevelopmentSettings();
    EXPECT_TRUE(GameFeatures::dailyBonusFeature());
    EXPECT_TRUE(GameFeatures::achievementsFeature());
    EXPECT_TRUE(GameFeatures::salesFeature());
    EXPECT_FALSE(GameFeatures::multipleRewardedVideoFeature());
    {
        // Even a set with nothing changed is a full override, so it hides the switches that the
        // setting turned on.
        FeatureSwitches none;
        ScopedFeatureSwitches scoped(none);
        EXPECT_FALSE(GameFeatures::dailyBonusFeature()) << "a test's override comes first";
    }
    engine::Settings::clear();
    // Applying again after the setting is gone turns the named switches off; without this they
    // could stay on for later tests.
    GameFeatures::applyDevelopmentSettings();
    EXPECT_FALSE(GameFeatures::dailyBonusFeature());
    EXPECT_FALSE(GameFeatures::achievementsFeature());
}
#endif

}  // namespace
}  // namespace bw
