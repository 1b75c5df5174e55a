/*
 * The cases drive the shared AchievementsManager and the static AchievementRoute calls against a
 * simulated loop, and also exercise single achievements on their own. The manager has to be
 * initialised with its feature on before a route has anything to show. Every route call gets a
 * callback that raises a counter, so the tests can tell exactly when the route hands control back.
 * Progress sits in KeyValue storage, which lets a newly built achievement pick up where an earlier
 * one stopped.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/storage/key_value.h"
#include "game/economy/achievements/achievement_services.h"
#include "platform/ui/label.h"
#include "screens/economy/achievements/achievements_list.h"
#include "screens/economy/achievements/achievements_manager.h"
#include "screens/economy/achievements/screens/achievement_pop_ups.h"
#include "shell/routes/mini_route_params.h"
#include "shell/widgets/candy_button.h"
#include "support/economy/daily_rewards_fixture.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// One day in milliseconds: 24 * 60 * 60 * 1000.
constexpr std::int64_t kDay = 86'400'000;

class AchievementsTest : public test::DailyRewardsFixture {};

TEST_F(AchievementsTest, SwitchedOffNothingRegistersAndTheListIsEmpty) {
    // The default switches leave the feature off. The scoped override must be in force before
    // init() runs, because init() is where the feature is refused.
    FeatureSwitches off;
    ScopedFeatureSwitches scoped(off);
    AchievementsManager::Instance().init();
    EXPECT_FALSE(AchievementsManager::Instance().isInitMade());
    EXPECT_EQ(AchievementsManager::Instance().scoreUpAchievements(), nullptr);
    int calls = 0;
    MiniRouteParams params;
    AchievementRoute::miniRoute(town, params, [&calls] { ++calls; });
    // With nothing to show, the route still has to call back, and does so before any frame is
    // stepped. A caller chaining launch steps would otherwise wait forever.
    EXPECT_EQ(calls, 1);
    AchievementRoute::showPopUp(town, [&calls] { ++calls; });
    auto* list = waitForPopUp<AchievementPopUp>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->rows().empty());
    closeAsPlayer(*list);
    loop.step(30);
    EXPECT_EQ(calls, 2);
}

TEST_F(AchievementsTest, TheLaunchStreakCountsConsecutiveCalendarDays) {
    struct Launch {
        std::int64_t daysLater;
        std::int32_t expected;
    };
    // D, D + 1, D + 1 again, D + 3.
    const std::vector<Launch> launches = {{0, 1}, {1, 2}, {0, 2}, {2, 1}};
    // Each pass builds a new object, so the count can only come from storage. The next day raises
    // 1 to 2, a second launch on that day keeps 2, and a skipped day starts again at 1.
    for (const Launch& launch : launches) {
        advance(launch.daysLater * kDay);
        LaunchGameInARowAchievement streak;
        EXPECT_FALSE(streak.isAchieved());
        EXPECT_EQ(streak.numberOfDays(), launch.expected);
    }
    KeyValue::deleteKey(LaunchGameInARowAchievement::kDateKey);
    KeyValue::deleteKey(LaunchGameInARowAchievement::kDaysKey);
    // The clock moves after the check, so the first pass counts 1 and the seventh counts 7, the
    // first value that achieves the streak.
    for (int day = 1; day <= 7; ++day) {
        LaunchGameInARowAchievement streak;
        EXPECT_EQ(streak.isAchieved(), day == 7) << "day " << day;
        advance(kDay);
    }
}

TEST_F(AchievementsTest, FiveDistinctFriendsAchieveTheVisitsAndStopTheListening) {
    std::optional<std::string> visited;
    AchievementServices::current().visitedFriendOf = [&visited](GameScene&) { return visited; };
    VisitSomeFriendsAchievement visits;
    visits.init();
    ASSERT_TRUE(visits.isListening());
    // Five scene starts give four distinct friends, one short of the five needed.
    for (const char* id : {"a", "a", "b", "c", "d"}) {
        visited = id;
        visits.onSceneStarted(*town);
    }
    EXPECT_EQ(visits.friends().size(), 4u) << "a friend visited twice counts once";
    EXPECT_FALSE(visits.isAchieved());
    visited = "e";
    visits.onSceneStarted(*town);
    EXPECT_TRUE(visits.isAchieved());
    EXPECT_TRUE(visits.isListening());
    visits.onSceneStarted(*town);
    EXPECT_FALSE(visits.isListening()) << "the next scene start stops the listening";
    VisitSomeFriendsAchievement reread;
    EXPECT_TRUE(reread.isAchieved()) << "the list is stored";
    // The hook holds a reference to a local of this test, so it must be replaced before that local
    // goes away.
    AchievementServices::current() = AchievementServices();
}

TEST_F(AchievementsTest, TheListOpensAtARandomLevelFiftyToNinetyNineLevelsOn) {
    setLevel(24);
    int calls = 0;
    AchievementRoute::tryToShowAchievementPopUp(town, [&calls] { ++calls; });
    EXPECT_EQ(KeyValue::readInt(AchievementRoute::kPopUpLevelKey, 0), 0) << "below level 25 nothing is set";
    setLevel(30);
    // From level 30 the stored target lies between 30 + 50 = 80 and 30 + 99 = 129. This call only
    // picks the target: it calls back at once and opens nothing.
    AchievementRoute::tryToShowAchievementPopUp(town, [&calls] { ++calls; });
    const std::int32_t target = KeyValue::readInt(AchievementRoute::kPopUpLevelKey, 0);
    EXPECT_GE(target, 80);
    EXPECT_LE(target, 129);
    EXPECT_EQ(calls, 2);
    loop.step(5);
    EXPECT_EQ(openPopUp<AchievementPopUp>(), nullptr);

    AchievementsManager::Instance().init();
    // Reaching the stored level opens the list and draws a new target from the current level, so a
    // target of 80 is followed by one of at least 130.
    setLevel(target);
    AchievementRoute::tryToShowAchievementPopUp(town, [&calls] { ++calls; });
    auto* list = waitForPopUp<AchievementPopUp>();
    ASSERT_NE(list, nullptr);
    EXPECT_GE(KeyValue::readInt(AchievementRoute::kPopUpLevelKey, 0), target + 50) << "the next target is set";
    ASSERT_EQ(list->rows().size(), 9u);
    EXPECT_EQ(list->rows().back()->text->text(), "Win level 8 in Granny`s Kitchen Event");
    ASSERT_TRUE(screenshotWhenShown("achievements_list"));
    closeAsPlayer(*list);
    loop.step(30);
    EXPECT_EQ(calls, 3);
}

TEST_F(AchievementsTest, TheLaunchStepShowsTheLastAchievedOneAndItsSeeAll) {
    setLevel(60);
    AchievementsManager::Instance().init();
    // Asking the manager directly does not use the achievement up: miniRoute() below still opens
    // its pop-up for it.
    const AchievementPtr achieved = AchievementsManager::Instance().scoreUpAchievements();
    ASSERT_NE(achieved, nullptr);
    EXPECT_EQ(achieved->getIconName(), "achievement-pass-level-50");
    int calls = 0;
    MiniRouteParams params;
    AchievementRoute::miniRoute(town, params, [&calls] { ++calls; });
    auto* won = waitForPopUp<WinAchievementPopUp>();
    ASSERT_NE(won, nullptr);
    ASSERT_TRUE(screenshotWhenShown("achievement_won"));
    won->seeAllButton->onClick();
    auto* list = waitForPopUp<AchievementPopUp>();
    ASSERT_NE(list, nullptr);
    // The route stays open while the list reached through See all is showing, and calls back only
    // after that list is closed.
    EXPECT_EQ(calls, 0);
    closeAsPlayer(*list);
    loop.step(30);
    EXPECT_EQ(calls, 1);
}

class AchievementsExitTest : public test::EngineFixture {};

TEST_F(AchievementsExitTest, TheProcessEndsCleanlyWhenTheAchievementsOutliveTheEngine) {
    // In this style the child process runs the test binary afresh up to the statement below,
    // instead of continuing from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The engine is torn down first and std::exit() then destroys the static objects, so
    // achievements still held at that point are released with no engine left. A crash there would
    // change the exit code from 0.
    EXPECT_EXIT(
        {
            FeatureSwitches on;
            on.achievementsFeature = true;
            ScopedFeatureSwitches scoped(on);
            KeyValue::deleteKey(VisitSomeFriendsAchievement::kStorageKey);
            AchievementsManager::Instance().init();
            TearDown();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace bw
