/*
 * Checks the chain of start routes that the town runs when it opens. recordSteps() fills the
 * registry's slots with recorders, and showStartRoutes() then walks through them, handing over a
 * continuation that leads to the next step and at last to the caller's end callback. Whether a
 * launch is a fresh start is remembered across launches, while a custom route or an invalid server
 * time keeps the steps from running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/routes/mini_route_params.h"
#include "town/map/town_scene/town_scene_fixture.h"

namespace bw::test {
namespace {

class TownLaunchTest : public TownSceneFixture {
protected:
    // Every step notes its name and the fresh-start flag, then continues twice (the second call must be
    // ignored).
    void recordSteps() {
        for (std::size_t i = 0; i < kTownLaunchSteps; ++i) {
            const auto step = static_cast<TownLaunchStep>(i);
            // The slot is addressed by its enum value, and the lambda takes step by copy, because
            // it runs long after this loop has ended.
            TownSceneComponents::current().setLaunchStep(
                step, [this, step](GameScene*, MiniRouteParams& args, CallbackVoid next) {
                    ran.emplace_back(townLaunchStepName(step));
                    freshStarts.push_back(args.freshStart);
                    next();
                    next();
                });
        }
    }

    std::vector<std::string> ran;
    std::vector<bool> freshStarts;
    int ends = 0;
};

TEST_F(TownLaunchTest, TheStepsRunOnceEachInTheirFixedOrder) {
    recordSteps();
    ChooseLevelScene& town = buildTown();
    town.showStartRoutes([this] { ++ends; });
    const std::vector<std::string> expected = {
        "MissingItemRoute.miniRoute",     "RateMiniRoute.miniRoute",
        "LikeMiniRoute.miniRoute",        "InviteFriends.miniRouteInvite",
        "ChooseLevelTutorials.miniRoute", "PushMiniRoute.miniRoute",
        "MergeEventsRoute.miniRoute",     "CrossPromoRoute.miniRoute",
        "SalesRoute.miniRoute",           "DailyBonusRoute.miniRouteAutoOpenPopUp",
        "DecorDailyBonusRoute.miniRoute", "DecorDailyBonusOfferRoute.miniRoute",
        "PiggyEventRoute.miniRoute",      "UpdateGameRoute.miniRoute",
        "SocialLoginRoute.miniRoute",     "MultipleRewardedVideoRoute.miniRoute",
        "GrowUpEventRoute.miniRoute",     "TreasureChestEventRoute.miniRoute",
    };
    // Comparing whole lists checks order and count together: if the second next() were obeyed,
    // names would appear again and ends would go above 1.
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ChooseLevelScene::routeDone());
}

TEST_F(TownLaunchTest, OnlyTheFirstLaunchOfARunIsAFreshStart) {
    recordSteps();
    ChooseLevelScene& town = buildTown();
    EXPECT_FALSE(ChooseLevelScene::routeDone());
    // An empty end callback is allowed; the chain simply stops after its last step.
    town.showStartRoutes(nullptr);
    town.showStartRoutes(nullptr);
    // Both launches write into one list. With 18 steps it has 36 entries: 0 to 17 from the first
    // launch, 18 to 35 from the second, so the flag must change exactly between 17 and 18.
    ASSERT_EQ(freshStarts.size(), 2 * kTownLaunchSteps);
    EXPECT_TRUE(freshStarts.front());
    EXPECT_TRUE(freshStarts[kTownLaunchSteps - 1]);
    EXPECT_FALSE(freshStarts[kTownLaunchSteps]);
    EXPECT_FALSE(freshStarts.back());
}

TEST_F(TownLaunchTest, AnEmptySlotPassesOnAtOnce) {
    ChooseLevelScene& town = buildTown();
    // All slots lose their functions, and the chain must still reach its end instead of waiting
    // for a step that can't continue it.
    TownSceneComponents::current().launchSteps = {};
    town.showStartRoutes([this] { ++ends; });
    EXPECT_EQ(ends, 1);
}

TEST_F(TownLaunchTest, ACustomRouteRunsInsteadOfTheSteps) {
    recordSteps();
    ChooseLevelScene& town = buildTown();
    int custom = 0;
    ChooseLevelScene::Params params;
    params.customRoute = [&custom](ChooseLevelScene&) { ++custom; };
    town.init(params);
    // The custom route comes in through init() and is started by showOnLaunch(). The usual chain
    // is left out, so routeDone() stays false.
    town.showOnLaunch();
    EXPECT_EQ(custom, 1);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(ChooseLevelScene::routeDone());
}

TEST_F(TownLaunchTest, InvalidServerTimeSkipsTheStepsButNotTheContinuation) {
    recordSteps();
    ChooseLevelScene& town = buildTown();
    // Without the time manager the server time is not valid. The end callback must come all the
    // same, or whoever waits for the launch would be stuck.
    BackendTimeManager::dropInstance();
    town.showStartRoutes([this] { ++ends; });
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(ends, 1);
    // The manager is started again, because it is shared and would otherwise be missing for
    // whatever runs after this test.
    BackendTimeManager::start();
}

}  // namespace
}  // namespace bw::test
