/*
 * Checks when the rate, like and invite prompts are due and how their pop-ups store a showing or a
 * player's answer. A test writes a prompt's saved values, directly or through the pop-up's mark
 * methods, and then asks PromptDueTests about a level, a launch or the route flags. Saved values
 * outlast a single check, so the rate and invite tables write both of their keys for each row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/storage/key_value.h"
#include "platform/engine/preferences.h"
#include "social/prompts/invite_friends.h"
#include "social/prompts/prompt_due_tests.h"
#include "social/prompts/rate_game_pop_up.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class PromptsDueTest : public test::EngineFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so this runs before each one. Tests
    // that write no keys first count on finding no earlier showing.
    PromptsDueTest() {
        engine::Preferences::setCurrent(nullptr);
        KeyValue::setPrefix("bellwick");
    }
};

TEST_F(PromptsDueTest, TheRatePromptIsDueByLaunchesSinceItsLastShowingAndTheBandsThreshold) {
    struct Case {
        std::int32_t level, launch, lastShown;
        bool rated, due;
    };
    // Most rows sit in pairs around a limit. With no showing stored (0) the prompt is due at once
    // from level 3, even when rated. After a showing at launch 14 a gap of 5 is enough, while
    // after one at 15 launch 25 is due and 24 is not. After 50, a gap of 20 is enough unrated, but
    // a rated game needs 40. A last showing later than the current launch (30 against 10) is not
    // due.
    const std::vector<Case> cases = {
        {2, 100, 0, false, false},  {2, 150, 1, true, false},  {3, 0, 0, false, true},     {3, 5, 0, true, true},
        {3, 25, 15, false, true},   {3, 24, 15, false, false}, {3, 19, 14, false, true},   {3, 19, 15, false, false},
        {3, 25, 15, true, false},   {3, 40, 20, true, true},   {3, 39, 20, true, false},   {3, 70, 50, false, true},
        {3, 90, 50, true, true},    {3, 89, 50, true, false},  {3, 150, 100, false, true}, {3, 150, 100, true, true},
        {3, 149, 100, true, false}, {3, 10, 30, false, false}, {3, 35, 30, false, false},
    };
    for (const Case& c : cases) {
        KeyValue::writeInt(RateGamePopUp::kShownKey, c.lastShown);
        KeyValue::writeInt(RateGamePopUp::kRatedKey, c.rated ? 1 : 0);
        EXPECT_EQ(PromptDueTests::isRateDue(c.level, c.launch), c.due)
            << "level " << c.level << ", launch " << c.launch << ", last " << c.lastShown << ", rated " << c.rated;
    }
}

TEST_F(PromptsDueTest, TheRatePromptStoresLaunchZeroAsOneAndTheRating) {
    // A stored 0 reads as never shown and makes the prompt due at once, so a showing in launch 0
    // has to be kept as 1 to count.
    RateGamePopUp::markShown(0);
    EXPECT_EQ(RateGamePopUp::getLastShownLaunch(), 1);
    RateGamePopUp::markShown(17);
    EXPECT_EQ(RateGamePopUp::getLastShownLaunch(), 17);
    EXPECT_FALSE(RateGamePopUp::isRated());
    RateGamePopUp::markRated();
    EXPECT_TRUE(RateGamePopUp::isRated());
    EXPECT_EQ(KeyValue::readInt("rate.liked", 0), 1);
}

TEST_F(PromptsDueTest, TheLikePromptShowsOnceBetweenLevelsSixteenAndFortyNineOutsideTheFirstRun) {
    struct Case {
        const char* what;
        bool freshStart, inviteShown, rateShown;
        std::int32_t level;
        bool due;
    };
    const std::vector<Case> cases = {
        {"a later run at 16", false, false, false, 16, true},
        {"a later run at 49", false, false, false, 49, true},
        {"the first run after the start", true, false, false, 16, false},
        {"after the invite prompt", false, true, false, 20, false},
        {"after the rate prompt", false, false, true, 20, false},
        {"level 15", false, false, false, 15, false},
        {"level 50", false, false, false, 50, false},
    };
    for (const Case& c : cases) {
        MiniRouteParams args;
        args.freshStart = c.freshStart;
        args.inviteFriendsPopUpWasJustShown = c.inviteShown;
        args.rateGamePopUpWasJustShown = c.rateShown;
        EXPECT_EQ(PromptDueTests::isLikeDue(args, c.level), c.due) << c.what;
    }
    LikeGamePopUp::markShown();
    EXPECT_FALSE(PromptDueTests::isLikeDue(MiniRouteParams(), 20)) << "shown once";
    // Clears the showing, so that only the liked mark can hold the prompt back in the next check.
    KeyValue::writeInt(LikeGamePopUp::kShownKey, 0);
    LikeGamePopUp::markLiked();
    EXPECT_FALSE(PromptDueTests::isLikeDue(MiniRouteParams(), 20)) << "liked";
}

TEST_F(PromptsDueTest, TheInvitePromptIsDueFromLevelFiveByLaunchesSinceItsLastShowing) {
    struct Case {
        std::int32_t level, launch, lastShown;
        bool invited, due;
    };
    // The gap grows with the last showing: 8 launches after 2, 15 after 15, 25 after 50 and 55
    // after 65. An earlier invitation lengthens it to 13 after 2 and to 45 after 50.
    const std::vector<Case> cases = {
        {4, 100, 0, false, false}, {5, 0, 0, false, true},     {5, 30, 15, false, true},  {5, 29, 15, false, false},
        {5, 120, 65, false, true}, {5, 119, 65, false, false}, {5, 10, 2, false, true},   {5, 9, 2, false, false},
        {5, 15, 2, true, true},    {5, 14, 2, true, false},    {5, 75, 50, false, true},  {5, 74, 50, false, false},
        {5, 95, 50, true, true},   {5, 94, 50, true, false},   {5, 160, 105, true, true}, {5, 10, 30, false, false},
    };
    for (const Case& c : cases) {
        KeyValue::writeInt(InviteFriendsPopUp::kShownKey, c.lastShown);
        KeyValue::writeBool(InviteFriendsPopUp::kInvitedKey, c.invited);
        EXPECT_EQ(PromptDueTests::isInviteDue(MiniRouteParams(), c.level, c.launch), c.due)
            << "level " << c.level << ", launch " << c.launch << ", last " << c.lastShown << ", invited " << c.invited;
    }
}

TEST_F(PromptsDueTest, TheInvitePromptStaysAwayInTheFirstRunAndAfterTheRateOrLikePrompt) {
    for (bool MiniRouteParams::*flag : {&MiniRouteParams::freshStart, &MiniRouteParams::rateGamePopUpWasJustShown,
                                        &MiniRouteParams::likePopUpWasJustShown}) {
        MiniRouteParams args;
        args.*flag = true;
        EXPECT_FALSE(PromptDueTests::isInviteDue(args, 20, 50));
    }
    // The same level and launch without a flag are due, which shows that the flags alone held the
    // prompt back in the loop.
    EXPECT_TRUE(PromptDueTests::isInviteDue(MiniRouteParams(), 20, 50)) << "never shown";
    InviteFriendsPopUp::markShown(0);
    EXPECT_EQ(InviteFriendsPopUp::getLastShownLaunch(), 1) << "launch 0 is stored as 1";
}

}  // namespace
}  // namespace bw
