/*
 * Plays the daily rewarded video from its start to the claimed coins, then checks the button that
 * counts down to the next one and the action that stores the reward. A test starts the route, ends
 * the playing video by hand with success or failure, and acts on the result pop-up. What was
 * granted is read from the coin balance and from the queued actions, and a counter records how
 * often the route reported its end. The button tests skip the route and queue the reward action
 * themselves, so that the watch time is known exactly.
 */
#include <gtest/gtest.h>

#include "core/time/backend_time_manager.h"
#include "game/economy/economy_pending_actions.h"
#include "game/economy/rewards/player_daily_rewarded_video.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/currency_actions.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "record/actions/pending_action_registry.h"
#include "record/pending/pending_action_parcel.h"
#include "screens/economy/rewards/daily_rewarded_video_coins_button.h"
#include "screens/economy/rewards/daily_rewarded_video_route.h"
#include "screens/economy/rewards/rewarded_video_pop_up.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/state_layout.h"
#include "support/economy/store_screens_fixture.h"

namespace bw {
namespace {

// Twenty-four hours in milliseconds: 24 * 60 * 60 * 1000.
constexpr std::int64_t kDay = 86'400'000;

class DailyRewardedVideoTest : public test::StoreScreensFixture {
protected:
    // The end callback captures this fixture and adds to its counter, which is not reset here. A
    // test that starts the route several times sets it back to 0 itself.
    void start() {
        DailyRewardedVideoRoute::startRewardedVideoRoute(VideoAdReferrer::BuyCoinsFreeVideo, *town,
                                                         [this] { ++ended; });
    }
    // A video must already be playing, so this comes after start() or after a tap on the button
    // for another video. Null means that no result pop-up came.
    RewardedVideoPopUp* watchAndWaitForResult() {
        videos.end(true);
        return waitForPopUp<RewardedVideoPopUp>();
    }
    // Counts the whole queue, including rewards from earlier in the same test, so repeated runs
    // compare the count before and after.
    std::size_t rewardsQueued() const { return queuedParams(DailyRewardedVideoAction::kActionId).size(); }
    std::vector<std::string> coinCredits() const { return queuedParams(AddCoinsKind::kActionId); }
    BackendTime lastWatch() { return readDailyRewardedVideo(record()).lastRewardedVideoWatch; }

    int ended = 0;
};

TEST_F(DailyRewardedVideoTest, AWatchedVideoShowsSixtyAndCollectCreditsThemOnceWithTheWatchTime) {
    start();
    ASSERT_EQ(videos.playing.size(), 1u);
    EXPECT_EQ(videos.referrers, std::vector<VideoAdReferrer>{VideoAdReferrer::BuyCoinsFreeVideo});
    RewardedVideoPopUp* result = watchAndWaitForResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->coinsLabel->text(), "+60");
    // The state id is compared as exact text, so the spelling has to match the one used by the
    // pop-up's layout.
    EXPECT_EQ(result->stateLayout->activeState(), std::string("Standart")) << "another video is ready";
    EXPECT_EQ(coins(), 0) << "nothing is credited before the claim";
    ASSERT_TRUE(screenshotWhenShown("rewarded_video_result_standart"));

    // Read right before the click, because the stored watch time is compared for equality and a
    // later reading could differ.
    const BackendTime claimed = BackendTime::Now();
    // The second click arrives before the loop steps, while the pop-up is still there, and must
    // add neither coins nor another queued reward.
    result->buttonCollect->onClick();
    result->buttonCollect->onClick();
    loop.step(5);
    EXPECT_EQ(coins(), 60);
    EXPECT_EQ(rewardsQueued(), 1u) << "claim and close queue one reward";
    EXPECT_EQ(coinCredits().size(), 1u);
    EXPECT_EQ(lastWatch(), claimed);
    EXPECT_EQ(ended, 1) << "the collect closes the pop-up, which ends the route";
    EXPECT_EQ(openPopUp<RewardedVideoPopUp>(), nullptr);
    EXPECT_EQ(videos.flowPoints, std::vector<std::string>{"RewardedVideoTask/Video1"});
}

TEST_F(DailyRewardedVideoTest, ASecondVideoGivesOneHundredFiftyInsteadOfSixty) {
    start();
    RewardedVideoPopUp* first = watchAndWaitForResult();
    ASSERT_NE(first, nullptr);
    // Asking for another video claims nothing yet: the route has not ended, and the 60 coins are
    // replaced by 150 and not added to them, so the balance ends at 150 and not 210.
    first->buttonMore->onClick();
    loop.step(2);
    // The list holds videos still playing, so the finished first one no longer counts.
    ASSERT_EQ(videos.playing.size(), 1u) << "the second video plays";
    EXPECT_EQ(openPopUp<RewardedVideoPopUp>(), nullptr) << "the first result is hidden";
    EXPECT_EQ(ended, 0);

    RewardedVideoPopUp* second = watchAndWaitForResult();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->coinsLabel->text(), "+150");
    EXPECT_EQ(second->stateLayout->activeState(), std::string("NoMore")) << "two videos at most";
    ASSERT_TRUE(screenshotWhenShown("rewarded_video_result_no_more"));
    // Closes the pop-up without the collect button. The coins are credited all the same, so
    // leaving the result does not lose them.
    closeAsPlayer(*second);
    loop.step(2);
    EXPECT_EQ(coins(), 150);
    EXPECT_EQ(rewardsQueued(), 1u);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(videos.flowPoints, (std::vector<std::string>{"RewardedVideoTask/Video1", "RewardedVideoTask/Video2"}));
}

TEST_F(DailyRewardedVideoTest, WhatEachEndOfTheRouteGrants) {
    // One way for the route to end. The play function takes over after start(), and coins is the
    // expected change of the balance, not its final value.
    struct Case {
        const char* name;
        std::function<void()> play;
        std::int32_t coins;
    };
    const std::vector<Case> cases = {
        {"a first video that fails", [this] { videos.end(false); }, 0},
        {"a second video that fails keeps the first result's coins",
         [this] {
             RewardedVideoPopUp* first = watchAndWaitForResult();
             // Inside a lambda a failed ASSERT leaves the lambda and not the test, so the checks
             // after row.play() still run for that row.
             ASSERT_NE(first, nullptr);
             first->buttonMore->onClick();
             loop.step(2);
             // The second video fails after the first was watched to its end, so the route falls
             // back to the first result: 60 coins and one queued reward.
             videos.end(false);
         },
         60},
        {"a result pop-up that cannot open",
         [this] {
             // Planning an open here occupies the slot before the video ends, so the route cannot
             // show its own result and has to grant the 60 coins without a claim.
             ASSERT_TRUE(PopUp::planPopUpOpen<RewardedVideoPopUp>(town, nullptr)) << "another open is pending";
             videos.end(true);
             loop.step(3);
         },
         60},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CoinsManager::relogin();
        CoinsManager::Instance().init();
        // Taken after the coins manager is set up again, since the rows share one fixture and only
        // the difference belongs to this row.
        const std::int32_t before = coins();
        const std::size_t rewardsBefore = rewardsQueued();
        ended = 0;
        start();
        row.play();
        loop.step(2);
        EXPECT_EQ(coins() - before, row.coins);
        // A row without coins must queue no reward action at all, and that action is also what
        // carries the watch time.
        EXPECT_EQ(rewardsQueued() - rewardsBefore, row.coins > 0 ? 1u : 0u);
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(DailyRewardedVideoTest, ASecondVideoIsOfferedOnlyWhenAnotherIsReady) {
    start();
    // Changed after the first video has started, so that one still plays and just the offer of a
    // second is affected.
    videos.ready = false;
    RewardedVideoPopUp* result = watchAndWaitForResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->stateLayout->activeState(), std::string("NoMore"));
    EXPECT_FALSE(result->params().showWatchMore);
}

TEST_F(DailyRewardedVideoTest, TheButtonIsAvailableAgainTwentyFourHoursAfterTheRewardToTheMillisecond) {
    engine::GameObject& object = *engine::GameObject::create("Button");
    auto* layout = object.addComponent<StateLayout>();
    // Each variant shows one child node and bears the name the button is expected to select.
    for (const char* state : {"Available", "Wait"}) {
        StateLayoutVariant variant;
        variant.id = state;
        variant.visibleNodes.push_back({engine::GameObject::create(state, &object)});
        layout->variants.push_back(std::move(variant));
    }
    // The variants were added after the component was created, so its cache has to be rebuilt
    // before a state is chosen.
    layout->rebuildCache();
    engine::GameObject& timerObject = *engine::GameObject::create("Timer", &object);
    timerObject.addComponent<ui::Label>();
    auto* timer = timerObject.addComponent<BackwardTimer>();
    timer->timerLabel = timerObject.addComponent<CandyLabel>();
    auto* button = object.addComponent<DailyRewardedVideoCoinsButton>();
    button->rewardedVideoState = layout;
    button->timer = timer;

    button->refresh();
    EXPECT_EQ(button->state(), DailyRewardedVideoCoinsButton::RewardedVideoState::Available) << "never rewarded";

    PlayerDailyRewardedVideo watched;
    watched.lastRewardedVideoWatch = BackendTime::Now();
    // Stores the watch time through the action the route itself queues, with a default gift, as
    // only the time matters here.
    queue.pending.addAction(std::make_shared<DailyRewardedVideoAction>(BonusGift(), watched),
                            PendingActionMode::SaveImmediately);
    button->refresh();
    EXPECT_EQ(button->state(), DailyRewardedVideoCoinsButton::RewardedVideoState::Wait);
    EXPECT_EQ(layout->activeState(), std::string("Wait"));
    EXPECT_EQ(timer->endTime(), watched.lastRewardedVideoWatch + kDay);

    // After 86,399,999 ms the button still waits. One more millisecond reaches the end time
    // exactly, and that moment already counts as available.
    loop.clock->shiftWallClockMs(kDay - 1);
    button->refresh();
    EXPECT_EQ(button->state(), DailyRewardedVideoCoinsButton::RewardedVideoState::Wait) << "one millisecond early";
    loop.clock->shiftWallClockMs(1);
    // Calls the timer and not refresh(), so the change of state can only come from the timer
    // reaching its end.
    timer->updateTimer();
    EXPECT_EQ(button->state(), DailyRewardedVideoCoinsButton::RewardedVideoState::Available)
        << "the countdown's end refreshes the button";
}

TEST_F(DailyRewardedVideoTest, WhileGameTimeIsInvalidTheButtonKeepsItsLookAndNoCountdownRuns) {
    PlayerDailyRewardedVideo watched;
    watched.lastRewardedVideoWatch = BackendTime::Now();
    queue.pending.addAction(std::make_shared<DailyRewardedVideoAction>(BonusGift(), watched),
                            PendingActionMode::SaveImmediately);
    // With valid time a video watched just now would put the button into Wait. Here it must keep
    // the state it was created with and leave the timer unset.
    BackendTimeManager::Instance()->setTimeValidity(false);
    engine::GameObject& object = *engine::GameObject::create("Button");
    auto* timer = engine::GameObject::create("Timer", &object)->addComponent<BackwardTimer>();
    auto* button = object.addComponent<DailyRewardedVideoCoinsButton>();
    button->timer = timer;
    button->refresh();
    EXPECT_EQ(button->state(), DailyRewardedVideoCoinsButton::RewardedVideoState::Available);
    EXPECT_FALSE(timer->isSet());
    // The time manager is a shared instance, so validity is restored for whatever runs next. The
    // checks above are EXPECTs, which do not return early, so this line is reached.
    BackendTimeManager::Instance()->setTimeValidity(true);
}

TEST_F(DailyRewardedVideoTest, TheRewardActionIsRebuiltFromItsParcelAndReplaysTheGiftThenTheState) {
    PendingActionRegistry registry;
    // The registry can rebuild an action only after its kind is registered, so this precedes
    // create().
    registerEconomyActions(registry);
    BonusGift gift;
    gift.crystals = 7;
    PlayerDailyRewardedVideo state;
    // A fixed time lets the parameters and the replayed state be compared with the same literal.
    state.lastRewardedVideoWatch = BackendTime::createFromBackendTime(1'704'100'000'000);
    const auto action = std::make_shared<DailyRewardedVideoAction>(gift, state);
    const JSONObject params = action->getActionParams();
    EXPECT_EQ(params.getObject("gift").value_or(JSONObject()).ToString(), gift.toJSON().ToString());
    EXPECT_EQ(params.getObject("state").value_or(JSONObject()).getLong("lastRewardedVideoWatch"), 1'704'100'000'000);
    EXPECT_EQ(params.getInt("giftVersion"), 1);
    // Goes through the parcel and back. Equal parameter text on both sides shows that gift, state
    // and version survive the trip.
    const PendingActionPtr rebuilt = registry.create(PendingActionParcel::create(action));
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->getActionParams().ToString(), action->getActionParams().ToString());

    // A fresh player apart from the fixture's record: 3 crystals plus the gift's 7 give 10, and
    // the watch time is set by the same call.
    Player replayed;
    replayed.coreData->crystals = 3;
    rebuilt->updatePlayer(replayed);
    EXPECT_EQ(replayed.coreData->crystals, 10);
    EXPECT_EQ(readDailyRewardedVideo(replayed).lastRewardedVideoWatch.asBackendTime(), 1'704'100'000'000);
}

}  // namespace
}  // namespace bw
