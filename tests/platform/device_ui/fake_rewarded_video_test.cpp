/*
 * Checks that each request for a rewarded video reports once whether it was watched to the end.
 * The video's state is static and so shared by the tests, and the fixture collects the answers and
 * puts that state back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/device_ui/fake_rewarded_video.h"
#include "platform/device_ui/fake_rewarded_video_overlay.h"
#include "support/engine_fixture.h"

namespace bw::devices {
namespace {

class FakeRewardedVideoTest : public test::EngineFixture {
protected:
    void TearDown() override {
        // A video left playing still holds a callback into this fixture, so it is closed while
        // endings exists. Readiness is restored for the next test.
        FakeRewardedVideo::pressClose();
        FakeRewardedVideo::setReady(true);
        EngineFixture::TearDown();
    }
    void show() {
        FakeRewardedVideo::show([this](bool watched) { endings.push_back(watched); });
    }
    std::vector<bool> endings;
};

TEST_F(FakeRewardedVideoTest, FinishCountsOnlyOnceTheVideoHasPlayedAndCloseEndsItUnwatched) {
    show();
    ASSERT_TRUE(FakeRewardedVideo::isShowing());
    stepSeconds(FakeRewardedVideo::kVideoSeconds - 0.1);
    FakeRewardedVideo::pressFinish();
    // A press 0.1 s too early is ignored and does not end the video; the same press works 0.2 s
    // later.
    EXPECT_TRUE(endings.empty()) << "still playing";
    stepSeconds(0.2);
    FakeRewardedVideo::pressFinish();
    EXPECT_EQ(endings, std::vector<bool>{true});
    EXPECT_FALSE(FakeRewardedVideo::isShowing());
    FakeRewardedVideo::pressFinish();
    EXPECT_EQ(endings.size(), 1u) << "the callback runs once";

    show();
    step();
    FakeRewardedVideo::pressClose();
    EXPECT_EQ(endings, (std::vector<bool>{true, false}));
}

TEST_F(FakeRewardedVideoTest, NoVideoOrOneAlreadyPlayingEndsAtOnceUnwatched) {
    FakeRewardedVideo::setReady(false);
    show();
    EXPECT_EQ(endings, std::vector<bool>{false});
    EXPECT_FALSE(FakeRewardedVideo::isShowing());

    FakeRewardedVideo::setReady(true);
    show();
    show();
    // One false comes from the missing video and one from the second show. The video that is
    // playing has not reported yet.
    EXPECT_EQ(endings, (std::vector<bool>{false, false}));
    EXPECT_TRUE(FakeRewardedVideo::isShowing()) << "the first one plays on";
}

TEST_F(FakeRewardedVideoTest, TheOverlaysButtonsEndTheVideo) {
    show();
    step();
    FakeRewardedVideoOverlay* shown = FakeRewardedVideo::overlay();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->finishButton->isEnabled());
    // The button follows the same clock as pressFinish and is enabled once the full length has
    // passed.
    stepSeconds(FakeRewardedVideo::kVideoSeconds);
    EXPECT_TRUE(shown->finishButton->isEnabled());
    shown->finishButton->onClick().notify();
    EXPECT_EQ(endings, std::vector<bool>{true});
}

}  // namespace
}  // namespace bw::devices
