/*
 * Tests the ladder of rewarded videos, first in its manager and then through its pop-up and
 * routes. A seed fixes the prizes of a cycle, giveReward() credits the prizes of the current index
 * and moves the count on, and after the last video the cycle waits until RESET_AFTER_MS has
 * passed. The pop-up shows these modes as states of its layout, with a further one when no video
 * is ready. The manager's state has to survive relogin(), while the route hooks are static and are
 * put back by the tests that set them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/economy/energy/energy_manager.h"
#include "game/economy/ladder/multiple_rewarded_video_manager.h"
#include "game/economy/wallet/currency_actions.h"
#include "platform/anim/skeleton_clip.h"
#include "platform/anim/skeleton_file.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/sprite.h"
#include "screens/economy/ladder/screens/multiple_rewarded_video_pop_up.h"
#include "screens/skeleton/ui_skeleton.h"
#include "shell/routes/mini_route_params.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"
#include "support/economy/daily_rewards_fixture.h"

namespace bw {
namespace {

using Manager = MultipleRewardedVideoManager;
using PrizeType = Manager::PrizeType;
using PopUpMode = Manager::PopUpMode;

class LadderTest : public test::DailyRewardsFixture {
protected:
    // Asks for the instance on each call, so no test holds a reference across relogin().
    Manager& manager() { return Manager::Instance(); }
};

TEST_F(LadderTest, AFixedSeedGivesFixedPrizesOneToThreeAndNeverTwoCoins) {
    manager().setSeed(491234);
    std::vector<std::vector<Manager::PrizeItem>> first;
    for (int index = 0; index < Manager::MaxVideoCount; ++index) first.push_back(manager().getRewardListByIndex(index));
    // No seed is set after the relogin, so equal lists show that the seed itself is kept and that
    // the prizes depend on seed and index alone.
    Manager::relogin();
    for (int index = 0; index < Manager::MaxVideoCount; ++index)
        EXPECT_EQ(manager().getRewardListByIndex(index), first[static_cast<std::size_t>(index)]) << "index " << index;
    // The number of prizes for each index, the same for any seed tried. Only the kinds and
    // quantities may vary with the seed.
    const std::vector<std::size_t> counts = {1, 2, 2, 2, 3};
    for (int seed = 1; seed < 400; ++seed) {
        manager().setSeed(seed);
        for (int index = 0; index < Manager::MaxVideoCount; ++index) {
            const auto prizes = manager().getRewardListByIndex(index);
            ASSERT_EQ(prizes.size(), counts[static_cast<std::size_t>(index)]) << seed << " " << index;
            // Two coin prizes in one list would look like a duplicate to the player, so coins may
            // appear once at most.
            EXPECT_LE(
                std::count_if(prizes.begin(), prizes.end(), [](const auto& p) { return p.type == PrizeType::Coins; }),
                1)
                << seed << " " << index;
        }
    }
}

TEST_F(LadderTest, FiveVideosCreditTheirPrizesThenWaitUntilANewCycle) {
    ASSERT_TRUE(manager().isFeatureAvailable());
    manager().setSeed(90210);
    const std::int32_t coinsBefore = coins();
    std::int32_t coinsShown = 0;
    for (int video = 0; video < Manager::MaxVideoCount; ++video) {
        EXPECT_EQ(manager().getPopUpMode(), PopUpMode::Watching) << video;
        // Read before giveReward(), which raises the count: afterwards the same call would give
        // the prizes of the next index.
        const auto expected = manager().getRewardListByIndex(manager().getCompletedVideosCount());
        const auto prizes = manager().giveReward();
        EXPECT_EQ(prizes, expected) << "the prizes of the video's index";
        for (const auto& prize : prizes)
            if (prize.type == PrizeType::Coins) coinsShown += prize.quantity;
        EXPECT_EQ(manager().getCompletedVideosCount(), video + 1);
    }
    // The sum of the coin prizes returned must equal what the balance gained. The seed may yield
    // no coins at all, so the queue is expected to hold a coin action exactly when the sum is
    // above 0.
    EXPECT_EQ(coins() - coinsBefore, coinsShown);
    EXPECT_EQ(queuedParams(AddCoinsKind::kActionId).size() > 0, coinsShown > 0);
    EXPECT_EQ(manager().getPopUpMode(), PopUpMode::Waiting);
    EXPECT_TRUE(manager().giveReward().empty()) << "a waiting cycle gives nothing";

    Manager::relogin();
    EXPECT_EQ(manager().getPopUpMode(), PopUpMode::Waiting) << "the cycle is kept across a restart";
    // The wait is measured against the clock, so advancing it is enough and no call is needed to
    // start the new cycle. Its first list again has a single prize, as index 0 prescribes.
    advance(Manager::RESET_AFTER_MS);
    EXPECT_EQ(manager().getPopUpMode(), PopUpMode::Watching);
    EXPECT_EQ(manager().giveReward().size(), 1u) << "a new cycle starts with its first video";
    EXPECT_EQ(manager().getCompletedVideosCount(), 1);
}

TEST_F(LadderTest, ThePopUpShowsTheGiftThenCollectsThePrizesAndReopens) {
    setLevel(12);
    int ended = 0;
    // With the intro already marked as shown, the route is expected to lead straight to the
    // pop-up.
    Manager::Instance().setIntroShown(true);
    MultipleRewardedVideoRoute::startRoute(town, [&ended] { ++ended; });
    auto* popUp = waitForPopUp<MultipleRewardedVideoPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->stateLayout->activeState(), std::string("Watching"));
    ASSERT_TRUE(screenshotWhenShown("ladder_watching"));
    popUp->watchButton->onClick();
    ASSERT_EQ(videos.playing.size(), 1u);
    // Reports the video as watched to its end, which makes the pop-up switch from Watching to
    // Rewarding without a further step of the loop.
    videos.end(true);
    EXPECT_EQ(popUp->stateLayout->activeState(), std::string("Rewarding"));
    EXPECT_EQ(popUp->lastReward().size(), 1u);
    // Checked first, because without a valid clip the box would open at once and the expectations
    // below would fail for another reason.
    ASSERT_TRUE(anim::SkeletonClip::isValid(anim::SkeletonClip{"fx", "gift_box"})) << "the effects' clips are loaded";
    EXPECT_TRUE(popUp->giftClip->gameObject().activeSelf()) << "the gift box opens in its clip";
    // The clip and the still box take turns: while one is active the other is hidden, and the end
    // of the clip swaps them.
    EXPECT_FALSE(popUp->giftBox->gameObject().activeSelf());
    EXPECT_FALSE(popUp->giftAnimEnded());
    loop.step(8);
    ASSERT_TRUE(screenshot("ladder_gift_opening"));
    // The pop-up may be destroyed while the loop steps, so it is tested through a Ref before each
    // use in the condition.
    const engine::Ref<MultipleRewardedVideoPopUp> held(popUp);
    ASSERT_TRUE(loop.stepUntil([&] { return held && held->giftAnimEnded(); }));
    EXPECT_FALSE(held->giftClip->gameObject().activeSelf());
    EXPECT_TRUE(held->giftBox->gameObject().activeSelf()) << "the open box stays once the clip ends";
    loop.step(2);
    ASSERT_TRUE(screenshot("ladder_rewarding"));
    popUp->rewardsButton->onClick();
    ASSERT_TRUE(loop.stepUntil([&] {
        auto* shown = openPopUp<MultipleRewardedVideoPopUp>();
        // The old pop-up can still be open for some frames after the button is pressed, so the
        // wait is for one that differs from it.
        return shown && shown != held.get();
    }));
    EXPECT_EQ(manager().getCompletedVideosCount(), 1);
    EXPECT_EQ(ended, 0) << "the ladder reopens while videos remain";
    auto* next = openPopUp<MultipleRewardedVideoPopUp>();
    ASSERT_TRUE(screenshotWhenShown("ladder_watching_one_done"));
    // Closing by the player ends the route even though videos remain, and its callback has to run
    // exactly once.
    closeAsPlayer(*next);
    loop.step(30);
    EXPECT_EQ(ended, 1);

    // Starts at 1 because one video is already done. The remaining calls finish the cycle, so the
    // route now opens in Waiting.
    for (int i = 1; i < Manager::MaxVideoCount; ++i) manager().giveReward();
    MultipleRewardedVideoRoute::startRoute(town, nullptr);
    auto* waiting = waitForPopUp<MultipleRewardedVideoPopUp>();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->stateLayout->activeState(), std::string("Waiting"));
    ASSERT_TRUE(screenshotWhenShown("ladder_waiting"));
    closeAsPlayer(*waiting);
    loop.step(30);
    // No video is ready, and the cycle is renewed as well. Without the renewal the pop-up would
    // still show Waiting, and the missing video would not be what is tested.
    videos.ready = false;
    Manager::relogin();
    advance(Manager::RESET_AFTER_MS);
    MultipleRewardedVideoRoute::startRoute(town, nullptr);
    auto* noVideo = waitForPopUp<MultipleRewardedVideoPopUp>();
    ASSERT_NE(noVideo, nullptr);
    EXPECT_EQ(noVideo->stateLayout->activeState(), std::string("NoVideoAvailable"));
    ASSERT_TRUE(screenshotWhenShown("ladder_no_video"));
}

TEST_F(LadderTest, WithoutTheClipsDataTheGiftBoxOpensAtOnce) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "bw_ladder_without_clips";
    std::filesystem::create_directories(empty);
    // Points the data path at an empty directory and then clears the loaded skeleton files, so
    // clips cached earlier cannot be used.
    engine::Engine::current().application().setDataPath(empty);
    anim::SkeletonFiles::instance().clear();
    setLevel(12);
    Manager::Instance().setIntroShown(true);
    MultipleRewardedVideoRoute::startRoute(town, nullptr);
    auto* popUp = waitForPopUp<MultipleRewardedVideoPopUp>();
    ASSERT_NE(popUp, nullptr);
    popUp->watchButton->onClick();
    videos.end(true);
    EXPECT_EQ(popUp->stateLayout->activeState(), std::string("Rewarding"));
    // True right after the video ends, with no step of the loop between: a pop-up that waited for
    // a missing clip would never let the player collect.
    EXPECT_TRUE(popUp->giftAnimEnded()) << "no clip to wait for";
    EXPECT_TRUE(popUp->giftBox->gameObject().activeSelf());
    // Cleared once more so that nothing remembered while the directory was empty is used by a
    // later test.
    anim::SkeletonFiles::instance().clear();
}

TEST_F(LadderTest, WithoutATownMapTheIntroLogsAndCallsBack) {
    setLevel(16);
    // isTownScene() returns a reference to a replaceable check. Here it answers yes for any scene,
    // so the route goes on to the intro although there is no map.
    MultipleRewardedVideoRoute::isTownScene() = [](GameScene&) { return true; };
    int calls = 0;
    MiniRouteParams params;
    MultipleRewardedVideoRoute::miniRoute(town, params, [&calls] { ++calls; });
    // The callback comes within the call itself, before any step of the loop. A launch step that
    // did not call back would hold up whatever waits for it.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.contains("Custom task wasn't done"));
    EXPECT_TRUE(manager().isIntroShown()) << "the intro is done once its callback ran";
    // The check is shared by all tests in the process, so the replacement is removed at the end.
    MultipleRewardedVideoRoute::isTownScene() = nullptr;
}

TEST_F(LadderTest, SwitchedOffOrJustAfterTheWheelTheLaunchStepOnlyCallsBack) {
    MultipleRewardedVideoRoute::isTownScene() = [](GameScene&) { return true; };
    manager().setIntroShown(true);
    MiniRouteParams afterWheel;
    // The flag is the only difference from `fresh` below, so it alone decides between the two
    // answers.
    afterWheel.dailyBonusWasJustShown = true;
    EXPECT_FALSE(MultipleRewardedVideoRoute::shouldBeAutoShown(afterWheel));
    MiniRouteParams fresh;
    EXPECT_TRUE(MultipleRewardedVideoRoute::shouldBeAutoShown(fresh));
    {
        // The switches apply inside this block. The same parameters were accepted just before it,
        // so the missing pop-up is due to the switches.
        FeatureSwitches off;
        ScopedFeatureSwitches scoped(off);
        int calls = 0;
        MultipleRewardedVideoRoute::miniRoute(town, fresh, [&calls] { ++calls; });
        EXPECT_EQ(calls, 1);
        // A pop-up opens over several frames, so the loop runs on before its absence is checked.
        loop.step(5);
        EXPECT_EQ(openPopUp<MultipleRewardedVideoPopUp>(), nullptr);
    }
    MultipleRewardedVideoRoute::isTownScene() = nullptr;
}

}  // namespace
}  // namespace bw
