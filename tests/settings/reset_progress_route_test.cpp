#include "settings/reset_progress_route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/wallet/booster_manager.h"
#include "platform/async/completion_source.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "settings_fixture.h"
#include "shell/loading_scene/load_game_services.h"
#include "shell/popups/message_pop_up.h"
#include "shell/widgets/candy_button.h"

namespace bw {
namespace {

// The reset's steps as a test sees them: each call is recorded, the server's answer is the test's.
class ResetProgressRouteTest : public test::SettingsFixture {
protected:
    ResetProgressRouteTest() {
        ProgressResetSteps& steps = ProgressResetSteps::current();
        saved_ = steps;
        steps.resetOnServer = [this] {
            calls.push_back("reset");
            return answer.task();
        };
        steps.deliveryInFlight = [this] { return inFlightFrames > 0 && inFlightFrames-- > 0; };
        steps.holdDeliveries = [this] { calls.push_back("hold"); };
        steps.resumeDeliveries = [this] { calls.push_back("resume"); };
        steps.clearLocalState = [this] { calls.push_back("clear"); };
        steps.reloadGame = [this] { calls.push_back("reload"); };
    }
    // A reset left waiting (for a batch on its way or the server's answer) is answered as failed and run to its
    // end, so no route outlives its test.
    void TearDown() override {
        inFlightFrames = 0;
        answer.trySetResult(false);
        step(12);
        test::SettingsFixture::TearDown();
    }
    ~ResetProgressRouteTest() override { ProgressResetSteps::current() = saved_; }

    MessagePopUp* start() {
        ResetProgressRoute::startResetProgressRoute(town, [this] { ++ended; });
        return waitForPopUp<MessagePopUp>();
    }

    async::CompletionSource<bool> answer;
    int inFlightFrames = 0;
    std::vector<std::string> calls;
    int ended = 0;

private:
    ProgressResetSteps saved_;
};

TEST_F(ResetProgressRouteTest, TheConfirmationAsksWithItsOwnMessage) {
    MessagePopUp* popUp = start();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->gameObject().name(), "ResetProgressConfirmationPopUp");
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Reset Progress");
    EXPECT_FALSE(popUp->label->text().empty());
}

TEST_F(ResetProgressRouteTest, NoOrACloseEndsTheRouteOnceAndChangesNothing) {
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "close" : "no");
        ended = 0;
        MessagePopUp* popUp = start();
        ASSERT_NE(popUp, nullptr);
        if (byClose) {
            closeAsPlayer(*popUp);
        } else {
            popUp->noButton->onClick();
        }
        popUp->onClose();
        EXPECT_EQ(ended, 1);
        waitUntilGone(*popUp);
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(ResetProgressRouteTest, YesThenACloseDuringTheHideDoesNotEndTheRoute) {
    MessagePopUp* popUp = start();
    ASSERT_NE(popUp, nullptr);
    popUp->yesButton->onClick();
    popUp->onClose();
    popUp->noButton->onClick();
    EXPECT_EQ(ended, 0);
}

TEST_F(ResetProgressRouteTest, AFailedResetResumesDeliveriesClearsNothingAndEndsTheRoute) {
    MessagePopUp* popUp = start();
    ASSERT_NE(popUp, nullptr);
    popUp->yesButton->onClick();
    step(3);
    EXPECT_EQ(indicator->shown, 1);
    EXPECT_EQ(indicator->hidden, 0);
    answer.setResult(false);
    step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"hold", "reset", "resume"}));
    EXPECT_EQ(indicator->hidden, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(ResetProgressRouteTest, ASuccessfulResetClearsTheLocalStateThenReloadsOnceAndNeverReturns) {
    MessagePopUp* popUp = start();
    ASSERT_NE(popUp, nullptr);
    popUp->yesButton->onClick();
    step(3);
    answer.setResult(true);
    step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"hold", "reset", "clear", "resume", "reload"}));
    EXPECT_EQ(indicator->shown, 1);
    EXPECT_EQ(indicator->hidden, 1);
    EXPECT_EQ(ended, 0);
}

TEST_F(ResetProgressRouteTest, ABatchOnItsWayIsAnsweredBeforeTheResetIsAskedFor) {
    inFlightFrames = 5;
    MessagePopUp* popUp = start();
    ASSERT_NE(popUp, nullptr);
    popUp->yesButton->onClick();
    step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"hold"}));
    step(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"hold", "reset"}));
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// The game's own steps over the test's holders and queue.
class GameProgressResetStepsTest : public test::SettingsFixture {
protected:
    GameProgressResetStepsTest() {
        ResetProgressHooks& hooks = LocalApi::resetProgressHooks();
        hooks.stopActiveTutorial = [this] { ++tutorialsStopped; };
        hooks.resetAnalytics = [this] { ++analyticsReset; };
        LoadGameServices::current().reAuthenticateUsingData = [this](ILoadingTaskV2Ptr, CallbackVoid) { ++reloads; };
        queue.pending.holdDeliveries();
    }
    ~GameProgressResetStepsTest() override {
        LocalApi::resetProgressHooks() = {};
        LoadGameServices::current() = {};
    }

    int tutorialsStopped = 0;
    int analyticsReset = 0;
    int reloads = 0;
};

TEST_F(GameProgressResetStepsTest, ClearingDropsBoostersQueueTutorialAndCountersAndTheReloadRunsOnce) {
    auto preparing = queue.pending.prepareForUse();
    ASSERT_TRUE(stepUntil([&] { return preparing.isCompleted(); }));
    BoosterManager::setActiveBoosters({Booster::Breakdown, Booster::Duplicate});
    queue.publishFreshRecord();
    ASSERT_TRUE(queue.pending.addAction(test::energySave(9), PendingActionMode::SaveLater));
    const ProgressResetSteps steps = ProgressResetSteps::game();
    EXPECT_TRUE(steps.deliveryInFlight() == queue.pending.isRequestInProcess());
    steps.clearLocalState();
    EXPECT_TRUE(BoosterManager::getActiveBoosters().empty());
    EXPECT_FALSE(queue.pending.holder()->hasPendingActions());
    EXPECT_EQ(tutorialsStopped, 1);
    EXPECT_EQ(analyticsReset, 1);
    steps.resumeDeliveries();
    EXPECT_FALSE(queue.pending.deliveriesHeld());
    steps.reloadGame();
    EXPECT_EQ(reloads, 1);
}

}  // namespace
}  // namespace bw
