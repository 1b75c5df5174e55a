#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/storage/key_value.h"
#include "platform/engine/preferences.h"
#include "shell/routes/route.h"
#include "social/promo/cross_promo_route.h"
#include "social/prompts/invite_friends.h"
#include "social/prompts/like_mini_route.h"
#include "social/prompts/rate_game_pop_up.h"
#include "social/prompts/rate_mini_route.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

struct PromptCase {
    const char* name;
    LaunchPrompt& prompt;
    MiniRoute step;
    bool MiniRouteParams::*shown;
};

std::vector<PromptCase> prompts() {
    return {
        {"rate", RateMiniRoute::prompt(), &RateMiniRoute::miniRoute, &MiniRouteParams::rateGamePopUpWasJustShown},
        {"like", LikeMiniRoute::prompt(), &LikeMiniRoute::miniRoute, &MiniRouteParams::likePopUpWasJustShown},
        {"invite", InviteFriends::prompt(), &InviteFriends::miniRouteInvite,
         &MiniRouteParams::inviteFriendsPopUpWasJustShown},
    };
}

class LaunchPromptsTest : public test::EngineFixture {
protected:
    LaunchPromptsTest() {
        engine::Preferences::setCurrent(nullptr);
        KeyValue::setPrefix("bellwick");
    }
    ~LaunchPromptsTest() override {
        for (const PromptCase& c : prompts()) c.prompt = LaunchPrompt{};
    }
};

TEST_F(LaunchPromptsTest, APromptNobodyFilledIsNeverDueAndTheLaunchGoesOnAtOnce) {
    for (const PromptCase& c : prompts()) {
        SCOPED_TRACE(c.name);
        c.prompt = LaunchPrompt{};
        MiniRouteParams args;
        int next = 0;
        c.step(nullptr, args, [&next] { ++next; });
        EXPECT_EQ(next, 1);
        EXPECT_FALSE(args.*c.shown);
    }
    EXPECT_EQ(KeyValue::readInt(LikeGamePopUp::kShownKey, 0), 0);
}

TEST_F(LaunchPromptsTest, ANotDuePromptIsNotStarted) {
    for (const PromptCase& c : prompts()) {
        SCOPED_TRACE(c.name);
        int started = 0;
        c.prompt.isDue = [](const MiniRouteParams& args) { return !args.freshStart; };
        c.prompt.start = [&started](GameScene*, CallbackVoid) { ++started; };
        MiniRouteParams args;
        args.freshStart = true;
        int next = 0;
        c.step(nullptr, args, [&next] { ++next; });
        EXPECT_EQ(next, 1);
        EXPECT_EQ(started, 0);
        EXPECT_FALSE(args.*c.shown);
    }
}

TEST_F(LaunchPromptsTest, ADuePromptSetsItsFlagAndTheLaunchGoesOnOnceWhenItEnds) {
    for (const PromptCase& c : prompts()) {
        SCOPED_TRACE(c.name);
        CallbackVoid done;
        c.prompt.isDue = [](const MiniRouteParams&) { return true; };
        c.prompt.start = [&done](GameScene*, CallbackVoid end) { done = std::move(end); };
        MiniRouteParams args;
        int next = 0;
        c.step(nullptr, args, [&next] { ++next; });
        EXPECT_TRUE(args.*c.shown);
        EXPECT_EQ(next, 0) << "the launch waits for the prompt";
        ASSERT_TRUE(done);
        done();
        done();
        EXPECT_EQ(next, 1) << "both ends of a prompt continue the launch once";
    }
    EXPECT_EQ(KeyValue::readInt(LikeGamePopUp::kShownKey, 0), 1) << "the like prompt is recorded as shown";
}

TEST(CrossPromoRouteTest, WithItsSwitchOffTheLaunchGoesOnAtOnce) {
    EXPECT_FALSE(CrossPromoRoute::isFeatureEnabled());
    MiniRouteParams args;
    int next = 0;
    CrossPromoRoute::miniRoute(nullptr, args, [&next] { ++next; });
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(args._promo_shown);
}

}  // namespace
}  // namespace bw
