/*
 * Runs the rate, like and invite prompts from one table, so the same launch rule is checked for
 * all three: the callback given at the start runs exactly once, whether the window is closed, its
 * main button is pressed or it cannot open. The fixture counts those callbacks in `continued_`,
 * which the table loops reset before starting the next prompt. Where a window is needed, a test
 * waits for it first and then acts on it. The other tests look at what single prompts store, log,
 * open or skip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/game_config.h"
#include "core/storage/key_value.h"
#include "platform/engine/settings.h"
#include "shell/popups/message_pop_up.h"
#include "shell/routes/route.h"
#include "shell/widgets/candy_button.h"
#include "social/prompts/invite_friends.h"
#include "social/prompts/like_mini_route.h"
#include "social/prompts/rate_game_pop_up.h"
#include "social/prompts/rate_mini_route.h"
#include "social/social_screens_fixture.h"

namespace bw {
namespace {

// How a prompt's run starts, which design it opens and what its main button leaves behind.
struct PromptCase {
    const char* name;
    void (*start)(GameScene* scene, CallbackVoid callback);
    const char* design;
};

// The order matters: tests take the like prompt as kPrompts[1] and the invite prompt as
// kPrompts[2], so a new row belongs at the end.
const std::vector<PromptCase> kPrompts{
    {"rate", &RateMiniRoute::startRateRoute, RateGamePopUp::kDesign},
    {"like", &LikeMiniRoute::startLikeRoute, LikeGamePopUp::kDesign},
    {"invite", &InviteFriends::startRoute, InviteFriendsPopUp::kDesign},
};

class LaunchPromptsTest : public test::SocialScreensFixture {
protected:
    MessagePopUp* start(const PromptCase& prompt) {
        prompt.start(town, [this] { ++continued_; });
        return waitForPopUp<MessagePopUp>();
    }
    // ASSERT_TRUE needs a void function and returns from this helper alone, so after a missing
    // button the calling test still runs its own checks.
    void pressMainButton(MessagePopUp& popUp) {
        ASSERT_TRUE(popUp.continueButton);
        popUp.continueButton->onClick();
    }
    int continued_ = 0;
};

TEST_F(LaunchPromptsTest, ClosingAPromptContinuesTheLaunchOnceAndLeavesNoOtherTrace) {
    for (const PromptCase& prompt : kPrompts) {
        SCOPED_TRACE(prompt.name);
        continued_ = 0;
        MessagePopUp* popUp = start(prompt);
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(continued_, 0) << "the launch waits for the prompt";
        closeAsPlayer(*popUp);
        waitUntilGone(*popUp);
        EXPECT_EQ(continued_, 1);
    }
    // Checked once after the loop, so a trace left by one of the three prompts still shows here.
    EXPECT_FALSE(RateGamePopUp::isRated());
    EXPECT_FALSE(LikeGamePopUp::isLiked());
    EXPECT_TRUE(test::SocialScreensFixture::journalLinesWith("showShareSheet").empty());
}

TEST_F(LaunchPromptsTest, ThePromptsMainButtonDoesItsWorkAndContinuesTheLaunchOnce) {
    // The like prompt builds its page address from this id; the journal check after the loop looks
    // for the same digits.
    engine::Settings::set("community.facebookGroupId", "100000000000001");
    for (const PromptCase& prompt : kPrompts) {
        SCOPED_TRACE(prompt.name);
        continued_ = 0;
        MessagePopUp* popUp = start(prompt);
        ASSERT_NE(popUp, nullptr);
        pressMainButton(*popUp);
        EXPECT_EQ(continued_, 1);
        // The button has already used the callback, so this second close must leave the counter at
        // 1. The 60 steps also let a late callback show itself.
        popUp->onClose();
        step(60);
        EXPECT_EQ(continued_, 1) << "a later close of the hiding pop-up continues nothing";
    }
    EXPECT_EQ(KeyValue::readInt(RateGamePopUp::kRatedKey, 0), 1);
    EXPECT_EQ(journalLinesWith("market://details?id=" + GameConfig::PackageId().androidPackage).size(), 1u);
    EXPECT_TRUE(LikeGamePopUp::isLiked());
    EXPECT_EQ(journalLinesWith("https://www.facebook.com/100000000000001/").size(), 1u)
        << "without the social network's app the page opens on its site";
    const std::vector<std::string> shares = journalLinesWith("showShareSheet");
    ASSERT_EQ(shares.size(), 1u);
    // The literal holds a backslash and an n, not a line break: the journal is expected to keep
    // the break in escaped form.
    EXPECT_NE(shares[0].find("the house!\\n" + GameConfig::InviteUrl()), std::string::npos) << shares[0];
}

TEST_F(LaunchPromptsTest, TheLikeWindowsNoButtonEndsThePromptWithoutALike) {
    MessagePopUp* popUp = start(kPrompts[1]);
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(popUp->noButton);
    popUp->noButton->onClick();
    EXPECT_EQ(continued_, 1);
    EXPECT_FALSE(LikeGamePopUp::isLiked());
}

TEST_F(LaunchPromptsTest, APromptWhoseWindowCannotOpenContinuesTheLaunchAtOnce) {
    // Each design is registered again with a builder that adds nothing, so the scene has no pop-up
    // component for the prompt to work with.
    engine().scenes().registerScene(RateGamePopUp::kDesign, [](engine::GameObject&) {});
    engine().scenes().registerScene(LikeGamePopUp::kDesign, [](engine::GameObject&) {});
    engine().scenes().registerScene(InviteFriendsPopUp::kDesign, [](engine::GameObject&) {});
    for (const PromptCase& prompt : kPrompts) {
        SCOPED_TRACE(prompt.name);
        continued_ = 0;
        prompt.start(town, [this] { ++continued_; });
        // There is no window to wait for, so a fixed number of steps runs; a second, late callback
        // would raise the counter to 2.
        step(30);
        EXPECT_EQ(continued_, 1);
    }
}

TEST_F(LaunchPromptsTest, TheRatePromptStoresTheLaunchOfItsShowingAndThePromptsOpening) {
    queue.api.currentPlayer()->launch = 0;
    RateMiniRoute::startRateRoute(town, [this] { ++continued_; });
    EXPECT_EQ(RateGamePopUp::getLastShownLaunch(), 1) << "launch 0 is stored as 1";
    EXPECT_TRUE(logContains("logEvent Rate Game Action\\trateType=(string)Rate_Promt_Opened"));
}

TEST_F(LaunchPromptsTest, ARequestedNativeReviewReplacesTheRateWindow) {
    NativePlugins::current().native.setAndroidNativeReviewsEnabled(true);
    // Whether a review can be requested depends on the plug-in host, so the test asks first and
    // skips itself on a refusal.
    if (!NativePlugins::current().native.tryToShowNativeReview()) GTEST_SKIP() << "the plug-in host refuses a review";
    RateMiniRoute::startRateRoute(town, [this] { ++continued_; });
    EXPECT_EQ(continued_, 1);
    // A rate window that opened late, beside the native review, would be found after these steps.
    step(30);
    EXPECT_EQ(openPopUp<MessagePopUp>(), nullptr);
    EXPECT_TRUE(logContains("Native_Rate_Opened"));
}

TEST_F(LaunchPromptsTest, TheInvitePromptStoresItsShowingAndReportsBothSteps) {
    queue.api.currentPlayer()->launch = 31;
    MessagePopUp* popUp = start(kPrompts[2]);
    ASSERT_NE(popUp, nullptr);
    // Read before the button is pressed: showing the prompt is enough to store the launch.
    EXPECT_EQ(InviteFriendsPopUp::getLastShownLaunch(), 31);
    pressMainButton(*popUp);
    EXPECT_TRUE(logContains("referrer=(string)Invite_Friends_Popup   inviteType=(string)Invite_Promt_Opened"));
    EXPECT_TRUE(logContains("referrer=(string)Invite_Friends_Popup   inviteType=(string)Invite_Clicked"));
    EXPECT_TRUE(logContains(
        "logEvent social_invite\\tsocial_location_invited=(string)InviteRoute   social_service_used=(string)native"));
}

// The steps whose run's flags keep them away continue at once and set nothing.
TEST_F(LaunchPromptsTest, AFirstRunAfterTheStartKeepsTheLikeAndInvitePromptsAway) {
    struct Step {
        MiniRoute route;
        bool MiniRouteParams::*shown;
    };
    for (const Step& s : {Step{&LikeMiniRoute::miniRoute, &MiniRouteParams::likePopUpWasJustShown},
                          Step{&InviteFriends::miniRouteInvite, &MiniRouteParams::inviteFriendsPopUpWasJustShown}}) {
        MiniRouteParams args;
        args.freshStart = true;
        int next = 0;
        s.route(town, args, [&next] { ++next; });
        EXPECT_EQ(next, 1);
        // Member access binds before `.*`, so this reads args.*(s.shown): the flag that belongs to
        // the step in hand.
        EXPECT_FALSE(args.*s.shown);
    }
    EXPECT_FALSE(LikeGamePopUp::isShown());
}

TEST_F(LaunchPromptsTest, TheCommunityPageOpensInTheAppWhenItIsInstalled) {
    NativePlugins::current().device.script.installedPackages = {"com.facebook.katana"};
    LikeMiniRoute::openGroup("4242");
    EXPECT_EQ(journalLinesWith("fb://page/4242").size(), 1u);
    EXPECT_TRUE(journalLinesWith("facebook.com").empty());
}

}  // namespace
}  // namespace bw
