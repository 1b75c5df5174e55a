/*
 * Checks both ways into the update window: the launch step, which passes straight on without one,
 * and the route for a needed update, which shows it and then runs its continuation. Continuations
 * are counted in local integers, and visits to the store are read from the fixture's recorder.
 */
#include "settings/update_game_route.h"

#include <gtest/gtest.h>

#include "config/game_features.h"
#include "settings_fixture.h"
#include "shell/popups/message_pop_up.h"
#include "shell/widgets/candy_button.h"

namespace bw {
namespace {

class UpdateGameRouteTest : public test::SettingsFixture {};

TEST_F(UpdateGameRouteTest, TheLaunchStepShowsNothingAndGoesOnAtOnceWithTheSwitchOnOrOff) {
    for (const bool on : {false, true}) {
        FeatureSwitches switches;
        switches.updateGameFeature = on;
        ScopedFeatureSwitches scoped(switches);
        for (const bool freshStart : {true, false}) {
            MiniRouteParams args;
            args.freshStart = freshStart;
            int next = 0;
            UpdateGameRoute::miniRoute(town, args, [&next] { ++next; });
            // Already 1 before any step, in all four combinations of switch and fresh start.
            EXPECT_EQ(next, 1);
        }
    }
    EXPECT_FALSE(UpdateGameRoute::startInSession());
    step(10);
    EXPECT_EQ(openPopUp<MessagePopUp>(), nullptr);
}

TEST_F(UpdateGameRouteTest, UpdateNeededTwiceShowsTheWindowTwiceAndTheFirstContinuationRunsOnce) {
    int retries = 0;
    UpdateGameRoute::startRoute([&retries] { ++retries; });
    MessagePopUp* first = waitForPopUp<MessagePopUp>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "UpdateGamePopUp");
    EXPECT_EQ(first->popUpBackground->popUpTitle->text(), "Update Game");
    first->continueButton->onClick();
    // The click has already ended the route, so this second ending must not run the continuation
    // again.
    first->onClose();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(opened.storeListings.size(), 1u);
    waitUntilGone(*first);

    UpdateGameRoute::startRoute([&retries] { ++retries; });
    MessagePopUp* second = waitForPopUp<MessagePopUp>();
    ASSERT_NE(second, nullptr);
    closeAsPlayer(*second);
    EXPECT_EQ(retries, 2) << "closing without Update also retries the log-in";
    EXPECT_EQ(opened.storeListings.size(), 1u);
}

TEST_F(UpdateGameRouteTest, AWindowThatCannotOpenEndsTheRouteOnlyAfterThePause) {
    // This pending open keeps the update window from opening.
    MessagePopUp::createPopUp(town, "ResetProgressConfirmationPopUp", {});
    int retries = 0;
    UpdateGameRoute::startRoute([&retries] { ++retries; });
    // Half a second before the pause ends nothing may have run; one more second lands half a
    // second past it.
    stepSeconds(UpdateGameRoute::kCloseAfterSeconds - 0.5);
    EXPECT_EQ(retries, 0);
    stepSeconds(1.0);
    EXPECT_EQ(retries, 1);
}

}  // namespace
}  // namespace bw
