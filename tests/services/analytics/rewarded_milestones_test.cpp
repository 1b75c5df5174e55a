#include "services/ads/game_rewarded_video.h"
#include "support/ads/scripted_ads.h"
#include "vocabulary_fixture.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

// Rewarded videos watched to the end through the viewer over the scripted ad plug-in, reported through the
// vocabulary to an attribution provider on the same plug-ins.
class RewardedMilestonesTest : public VocabularyFixture {
protected:
    RewardedMilestonesTest() {
        Statistics2::resetForTests();
        Statistics2::addProvider(std::make_shared<Statistics2_Adjust>(adjustConfig(), scripted.plugins().adjust));
        Statistics2::init();
        startManager();
    }
    // Each video on a freshly set-up viewer, as each placement's show would find it.
    bool watchOne() {
        scripted.setRules(R"({"loadFrames": 1, "outcome": "finish", "frames": 2})");
        scripted.setUpRewardedVideos();
        step(3);
        if (!stepUntil([&] { return scripted.manager.isReadyToShow(); }, 60)) return false;
        std::optional<bool> result;
        scripted.viewer.showVideoRoute(
            GameRewardedVideo::createReferer(VideoAdReferrer::Energy, "energy", 3, std::nullopt),
            [&](bool watched) { result = watched; });
        return stepUntil([&] { return result.has_value(); }, 60) && *result;
    }
    std::vector<std::string> trackedEvents() {
        std::vector<std::string> names;
        for (const std::string& line : scripted.plugins().journal.lines()) {
            const JSONObject object = JSONObject::createFromString(line);
            if (object.getString("analytics") == "Adjust" && object.getString("call") == "trackEvent")
                names.push_back(object.getString("event").value_or(""));
        }
        return names;
    }

    ScriptedAds scripted;
};

TEST_F(RewardedMilestonesTest, TheFifthAndTheFifteenthWatchedVideoTellTheAttributionService) {
    std::vector<std::size_t> sentAfter;
    for (int video = 1; video <= 15; ++video) {
        ASSERT_TRUE(watchOne()) << "video " << video;
        if (trackedEvents().size() > sentAfter.size()) sentAfter.push_back(static_cast<std::size_t>(video));
    }
    EXPECT_EQ(trackedEvents(), (std::vector<std::string>{"adjust:Rewarded5", "adjust:Rewarded15"}));
    EXPECT_EQ(sentAfter, (std::vector<std::size_t>{5, 15}));
    EXPECT_EQ(scripted.manager.getWatchedVideosQuantity(), 15);
}

}  // namespace
}  // namespace bw::test
