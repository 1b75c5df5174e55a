/*
 * Tests the interstitial layer, InterstitialVideoManager and InterstitialVideoViewer, over
 * scripted ads whose JSON rule sets how long a load takes and how a show ends. The fixture
 * installs its own manager and viewer as the global ones and collects the analytics events in a
 * list. Each test calls setUp itself, since some need the layer before it is set up. Pacing is
 * tested by shifting the wall clock, while loading and polling advance by stepping frames, so the
 * two kinds of time move separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/subjects/manual_subject_context.h"
#include "core/ticker/each_second.h"
#include "core/time/game_pause_resume.h"
#include "services/ads/ads_app_lovin.h"
#include "services/ads/interstitial_video_manager.h"
#include "services/ads/interstitial_video_viewer.h"
#include "services/analytics/tessel_analytics.h"
#include "shell/loading/loading_task_runner.h"
#include "support/ads/scripted_ads.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// A game api with a subscription context of the test and no scene.
class ContextGameApi final : public ITesselGameApi {
public:
    explicit ContextGameApi(ISubjectContext& context) : context_(context) {}
    engine::Scene& activeScene() const override { throw std::logic_error("The test's game api has no scene"); }
    ISubjectContext* context() const override { return &context_; }
    std::optional<std::string> playerId() const override { return std::nullopt; }

private:
    ISubjectContext& context_;
};

// The framework's interstitial layer over the scripted ad plug-in, whose "init" names an interstitial unit.
class InterstitialVideoTest : public test::EngineFixture {
protected:
    InterstitialVideoTest() {
        EachSecond::Instance();
        step(2);
        startAds(R"({"loadFrames": 1, "outcome": "finish", "frames": 1})");
        // Starts the stored count at 2, so one more impression reads as 3 and a show that does not
        // count leaves 2.
        TesselAnalytics::Instance().setDataKey(InterstitialVideoManager::KEY_WATCHED, 2);
        InterstitialVideoManager::installForTests(&manager);
        InterstitialVideoViewer::installForTests(&viewer);
        config.analytics = [this](VideoAdAnalyticsEvent event, const InterstitialVideoAnalyticsParameters& p) {
            events.push_back({event, p.totalWatchedVideos});
        };
    }
    ~InterstitialVideoTest() override {
        // Subscriptions end first, then the global pointers are cleared, all while the manager and
        // viewer members still exist.
        context.unsubscribeAll();
        InterstitialVideoViewer::installForTests(nullptr);
        InterstitialVideoManager::installForTests(nullptr);
    }
    // Fresh ads over the rule, whose "init" names an interstitial unit, with rewarded videos set up.
    void startAds(const char* rule) {
        if (scripted) {
            // The old plug-ins' host object goes at the end of a frame.
            scripted.reset();
            // This frame has to pass before the new plug-in is created below, so that the old and
            // new host objects do not overlap.
            step();
        }
        scripted = std::make_unique<test::ScriptedAds>(rule);
        scripted->ads().setConfig(AdsAppLovin::create("key", "rewarded", "interstitial", std::nullopt, std::nullopt));
        scripted->setUpRewardedVideos();
    }
    // Sets the layer up and lets the facade's polling find the loaded interstitial.
    void setUp() {
        // Completing the loading task is not enough: availability turns true only when the polling
        // finds the loaded interstitial, so frames are stepped until it does, up to the limit of
        // 200.
        LoadingTaskRunner runner("InterstitialVideoTest", InterstitialVideoManager::getLoadingTask(api, config));
        stepUntilCompleted(runner.execute());
        ASSERT_TRUE(stepUntil([&] { return manager.videoAvailability().value(); }, 200));
    }
    // Moves the clock without running a frame, so no polling or loading happens in the skipped
    // time.
    void passSeconds(double seconds) { clock().shiftWallClockMs(static_cast<std::int64_t>(seconds * 1000)); }
    std::size_t journalCount(std::string_view text) const { return scripted->journalCount(text); }

    struct Reported {
        VideoAdAnalyticsEvent event;
        std::int32_t totalWatchedVideos;
        // Lets a whole list of events be compared at once, order included.
        bool operator==(const Reported&) const = default;
    };

    std::unique_ptr<test::ScriptedAds> scripted;
    ManualSubjectContext context;
    std::shared_ptr<ContextGameApi> api = std::make_shared<ContextGameApi>(context);
    InterstitialVideoConfig config;
    InterstitialVideoManager manager;
    InterstitialVideoViewer viewer;
    std::vector<Reported> events;
};

TEST_F(InterstitialVideoTest, EachPacingRuleHoldsItsIntervalAndLogsTheConfiguredSeconds) {
    setUp();
    // The set-up itself starts a 60-second wait, which must be over before the other rules can be
    // seen alone.
    EXPECT_FALSE(manager.isReadyToShow()) << "an interstitial is ready, but the set-up was just now";
    EXPECT_TRUE(logContains("[Interstitials] not enough time (60s) since start"));
    passSeconds(60);
    EXPECT_TRUE(manager.isReadyToShow());

    const struct {
        const char* what;
        std::function<void()> happen;
        double interval;
        const char* line;
    } cases[] = {
        {"a return from the background", [] { GamePauseResume::onGameResume().emit(); }, 45,
         "[Interstitials] not enough time (45s) since last interstitial"},
        {"a rewarded video watched to the end",
         [this] { scripted->viewer.lastVideoTime().setValue(BackendTime::Now()); }, 120,
         "[Interstitials] not enough time (120s) since last rewarded video"},
    };
    // Each wait ends exactly at its interval: for 45 seconds, 44 is refused and the next second
    // passes; for 120, it is 119 and then one more. A return from the background starts the same
    // wait as an interstitial, as its log line shows.
    for (const auto& c : cases) {
        // Without this, a line logged by an earlier case could satisfy the check.
        clearLog();
        c.happen();
        passSeconds(c.interval - 1);
        EXPECT_FALSE(manager.isReadyToShow()) << c.what;
        EXPECT_TRUE(logContains(c.line)) << c.what;
        passSeconds(1);
        EXPECT_TRUE(manager.isReadyToShow()) << c.what;
    }
}

// Each case begins with 2 watched videos. The events carry 3 from Start onwards, even for the
// closed show, because they count the one on screen; the stored count reaches 3 only if it was
// tapped or watched. A tap followed by a finish still adds one, not two.
TEST_F(InterstitialVideoTest, AShowCountsOneImpressionWhenTappedOrWatchedAndReportsItsEvents) {
    using E = VideoAdAnalyticsEvent;
    const struct {
        const char* rule;
        bool watched;
        std::int32_t impressions;
        std::vector<Reported> events;
    } cases[] = {
        {R"({"loadFrames": 1, "outcome": "finish", "frames": 3})", true, 3, {{E::Start, 3}, {E::Finish, 3}}},
        {R"({"loadFrames": 1, "outcome": "tap", "frames": 3})",
         true,
         3,
         {{E::Start, 3}, {E::Click, 3}, {E::Finish, 3}}},
        {R"({"loadFrames": 1, "outcome": "close", "frames": 3})", false, 2, {{E::Start, 3}, {E::Cancel, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        startAds(c.rule);
        TesselAnalytics::Instance().setDataKey(InterstitialVideoManager::KEY_WATCHED, 2);
        events.clear();
        // The viewer is shared by all the cases, so a time left by a watched show would hide that
        // the closed one sets none.
        viewer.lastVideoTime().setValue(BackendTime::Unknown());
        setUp();
        // Gets past the wait that setUp has just started; otherwise the show would be refused.
        passSeconds(60);
        auto showing = viewer.showVideoRouteAsync({"ChooseLevelSceneEnter", "", 0, std::nullopt});
        // The video counts as active as soon as the call returns, before any frame is stepped.
        EXPECT_TRUE(viewer.isVideoActive().value());
        EXPECT_EQ(stepUntilCompleted(showing, 30), c.watched);
        EXPECT_EQ(manager.getWatchedVideosQuantity(), c.impressions);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(viewer.lastVideoTime().value().isTimeSet(), c.watched);
        EXPECT_FALSE(viewer.isVideoActive().value());
    }
}

TEST_F(InterstitialVideoTest, ANotReadyOrUnsetLayerAnswersFalseWithNothingOnScreen) {
    // The layer has not been set up yet, so this request ends in false with an error in the log.
    // The second, made after setUp, is stopped by pacing instead. Neither reports an event, not
    // even a cancel.
    auto unset = viewer.showVideoRouteAsync({});
    EXPECT_FALSE(stepUntilCompleted(unset, 1));
    EXPECT_TRUE(logContains("InterstitialVideo not enabled", engine::LogLevel::Error));

    setUp();
    auto early = viewer.showVideoRouteAsync({});
    EXPECT_FALSE(stepUntilCompleted(early, 1)) << "within a minute of the set-up";
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scripted->screen.shows, 0);
}

TEST_F(InterstitialVideoTest, OnlyTheFirstRefreshThatFindsThePlayerAllowedSwitchesTheFacadeOnAndLoads) {
    scripted->ads().setInterstitialEnabled(false);
    // A load this long cannot finish within the test, so a repeated request would show in the
    // journal.
    scripted->setRules(R"({"loadFrames": 100000})");
    // Counted beforehand because loads made during the fixture's own start may already be in the
    // journal.
    const std::size_t loads = journalCount(R"("method":"loadInterstitial")");
    manager.init(api, config);
    EXPECT_TRUE(scripted->ads().isInterstitialEnabled());
    EXPECT_EQ(journalCount(R"("method":"loadInterstitial")"), loads + 1);
    // The flag is already on by now, so this refresh and the 180 frames of polling must add no
    // second load.
    manager.updateInterstitialVideoStatus();
    step(3 * 60);
    EXPECT_EQ(journalCount(R"("method":"loadInterstitial")"), loads + 1)
        << "no interstitial came, yet none is asked for";
    EXPECT_EQ(InterstitialVideoManager::preloadVideoTask(true)->taskId(), "Interstitial.preloadVideo");
}

TEST_F(InterstitialVideoTest, ThePollingEndsWithTheApisSubscriptionContext) {
    setUp();
    // The next load will not arrive in time, so a polling pass would find nothing ready and turn
    // availability off.
    scripted->setRules(R"({"loadFrames": 100000})");
    context.unsubscribeAll();
    // Past the facade's five seconds of trust and two of the polling's ten-second waits.
    step(21 * 60);
    EXPECT_TRUE(manager.videoAvailability().value()) << "no pass after the release finds the lost interstitial";
    // A refresh by hand still works after the release and finds the interstitial gone, which
    // proves that the true above was a stale value and not a video still loaded.
    manager.refresh();
    EXPECT_FALSE(manager.videoAvailability().value());
}

}  // namespace
}  // namespace bw
