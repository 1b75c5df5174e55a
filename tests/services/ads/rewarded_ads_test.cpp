/*
 * Drives the rewarded-ads facade against a scripted plug-in whose rule says how many frames a load
 * takes and how a show ends. Requests are counted in the plug-in's journal, which tells an answer
 * from memory apart from a real call. A show goes out with callback numbers, and the replies come
 * back through processCallback to the caller's completion and click handlers. While a show is
 * pending the facade keeps the sound paused and a breadcrumb set. Frames and time move only when a
 * test steps or advances them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/ticker/each_second.h"
#include "platform/audio/audio_output.h"
#include "services/ads/ads_app_lovin.h"
#include "services/ads/app_lovin_game_test.h"
#include "support/ads/scripted_ads.h"
#include "support/debug_gui/recording_gui.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using Event = devices::IAdScreen::Event;

// The facade over the scripted ad plug-in, on a steady clock of the test.
class RewardedAdsTest : public test::EngineFixture {
protected:
    RewardedAdsTest() {
        // The ticker is created first and given two frames, so the one-second checks have a
        // running ticker before a test begins.
        EachSecond::Instance();
        step(2);
    }
    void TearDown() override {
        // The pause is process-wide, and a test may end with its show still pending, as the
        // default rule never finishes one. The next test would then start muted.
        audio::AudioOutput::setGlobalPause(false);
        EngineFixture::TearDown();
    }
    RewardedAds& ads() { return scripted.ads(); }
    std::size_t journalCount(std::string_view text) const { return scripted.journalCount(text); }
    // Enables rewarded videos, initialises the network and lets a video load.
    void readyVideo() {
        // The order matters: an init with no kind enabled is not sent, and a load is dropped until
        // the kind is enabled and the network initialised. Calling this again sends no second
        // init. The three frames cover a rule that loads in one.
        ads().setRewardedVideoEnabled(true);
        ads().performInit();
        ads().loadRewarded();
        step(3);
    }
    // Starts a show that records its completions and clicks.
    void show() {
        ads().showVideo([this](bool success) { results.push_back(success); }, [this] { ++clicks; });
    }
    // The message last given to the plug-in that tracks hangs: RewVid.st while a video is shown,
    // RewVid.fn once it has ended.
    const std::optional<std::string>& breadcrumb() { return scripted.plugins().anr.message(); }

    // By default a video loads in one frame and its show never ends by itself, so the test decides
    // when and how it does.
    test::ScriptedAds scripted{R"({"loadFrames": 1, "outcome": "never"})"};
    // One entry for each completion call, so a completion delivered twice shows up as a second
    // entry.
    std::vector<bool> results;
    int clicks = 0;
};

TEST_F(RewardedAdsTest, TheConfigurationWritesItsKeysAsGiven) {
    // An empty ad unit leaves its key out altogether, while an absent link is still written as
    // null.
    EXPECT_EQ(
        AdsAppLovin::create("key", "unit", "", std::string("https://p"), std::nullopt).ToString(),
        R"({"id":"key","rewardedUnit":"unit","provider":"applovin","privacyPolicy":"https://p","termsOfService":null})");
    EXPECT_EQ(
        AdsAppLovin::create("key", "", "inter", std::nullopt, std::string("https://t")).ToString(),
        R"({"id":"key","interstitialUnit":"inter","provider":"applovin","privacyPolicy":null,"termsOfService":"https://t"})");
    EXPECT_EQ(AdsAppLovin::createConfigForNetworkId("key").ToString(), R"({"id":"key"})");
    EXPECT_FALSE(RewardedAds::hasConsentFlow());
}

TEST_F(RewardedAdsTest, InitIsSentOnceAndOnlyWithAKindEnabled) {
    ads().setConfig("key");
    ads().performInit();
    // The refused init is not remembered as made, so the call after enabling a kind can still send
    // it.
    EXPECT_FALSE(ads().isInitMade());
    EXPECT_EQ(journalCount(R"("method":"init")"), 0u);
    ads().setRewardedVideoEnabled(true);
    ads().performInit();
    // Repeated on purpose: the journal must still hold one init afterwards.
    ads().performInit();
    ads().setConfig("other");
    EXPECT_TRUE(ads().isInitMade() && ads().networkInitMade());
    EXPECT_EQ(journalCount(R"("method":"init")"), 1u);
    EXPECT_EQ(ads().config().ToString(), R"({"id":"other"})") << "a later configuration is stored, not sent";
}

TEST_F(RewardedAdsTest, APositiveAnswerIsTrustedForFiveSecondsAndAShowAsksAgain) {
    readyVideo();
    ASSERT_TRUE(ads().isAdAvailable(AdType::RewardedVideo));
    // The answer just given starts the five seconds. 4.5 s later it is still used, and one more
    // second makes 5.5 s, so the plug-in is asked once more.
    const std::size_t asked = journalCount("isVideoAvailable");
    stepSeconds(4.5);
    EXPECT_TRUE(ads().isAdAvailable(AdType::RewardedVideo));
    EXPECT_EQ(journalCount("isVideoAvailable"), asked) << "answered from memory";
    stepSeconds(1.0);
    EXPECT_TRUE(ads().isAdAvailable(AdType::RewardedVideo));
    EXPECT_EQ(journalCount("isVideoAvailable"), asked + 1);
    // The last positive answer is only moments old here. The show has to discard it, or the facade
    // would go on offering a video that is already used up.
    show();
    EXPECT_FALSE(ads().isAdAvailable(AdType::RewardedVideo)) << "the shown video is used up; the plug-in is asked";
    EXPECT_EQ(journalCount("isVideoAvailable"), asked + 2);
}

TEST_F(RewardedAdsTest, LoadRequestsGoOutOnlyWhenEnabledInitialisedAndNoneIsReady) {
    // This early request is dropped and not kept for later: after readyVideo the journal holds one
    // load, not two.
    ads().loadRewarded();
    EXPECT_EQ(journalCount(R"("method":"loadRewarded")"), 0u) << "disabled and not initialised";
    readyVideo();
    EXPECT_EQ(journalCount(R"("method":"loadRewarded")"), 1u);
    ads().loadRewarded();
    EXPECT_EQ(journalCount(R"("method":"loadRewarded")"), 1u) << "one is ready";
    ads().loadInterstitial();
    EXPECT_EQ(journalCount(R"("method":"loadInterstitial")"), 0u) << "interstitials are disabled";
}

TEST_F(RewardedAdsTest, EachOutcomeOfTheRuleReachesTheCallerOnceWithSoundPausedBetween) {
    // A tap counts as a watched video and adds one click. Closing early and failing both give
    // false with no click.
    const struct {
        const char* rule;
        bool success;
        int clicks;
    } cases[] = {
        {R"({"loadFrames": 1, "outcome": "finish", "frames": 5})", true, 0},
        {R"({"loadFrames": 1, "outcome": "close", "frames": 5})", false, 0},
        {R"({"loadFrames": 1, "outcome": "tap", "frames": 5})", true, 1},
        {R"({"loadFrames": 1, "outcome": "fail"})", false, 0},
    };
    for (const auto& c : cases) {
        // The rule has to be in place before readyVideo, since it governs the load as well as the
        // show.
        scripted.setRules(c.rule);
        results.clear();
        clicks = 0;
        readyVideo();
        show();
        EXPECT_TRUE(audio::AudioOutput::isGloballyPaused()) << c.rule;
        EXPECT_EQ(breadcrumb(), std::optional<std::string>("RewVid.st")) << c.rule;
        EXPECT_TRUE(stepUntil([&] { return !results.empty(); }, 30)) << c.rule;
        // Extra frames after the first completion, so that a second one would have time to arrive
        // and break the comparison below.
        step(3);
        EXPECT_EQ(results, std::vector<bool>{c.success}) << c.rule;
        EXPECT_EQ(clicks, c.clicks) << c.rule;
        EXPECT_FALSE(audio::AudioOutput::isGloballyPaused()) << c.rule;
        EXPECT_EQ(breadcrumb(), std::optional<std::string>("RewVid.fn")) << c.rule;
        EXPECT_FALSE(ads().isShowing()) << c.rule;
    }
    // Four rules make four shows, so the click number was sent with the three shows that had no
    // tap or failed as well.
    EXPECT_EQ(journalCount(R"("videoClick":)"), 4u) << "every show announces both numbers";
}

TEST_F(RewardedAdsTest, ThePlayersButtonsEndTheShowAndALateClickStillReachesTheCaller) {
    scripted.network().setPlayerDecides(true);
    readyVideo();
    show();
    ASSERT_TRUE(scripted.screen.isShown());
    // Taken while the show is pending, because a reply removes its number. The set is sorted: the
    // lower number belongs to the completion, the higher one to the click. The cast to a reference
    // throws if the provider is of another type.
    const std::set<std::int32_t> numbers =
        dynamic_cast<RewardedAdsAndroidProvider&>(ads().provider()).pendingCallbacks();
    scripted.screen.press(Event::Finish);
    ASSERT_TRUE(stepUntil([&] { return !results.empty(); }, 10));
    EXPECT_EQ(results, std::vector<bool>{true});
    // The click reply comes after the completion.
    scripted.plugins().callbacks.processCallback(*numbers.rbegin(), JSONObject());
    EXPECT_EQ(clicks, 1);
    // A repeated completion reaches nobody.
    scripted.plugins().callbacks.processCallback(*numbers.begin(), JSONObject());
    EXPECT_EQ(results.size(), 1u);
    // The first completion used up its number, so the repeat finds no handler and is only logged.
    EXPECT_TRUE(logContains("Missing callback id=" + std::to_string(*numbers.begin())));
}

TEST_F(RewardedAdsTest, ASecondShowWhileOneIsPendingOrAKindDisabledFailsAtOnceAndSendsNothing) {
    scripted.network().setPlayerDecides(true);
    readyVideo();
    ads().showVideo(nullptr);
    ASSERT_TRUE(ads().isShowing()) << "a show without a completion still holds the facade";
    const std::size_t shows = journalCount(R"("method":"showVideo")");
    show();
    ads().showInterstitial([this](bool success) { results.push_back(success); });
    // No frame has been stepped since the two calls, so both answers were given inside the calls
    // themselves.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(journalCount(R"("method":"showVideo")"), shows);
    EXPECT_EQ(journalCount(R"("method":"showInterstitial")"), 0u);
    EXPECT_TRUE(audio::AudioOutput::isGloballyPaused()) << "the first show keeps the sound paused";
    // Only the end of the first show frees the facade and brings the sound back; the two refused
    // calls had touched neither.
    scripted.screen.press(Event::Close);
    ASSERT_TRUE(stepUntil([&] { return !ads().isShowing(); }, 10));
    EXPECT_FALSE(audio::AudioOutput::isGloballyPaused());
}

TEST_F(RewardedAdsTest, AShowWhoseCompletionNeverComesEndsUnwatchedAfterTwoMinutesOfSteadyTime) {
    readyVideo();
    show();
    // The numbers are read before the timeout, which drops them. One is used further down to play
    // a late reply.
    const std::set<std::int32_t> numbers =
        dynamic_cast<RewardedAdsAndroidProvider&>(ads().provider()).pendingCallbacks();
    // The limit is 120 s, so this stops at 119 s, and the next second reaches it exactly. The
    // frames after each advance let the facade notice the new time.
    scripted.clock.advance(RewardedAds::kShowTimeout - std::chrono::seconds(1));
    step(3);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(ads().isShowing());
    scripted.clock.advance(std::chrono::seconds(1));
    step(3);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(ads().isShowing());
    EXPECT_FALSE(audio::AudioOutput::isGloballyPaused());
    EXPECT_EQ(breadcrumb(), std::optional<std::string>("RewVid.fn"));
    EXPECT_TRUE(logContains("did not answer the show in 120 s", engine::LogLevel::Warning));
    // A late reply is no longer delivered.
    scripted.plugins().callbacks.processCallback(*numbers.begin(), JSONObject());
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(logContains("Missing callback id=" + std::to_string(*numbers.begin())));
    // Another whole limit passes, so a timeout that had stayed armed would report a second false.
    scripted.clock.advance(RewardedAds::kShowTimeout);
    step(2);
    EXPECT_EQ(results.size(), 1u) << "the caller hears false once";
}

TEST_F(RewardedAdsTest, TheWaitForAnAdEndsAtOnceWhenOneIsReadyAndOtherwiseAfterItsLimit) {
    readyVideo();
    bool ended = false;
    // With an ad ready the callback runs inside the call, before any frame is stepped.
    ads().waitUntilFillRate(AdType::RewardedVideo, 10.0f, [&] { ended = true; });
    EXPECT_TRUE(ended);

    scripted.setRules(R"({"loadFrames": 100000})");
    // The positive answer remembered from above would end the second wait at once, so it has to
    // expire first. The new rule keeps the next video loading for longer than the test runs.
    stepSeconds(RewardedAds::MAX_SUCCESS_AVAILABILITY + 1.0);
    readyVideo();
    const std::size_t loads = journalCount(R"("method":"loadRewarded")");
    ended = false;
    ads().waitUntilFillRate(AdType::RewardedVideo, 10.0f, [&] { ended = true; });
    EXPECT_EQ(journalCount(R"("method":"loadRewarded")"), loads + 1) << "the wait's one load request";
    const std::size_t asked = journalCount("isVideoAvailable");
    // At 9.5 s the wait of 10 s is still open, and at 10.5 s it is over. One check a second makes
    // the ten questions counted below.
    stepSeconds(9.5);
    EXPECT_FALSE(ended);
    stepSeconds(1.0);
    EXPECT_TRUE(ended);
    EXPECT_EQ(journalCount("isVideoAvailable") - asked, 10u) << "ten one-second checks";
}

TEST_F(RewardedAdsTest, TheDeveloperButtonAsksForTheNetworksDebuggerInitialisedOrNot) {
    AppLovinGameTest widget;
    EXPECT_EQ(widget.getName(), "AppLovin MAX");
    test::RecordingParent host{widget};
    EXPECT_EQ(host.draw(), (std::vector<std::string>{"button Show MAX Debugger"}));
    // Drawing the button must not send anything by itself; the request goes out on the draw that
    // sees it pressed.
    EXPECT_EQ(journalCount(R"("method":"enableDebug")"), 0u);
    host.recording.press = {"Show MAX Debugger"};
    host.draw();
    EXPECT_FALSE(ads().isInitMade());
    EXPECT_EQ(journalCount(R"("method":"enableDebug")"), 1u);
    EXPECT_TRUE(logContains("Show MAX Debugger"));
}

}  // namespace
}  // namespace bw
