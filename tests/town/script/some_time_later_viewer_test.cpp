/*
 * Checks the full-screen picture that covers the town while time passes in a script: which parts
 * are visible, how the background's alpha moves and when the callbacks arrive. Each test builds a
 * new viewer under the fixture's root and moves time on by hand, so the points before and after
 * the end of a fade can be told apart.
 */
#include "town/script/some_time_later_viewer.h"
#include "shell/tween/u_tweenable.h"
#include "support/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class SomeTimeLaterViewerTest : public test::UiTest {
protected:
    // One frame runs before each test begins, so the checks see the viewer after its first update.
    SomeTimeLaterViewerTest() : viewer(&buildSomeTimeLaterViewer(root())) { step(); }

    float alpha() const { return viewer->background->getAlphaWidget(); }
    bool active(const engine::Ref<engine::GameObject>& part) const { return part->activeSelf(); }

    SomeTimeLaterViewer* viewer;
    int calls = 0;
};

TEST_F(SomeTimeLaterViewerTest, StartsHiddenAndTransparent) {
    EXPECT_FALSE(viewer->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(active(viewer->blackSprite));
    EXPECT_FALSE(active(viewer->blueSprite));
    EXPECT_FALSE(active(viewer->text));
}

TEST_F(SomeTimeLaterViewerTest, ShowFadesInTheBlackPictureWithItsTextThenWaits) {
    viewer->show([this] { ++calls; });
    EXPECT_TRUE(viewer->gameObject().activeSelf());
    EXPECT_TRUE(active(viewer->blackSprite));
    EXPECT_TRUE(active(viewer->text));
    EXPECT_FALSE(active(viewer->blueSprite));
    // By 0.45 s the fade is complete but the callback is still to come; it arrives by 0.95 s, so
    // the picture is held for a while first.
    stepSeconds(0.45);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_EQ(calls, 0);
    stepSeconds(0.5);
    EXPECT_EQ(calls, 1);
    const render::Image frame = drawnFrame();
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("some_time_later.png")));
    // Samples one point at the left edge to see that the dark picture reaches it.
    EXPECT_TRUE(test::nearColor(pixelAt(frame, {0.0f, 600.0f}), {10, 10, 14, 255}));
}

TEST_F(SomeTimeLaterViewerTest, NightModeShowsTheBluePictureHalfFadedWithoutText) {
    viewer->showNightMode([this] { ++calls; });
    stepSeconds(0.95);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(alpha(), SomeTimeLaterViewer::kNightAlpha, 1e-4);
    EXPECT_TRUE(active(viewer->blueSprite));
    EXPECT_FALSE(active(viewer->blackSprite));
    EXPECT_FALSE(active(viewer->text));
}

TEST_F(SomeTimeLaterViewerTest, HideFadesOutThenHidesEverything) {
    viewer->show([] {});
    stepSeconds(1.0);
    viewer->hide([this] { ++calls; });
    // Hiding has the same two stages: transparent by 0.35 s, with the callback and the
    // deactivation following by 0.5 s.
    stepSeconds(0.35);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(calls, 0);
    stepSeconds(0.15);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(viewer->gameObject().activeSelf());
    EXPECT_FALSE(active(viewer->blackSprite));
    EXPECT_FALSE(active(viewer->text));
}

TEST_F(SomeTimeLaterViewerTest, ANewCallStopsTheFadeRunningOnTheBackground) {
    int shown = 0;
    viewer->show([&shown] { ++shown; });
    stepSeconds(0.2);
    viewer->hide([this] { ++calls; });
    stepSeconds(1.0);
    // The interrupted show never reports, even after a full second; only the hide that replaced it
    // does.
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

}  // namespace
}  // namespace bw
