/*
 * Runs the viewer and the manager of rewarded videos on top of the scripted ad plug-in and follows
 * a show from the feature that asks for it to the result it hears. Along the way the tests check
 * the stored count of watched videos, the active flag, the time of the last video and the
 * analytics events. The events are read from the log, where a logging provider of the shared
 * analytics facade writes them.
 */
#include <gtest/gtest.h>

#include "services/analytics/providers/statistics2_log.h"
#include "services/analytics/statistics2.h"

#include <optional>
#include <string>
#include <vector>

#include "core/ticker/each_second.h"
#include "services/ads/game_rewarded_video.h"
#include "services/analytics/tessel_analytics.h"
#include "support/ads/scripted_ads.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// The rewarded-video viewer and manager over the scripted ad plug-in, with the game's configuration.
class RewardedVideoViewerTest : public test::EngineFixture {
protected:
    RewardedVideoViewerTest() {
        EachSecond::Instance();
        step(2);
        // The count starts from a known 4, so one more impression reads as 5.
        TesselAnalytics::Instance().setDataKey(RewardedVideoManager::KEY_WATCHED, 4);
        Statistics2::resetForTests();
        // The provider is added between the reset and the init, so it belongs to the facade by the
        // time the first event is logged.
        Statistics2::addProvider(std::make_shared<Statistics2_Log>());
        Statistics2::init();
    }
    // The facade is shared by the process, so the provider added above must not stay behind for
    // later tests.
    ~RewardedVideoViewerTest() override { Statistics2::resetForTests(); }
    void start(const char* rule) {
        // The rule is set before the set-up, so the first load already follows it. Three frames
        // are enough for a video that loads in one.
        scripted.setRules(rule);
        scripted.setUpRewardedVideos();
        step(3);
    }
    // These values come back in the expected events: Energy as the placement, energy as the
    // resource, 3 as the quantity, and empty live-op fields because none is given.
    RewardedVideoAnalyticsParameters energy() {
        return GameRewardedVideo::createReferer(VideoAdReferrer::Energy, "energy", 3, std::nullopt);
    }

    test::ScriptedAds scripted;
    std::vector<bool> results;
};

TEST_F(RewardedVideoViewerTest, EachShowCountsOneImpressionWhenTappedOrWatchedAndReportsItsEvents) {
    const struct {
        const char* rule;
        bool watched;
        std::int32_t impressions;
        // Each text has to occur somewhere in the log, and further events are allowed. The
        // separator after an event name is matched as a backslash followed by a t, not as a tab.
        std::vector<const char*> events;
    } cases[] = {
        {R"({"loadFrames": 1, "outcome": "finish", "frames": 3})",
         true,
         5,
         {"Rewarded Video Start\\treferrer=(string)Energy",
          "rewarded_video\\trv_placement=(string)Energy   is_ad_view_fail=(int)0   resource_name=(string)energy   "
          "resource_quantity=(int)3   live_op=(string)   live_op_detail=(string)",
          "Rewarded Video Finish\\treferrer=(string)Energy",
          "rewarded_video_complete\\trv_placement=(string)Energy   live_op=(string)"}},
        {R"({"loadFrames": 1, "outcome": "tap", "frames": 3})",
         true,
         5,
         {"Rewarded Video Click", "Rewarded Video Finish"}},
        {R"({"loadFrames": 1, "outcome": "close", "frames": 3})", false, 4, {"Rewarded Video Cancel"}},
    };
    for (const auto& c : cases) {
        // The previous case may have raised the count to 5, so it is put back before each show.
        TesselAnalytics::Instance().setDataKey(RewardedVideoManager::KEY_WATCHED, 4);
        clearLog();
        results.clear();
        start(c.rule);
        ASSERT_TRUE(scripted.manager.isReadyToShow()) << c.rule;
        scripted.viewer.showVideoRoute(energy(), [this](bool result) { results.push_back(result); });
        // Checked before any frame is stepped: the flag is raised by the call itself.
        EXPECT_TRUE(scripted.viewer.isVideoActive().value()) << c.rule;
        ASSERT_TRUE(stepUntil([&] { return !results.empty(); }, 30)) << c.rule;
        EXPECT_EQ(results, std::vector<bool>{c.watched}) << c.rule;
        EXPECT_EQ(scripted.manager.getWatchedVideosQuantity(), c.impressions) << c.rule;
        for (const char* event : c.events)
            EXPECT_TRUE(logContains(std::string("[Statistics2] logEvent ") + event)) << event;
        EXPECT_EQ(scripted.viewer.lastVideoTime().value().isTimeSet(), c.watched) << c.rule;
        // The time outlives the case. Left set by a watched video, it would make the closed one
        // after it look watched too.
        scripted.viewer.lastVideoTime().setValue(BackendTime::Unknown());
        EXPECT_FALSE(logContains("Rewarded Video Cancel") && c.watched) << c.rule;
    }
}

TEST_F(RewardedVideoViewerTest, ThroughTheLoadNextRouteTheFeatureHearsOnlyAfterTheWaitForTheNextVideo) {
    // A load of 120 frames leaves a long gap between the end of the show and the next ready video,
    // and the test looks into that gap.
    start(R"({"loadFrames": 120, "outcome": "finish", "frames": 3})");
    ASSERT_TRUE(stepUntil([&] { return scripted.manager.isReadyToShow(); }, 200));
    scripted.viewer.showVideoAndLoadNextRoute(energy(), [this](bool result) { results.push_back(result); });
    ASSERT_TRUE(stepUntil([&] { return logContains("Rewarded Video Finish"); }, 30));
    EXPECT_TRUE(results.empty()) << "the next video is still loading";
    // 660 frames at most, well over the 120 that the next load needs.
    ASSERT_TRUE(stepUntil([&] { return !results.empty(); }, 11 * 60));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(scripted.manager.isReadyToShow());
}

TEST_F(RewardedVideoViewerTest, WithoutAReadyVideoOrASetUpViewerTheFeatureHearsFalseAtOnce) {
    // Nothing has been set up yet, so the viewer answers false inside the call and logs an error.
    scripted.viewer.showVideoRoute(energy(), [this](bool result) { results.push_back(result); });
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(logContains("RewardedVideo not enabled", engine::LogLevel::Error));

    start(R"({"loadFrames": 100000})");
    // Now the viewer is set up but its video is still loading. The answer is again an immediate
    // false, with no start event and no active flag left behind.
    scripted.viewer.showVideoRoute(energy(), [this](bool result) { results.push_back(result); });
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_FALSE(logContains("Rewarded Video Start"));
    EXPECT_FALSE(scripted.viewer.isVideoActive().value());
}

TEST_F(RewardedVideoViewerTest, TheGamesPreloadPolicyEnablesTheFacadeAndTheOtherFollowsThePlayer) {
    // The facade starts disabled, so the change after start comes from the set-up and not from a
    // default.
    EXPECT_FALSE(scripted.ads().isRewardedVideoEnabled());
    start(R"({"loadFrames": 1})");
    EXPECT_TRUE(scripted.ads().isRewardedVideoEnabled());
    EXPECT_EQ(RewardedVideoManager::preloadVideoTaskV2(true)->taskId(), "RewardedVideo.preloadVideo");
}

}  // namespace
}  // namespace bw
