/*
 * Checks when interstitials are allowed: the flag set at log-in from level, payments and the last
 * rewarded video, and the policies asked at each show. The flag is computed by
 * InterstitialManager's init, so a change of level or payments shows only after another logInAt.
 * The time of the last attempt, the statistics and the installed Api are global, so they are reset
 * here to keep tests apart. The last tests run a show and the town's entry route from request to
 * callback.
 */
#include <gtest/gtest.h>

#include "services/analytics/providers/statistics2_log.h"
#include "services/analytics/statistics2.h"

#include "core/storage/key_value.h"
#include "core/ticker/each_second.h"
#include "core/time/time_utils_ms.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/payment_transaction.h"
#include "record/holders/api.h"
#include "services/ads/ads_app_lovin.h"
#include "services/ads/interstitial_manager.h"
#include "services/ads/interstitial_viewer.h"
#include "support/ads/scripted_ads.h"
#include "support/engine_fixture.h"
#include "support/server/server_fixture.h"

namespace bw {
namespace {

// The interstitial gate over the scripted ad plug-in; "init" names an interstitial unit, as a test may.
class InterstitialGateTest : public test::EngineFixture {
protected:
    InterstitialGateTest() {
        EachSecond::Instance();
        step(2);
        scripted.ads().setConfig(AdsAppLovin::create("key", "rewarded", "interstitial", std::nullopt, std::nullopt));
        scripted.setUpRewardedVideos();
        // Zero means no attempt yet, so no wait is left over from another test.
        InterstitialViewer::setLastInterstitialTimeMs(0);
        Statistics2::resetForTests();
        Statistics2::addProvider(std::make_shared<Statistics2_Log>());
        Statistics2::init();
    }
    void TearDown() override {
        // The singletons are dropped while the engine is still up; the base tear-down comes last.
        InterstitialManager::relogin();
        ExperienceManager::relogin();
        Statistics2::resetForTests();
        EngineFixture::TearDown();
    }
    // A log-in of a player at `level`: the gate is rebuilt and decides.
    bool logInAt(std::int32_t level) {
        // The order matters: the old gate goes first, then the level is set, and only then does
        // init read it and decide the flag.
        InterstitialManager::relogin();
        ExperienceManager::Instance().currentLevel().setValue(level);
        InterstitialManager::Instance().init();
        return scripted.ads().isInterstitialEnabled();
    }

    test::ScriptedAds scripted;
};

TEST_F(InterstitialGateTest, TheFlagIsDecidedAtEachLogInByLevelAndTheLastRewardedVideo) {
    // Level 30 is the first that passes; 29 does not.
    EXPECT_FALSE(logInAt(29));
    EXPECT_TRUE(logInAt(30));
    EXPECT_TRUE(logInAt(45));

    // The two ages, 179 and 181 seconds, lie one second either side of the 180-second limit, so a
    // little time passing during the test does not change the outcome.
    scripted.viewer.lastVideoTime().setValue(BackendTime::Now() - 179'000);
    EXPECT_FALSE(logInAt(30)) << "a rewarded video watched less than 3 minutes ago";
    scripted.viewer.lastVideoTime().setValue(BackendTime::Now() - 181'000);
    EXPECT_TRUE(logInAt(30));
}

TEST_F(InterstitialGateTest, APlayerWhoHasPaidRealMoneyNeverGetsTheFlag) {
    test::QueueFixture queue;
    queue.publishFreshRecord();
    // The global Api points into a local fixture, so it is uninstalled at the end of the test,
    // before the queue is destroyed.
    Api::installForTests(&queue.api);
    EXPECT_TRUE(logInAt(30)) << "a record without payments";
    queue.api.currentPlayer()->coreData->transactions.push_back(
        PaymentTransaction{"crystals_1", "", 2, 1000, false}.toRecord());
    EXPECT_FALSE(logInAt(30));
    // A higher level does not outweigh a payment.
    EXPECT_FALSE(logInAt(60));
    Api::installForTests(nullptr);
}

TEST_F(InterstitialGateTest, ThePolicyWaitsStrictlyMoreThanFiveMinutesAfterTheLastAttempt) {
    const std::int64_t now = TimeUtilsMS::DeviceNow();
    const struct {
        std::int64_t last;
        bool allowed;
    } cases[] = {{0, true}, {now - 300'000, false}, {now - 300'001, true}, {now - 1000, false}};
    // A gap of exactly 300,000 ms is still refused and one of 300,001 ms passes. A stored 0 lies
    // so far back that it passes too.
    for (const auto& c : cases) {
        InterstitialViewer::setLastInterstitialTimeMs(c.last);
        EXPECT_EQ(InterstitialPolicies::canShowWithDefaultPolicy(InterstitialPlacement::ChooseLevelSceneEnter),
                  c.allowed)
            << c.last;
    }
    EXPECT_TRUE(LevelWinOnlyInterstitialPolicy().canShow(InterstitialPlacement::ChooseLevelSceneLevelWin));
    EXPECT_FALSE(LevelWinOnlyInterstitialPolicy().canShow(InterstitialPlacement::ChooseLevelSceneEnter));
    // An any-of policy with no members has nothing to grant the show, so it refuses.
    EXPECT_FALSE(AnyConditionInterstitialPolicy({}).canShow(InterstitialPlacement::ChooseLevelSceneLevelWin));
    // The loop above left the last attempt one second ago, so the time policy is still waiting and
    // the level-win policy alone carries the result.
    EXPECT_TRUE(AnyConditionInterstitialPolicy({std::make_shared<TimeSinceLastAdInterstitialPolicy>(1'000'000),
                                                std::make_shared<LevelWinOnlyInterstitialPolicy>()})
                    .canShow(InterstitialPlacement::ChooseLevelSceneLevelWin));
}

TEST_F(InterstitialGateTest, AWatchedInterstitialIsRememberedOnceAndAFailedOneStillStartsTheWait) {
    // Cleared first, because the "First Interstitial Video" event is expected only for a player
    // who has not watched one.
    KeyValue::writeBool(InterstitialManager::STORAGE_HAS_WATCHED_AT_LEAST_ONCE, false);
    ASSERT_TRUE(logInAt(30));
    scripted.ads().loadInterstitial();
    step(3);
    bool watched = false;
    InterstitialViewer::showInterstitial(InterstitialPlacement::ChooseLevelSceneEnter,
                                         [&](bool result) { watched = result; });
    ASSERT_TRUE(stepUntil([&] { return watched; }, 30));
    EXPECT_TRUE(KeyValue::readBool(InterstitialManager::STORAGE_HAS_WATCHED_AT_LEAST_ONCE));
    EXPECT_TRUE(logContains("First Interstitial Video"));
    // The expected text holds a backslash followed by a t, not a tab character.
    EXPECT_TRUE(logContains("[Statistics2] logEvent Interstitial Video\\taction=(string)finish"));
    EXPECT_GT(InterstitialViewer::lastInterstitialTimeMs(), 0);

    // watched is still true from the first show, so the callback has to overwrite it. With no
    // frame stepped in between, answered shows that the refusal came during the call.
    bool answered = false;
    InterstitialViewer::showInterstitial(InterstitialPlacement::ChooseLevelSceneEnter, [&](bool result) {
        answered = true;
        watched = result;
    });
    EXPECT_TRUE(answered && !watched) << "the policy refuses within five minutes, at once";
}

TEST_F(InterstitialGateTest, TheTownsFirstEntryShowsNoInterstitialAndTheLaunchAlwaysGoesOn) {
    // The first-open state outlives a test. The first route uses it up and continues without a
    // show; the second goes on to the gate, which refuses, and must still call back.
    InterstitialMiniRoute::resetFirstOpen();
    int continued = 0;
    InterstitialMiniRoute::miniRoute([&] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(logContains("Interstitial Video"));
    InterstitialMiniRoute::miniRoute([&] { ++continued; });
    EXPECT_EQ(continued, 2) << "level 0 is refused by the gate, and the launch goes on";
}

}  // namespace
}  // namespace bw
