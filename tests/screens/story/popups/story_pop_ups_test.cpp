/*
 * Opens the day banner, the day summary and the story slides on a board and steps the frame loop
 * through their animations and closings. The pop-ups come up through their scenes, so a test calls
 * create, waits for the pop-up to show and only then reads its nodes. Closings are counted by a
 * listener that watch attaches. Times are turned into frames at 60 per second, and checks keep
 * some distance from the exact moment because events land on whole frames.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "screens/story/popups/complete_day_pop_up.h"
#include "screens/story/popups/game_story_pop_up.h"
#include "screens/story/popups/new_day_pop_up.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"
#include "support/economy/pop_ups_fixture.h"

namespace bw {
namespace {

class StoryPopUpsTest : public test::PopUpsEconomyFixture {
protected:
    // The scenes are registered before any test calls create.
    StoryPopUpsTest() {
        engine::SceneManager& scenes = loop.engine.scenes();
        NewDayPopUp::registerScene(scenes);
        CompleteDayPopUp::registerScene(scenes);
        GameStoryPopUp::registerScene(scenes);
    }
    // A null pop-up is passed through untouched, so the caller's own assertion reports it instead
    // of a crash here.
    template <class T>
    T* watch(T* popUp) {
        if (popUp) popUp->signalOnClose().addListener([this] { ++closes; });
        return popUp;
    }
    // Adding 0.5 rounds to the nearest frame, since the cast alone would cut a product just under
    // 42 down to 41. For example, 1.6 seconds makes 96 frames.
    void seconds(double count) { loop.step(static_cast<int>(count * 60.0 + 0.5)); }
    // A missing node gives -1, which matches neither the starting scale 0 nor the final scale 1.
    float scaleOf(const engine::Ref<UTweenable>& node) { return node ? node->getScale().x : -1.0f; }

    int closes = 0;
};

// The checks fall at 1.6, 2.3 and 2.7 seconds, the last two on either side of the closing at 2.5.
TEST_F(StoryPopUpsTest, TheBannerGrowsItsTitleAndClosesItselfAfterTwoAndAHalfSeconds) {
    NewDayPopUp::create(board, nullptr);
    NewDayPopUp* banner = watch(waitShown<NewDayPopUp>());
    ASSERT_TRUE(banner);
    EXPECT_FLOAT_EQ(scaleOf(banner->titleItem), 0.0f);
    seconds(1.6);
    EXPECT_NEAR(scaleOf(banner->titleItem), 1.0f, 1e-3);
    seconds(0.7);
    EXPECT_TRUE(shown<NewDayPopUp>()) << "still up before 2.5 s";
    EXPECT_EQ(closes, 0);
    seconds(0.4);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(shown<NewDayPopUp>());
}

// Three seconds go past the planned closing at 2.5, so a close that still fired for the destroyed
// banner would be counted.
TEST_F(StoryPopUpsTest, ABannerGoneBeforeItsCloseIsNotReachedByIt) {
    NewDayPopUp::create(board, nullptr);
    NewDayPopUp* banner = watch(waitShown<NewDayPopUp>());
    ASSERT_TRUE(banner);
    engine::destroy(&banner->gameObject());
    seconds(3.0);
    EXPECT_EQ(closes, 0);
}

// The last case has four prizes but expects three labels, because the summary has no icon for the
// fourth.
TEST_F(StoryPopUpsTest, TheDaySummaryShowsAsManyPrizesAsItHasIcons) {
    const struct {
        std::vector<MergeItemQuantity> prizes;
        std::vector<std::string> labels;
    } cases[] = {
        {{}, {}},
        {{{"crystal:2", 3}}, {"x3"}},
        {{{"crystal:2", 3}, {"xp-item:1", 2}, {"chest-energy:0", 1}, {"tool:3", 9}}, {"x3", "x2", "x1"}},
    };
    for (const auto& c : cases) {
        CompleteDayPopUp::create(board, {c.prizes}, nullptr);
        CompleteDayPopUp* summary = watch(waitShown<CompleteDayPopUp>());
        ASSERT_TRUE(summary);
        std::vector<std::string> shownLabels;
        // Icons without a prize remain in the list but are inactive, so only active ones count as
        // shown.
        for (const CompleteDayPopUp::PrizeIcon& icon : summary->prizeIcons) {
            if (icon.icon->gameObject().activeInHierarchy()) shownLabels.push_back(icon.label->text());
        }
        EXPECT_EQ(shownLabels, c.labels);
        for (const auto& node : {summary->titleItem, summary->item1, summary->item2, summary->item3})
            EXPECT_FLOAT_EQ(scaleOf(node), 0.0f);
        seconds(3.6);
        for (const auto& node : {summary->titleItem, summary->item1, summary->item2, summary->item3})
            EXPECT_NEAR(scaleOf(node), 1.0f, 1e-3) << "all grown after 3.5 s";
        EXPECT_EQ(closes, 0) << "it waits for the player";
        // The button is invoked only once the summary accepts clicks.
        waitClickable(*summary);
        summary->continueButton->signalOnClick().invoke();
        EXPECT_EQ(closes, 1);
        waitGone<CompleteDayPopUp>();
        // All cases run in one fixture, so the count starts again from zero for the next summary.
        closes = 0;
    }
}

class GameStoryPopUpTest : public StoryPopUpsTest {
protected:
    // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns a reference. The clock reading is taken after the pop-up shows, so elapsed() leaves
    // out the wait for it.
    GameStoryPopUp& open() {
        GameStoryPopUp::create(board, nullptr);
        GameStoryPopUp* slides = watch(waitShown<GameStoryPopUp>());
        EXPECT_TRUE(slides);
        opened = loop.engine.time().time();
        return *slides;
    }
    double elapsed() { return loop.engine.time().time() - opened; }
    double opened = 0.0;
};

// The count is read straight after each tap with no frame in between, which proves that a tap does
// not wait for the animation. Four taps show the four slides and the fifth closes.
TEST_F(GameStoryPopUpTest, EachTapShowsTheNextSlideAtOnceAndTheTapAfterTheLastCloses) {
    GameStoryPopUp& slides = open();
    ASSERT_EQ(slides.introParts.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        slides.onIntroClick();
        EXPECT_EQ(slides.shownSlides(), i + 1) << "tap " << i;
        loop.step(2);
    }
    EXPECT_EQ(closes, 0);
    slides.onIntroClick();
    EXPECT_EQ(closes, 1);
}

TEST_F(GameStoryPopUpTest, WithoutTapsSlidesComeAtATenthThenOneAndAHalfSecondsApartAndThePopUpCloses) {
    GameStoryPopUp& slides = open();
    std::vector<double> shownAt;
    double closedAt = 0.0;
    slides.signalOnClose().addListener([&] { closedAt = elapsed(); });
    std::size_t seen = 0;
    // The limit of 720 frames is 12 seconds, well beyond the expected 8.5. A closedAt of 0.0 means
    // not closed yet.
    for (int frame = 0; frame < 60 * 12 && closedAt == 0.0; ++frame) {
        loop.step();
        // Once the pop-up is gone the reference must not be used, so the loop ends before reading
        // the slide count.
        if (!shown<GameStoryPopUp>()) break;
        if (slides.shownSlides() > seen) {
            seen = slides.shownSlides();
            shownAt.push_back(elapsed());
        }
    }
    ASSERT_EQ(shownAt.size(), 4u);
    const double expected[] = {0.1, 1.6, 3.1, 4.6};
    // Each planned step may land a frame after its time, and the lateness adds up from slide to slide.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(shownAt[i], expected[i], 0.1) << i;
    // The sum is 8.5 seconds, and the tolerance is wider than for the slides because the lateness
    // of all earlier steps is included.
    EXPECT_NEAR(closedAt, 4.6 + 1.5 + 2.4, 0.15);
}

}  // namespace
}  // namespace bw
