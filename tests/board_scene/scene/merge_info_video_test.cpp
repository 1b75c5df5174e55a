/*
 * Plays the panel's video button through on a live board: a prepared cell is tapped, the button is
 * clicked, a scripted monetization answers, and the loop is stepped before the results are
 * checked. The same two recorders serve each test and collect what was shown and reported, so
 * later expectations in a test include the entries of earlier clicks. A skipped video must change
 * nothing on the board and leave the offer open for another try.
 */
#include <gtest/gtest.h>

#include <limits>

#include "board_scene/scene/live_board_scene.h"
#include "board_scene/scene/recording_info_analytics.h"
#include "support/board/scripted_monetization.h"

namespace bw {
namespace {

// The information panel's video button on a running board whose videos a test answers.
class MergeInfoVideoTest : public test::LiveBoardScene {
protected:
    // The waiting producer is placed in this cell too, so every test taps the same spot.
    static constexpr Point kBubble{2, 3};

    // A board with a video bubble of tool:3 that ends a minute after the start.
    bool openWithVideoBubble() {
        MergeTable board(7, 9);
        MergeCellContentPtr bubble = item("tool", 3);
        bubble->blockingLayers = BlockingLayerType::VideoBubble;
        // The LL suffix makes the multiplication 64-bit; the largest 32-bit value times 1000 would
        // overflow in 32 bits.
        bubble->lastItemRespawn = std::numeric_limits<std::int32_t>::max() * 1000LL;
        board.getCell(kBubble)->content = bubble;
        return openBoard(board);
    }
    // A board with a producer without items at kBubble, whose timer starts with the board.
    bool openWithWaitingProducer() {
        MergeTable board(7, 9);
        MergeCellContentPtr producer = item("toy-creator", 3);
        // No items left is what makes the producer wait on a timer, and so what makes the panel
        // offer a speed-up when it is tapped.
        producer->remainingItems = 0;
        producer->lastItemRespawn = 0;
        board.getCell(kBubble)->content = producer;
        return openBoard(board);
    }
    static bool shown(const engine::Ref<GGButton>& button) { return button->gameObject().activeSelf(); }

    // Neither recorder is passed to the board. As fixture members they exist before a test opens
    // its board and can be changed between clicks.
    test::ScriptedMonetization videos;
    test::RecordingInfoAnalytics analytics;
};

TEST_F(MergeInfoVideoTest, AWatchedVideoFreesTheBubbleAndASkippedOneLeavesItCountingDown) {
    ASSERT_TRUE(openWithVideoBubble());
    tapCell(kBubble);
    ASSERT_EQ(infoPanel().layout(), MergeInfoActions::ActionsLayout::UnlockBubble);
    EXPECT_TRUE(shown(infoPanel().buttonSpeedUpRewardedVideo));
    EXPECT_TRUE(shown(infoPanel().buttonSpeedUpCrystals)) << "crystals free it too";
    ASSERT_TRUE(infoPanel().bubbleTimer->gameObject().activeSelf()) << "the bubble's countdown";
    EXPECT_TRUE(infoPanel().bubbleTimer->isSet());

    videos.videoWatched = false;
    infoPanel().buttonSpeedUpRewardedVideo->onClick();
    loop.step(5);
    // The size is asserted before the entry is read, since indexing an empty vector would be
    // undefined behaviour.
    ASSERT_EQ(videos.shownVideos.size(), 1u);
    EXPECT_EQ(videos.shownVideos[0].placement, RefererCategory::MergeUnlockBubble);
    EXPECT_EQ(videos.shownVideos[0].productId, "tool:3");
    EXPECT_EQ(videos.shownVideos[0].amount, 1);
    EXPECT_EQ(layerAt(kBubble), BlockingLayerType::VideoBubble) << "a skipped video frees nothing";
    EXPECT_EQ(infoPanel().layout(), MergeInfoActions::ActionsLayout::UnlockBubble) << "the panel is refreshed";
    EXPECT_TRUE(infoPanel().bubbleTimer->isSet()) << "the countdown runs again";
    EXPECT_TRUE(analytics.reports.empty()) << "a skipped video is not counted";

    videos.videoWatched = true;
    // Clicking the same button again works without another tap on the cell, because the skipped
    // video left the bubble selected with its action in place.
    infoPanel().buttonSpeedUpRewardedVideo->onClick();
    loop.step(5);
    EXPECT_EQ(videos.shownVideos.size(), 2u);
    EXPECT_EQ(layerAt(kBubble), BlockingLayerType::None) << "the watched video freed the item";
    // Exactly one item shows that the bubble's content was freed in place and not added a second
    // time.
    EXPECT_EQ(boardCount("tool:3"), 1);
    EXPECT_FALSE(shown(infoPanel().buttonSpeedUpRewardedVideo));
    EXPECT_FALSE(infoPanel().bubbleTimer->gameObject().activeSelf());
    EXPECT_EQ(analytics.reports, std::vector<std::string>{"video bubble"});
    using Bubble = BubbleAnalyticsAction;
    // The list covers both attempts in order: a click that failed, then a click that finished. The
    // extra parentheses are needed because the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(videos.bubbleActions, (std::vector<Bubble>{Bubble::BuyOutClick, Bubble::BuyOutFailed, Bubble::BuyOutClick,
                                                         Bubble::BuyOutFinished}));
}

TEST_F(MergeInfoVideoTest, AWatchedVideoSpeedsUpTheProducerAndIsCountedWhileASkippedOneIsNot) {
    ASSERT_TRUE(openWithWaitingProducer());
    tapCell(kBubble);
    // This has to hold before going on, because the next line reads the video action, which other
    // layouts do not have.
    ASSERT_EQ(infoPanel().layout(), MergeInfoActions::ActionsLayout::SpeedUpCrystalsRewarded);
    // The amount and the timer's end are taken before the first click, so they can be compared
    // with the request sent and with the countdown after a skipped video.
    const std::int32_t amount = infoPanel().actions().videoAction->amount;
    const std::int64_t timerEnd = infoPanel().bubbleTimer->endTime().asBackendTime();

    videos.videoWatched = false;
    infoPanel().buttonSpeedUpRewardedVideo->onClick();
    loop.step(5);
    ASSERT_EQ(videos.shownVideos.size(), 1u);
    EXPECT_EQ(videos.shownVideos[0].placement, RefererCategory::MergeSpeedUp);
    EXPECT_EQ(videos.shownVideos[0].productId, "toy-creator:3");
    EXPECT_EQ(videos.shownVideos[0].amount, amount);
    EXPECT_TRUE(analytics.reports.empty());
    EXPECT_EQ(infoPanel().bubbleTimer->endTime().asBackendTime(), timerEnd) << "a skipped video takes no time off";

    videos.videoWatched = true;
    infoPanel().buttonSpeedUpRewardedVideo->onClick();
    loop.step(5);
    EXPECT_EQ(analytics.reports, std::vector<std::string>{"video speed-up"});
    EXPECT_NE(infoPanel().layout(), MergeInfoActions::ActionsLayout::SpeedUpCrystalsRewarded)
        << "the video's items are ready";
}

TEST_F(MergeInfoVideoTest, WithoutAReadyVideoTheBubbleOffersCrystalsOnly) {
    videos.videoReady = false;
    ASSERT_TRUE(openWithVideoBubble());
    tapCell(kBubble);
    EXPECT_EQ(infoPanel().layout(), MergeInfoActions::ActionsLayout::UnlockBubbleNoVideo);
    EXPECT_FALSE(shown(infoPanel().buttonSpeedUpRewardedVideo));
    // The handler is called directly because the button is hidden. It must cope by itself with a
    // layout that has no video action.
    infoPanel().rewardedVideoButtonClick();
    EXPECT_TRUE(videos.shownVideos.empty()) << "a tap with no video action is ignored";
}

TEST_F(MergeInfoVideoTest, WhileTheButtonsAreDisabledTheVideoButtonDoesNothing) {
    ASSERT_TRUE(openWithVideoBubble());
    tapCell(kBubble);
    // The bubble's video is still on offer here, so it is the disabled state that stops the
    // request. Calling the handler directly shows that the handler respects that state itself.
    infoPanel().disableButtons();
    infoPanel().rewardedVideoButtonClick();
    EXPECT_TRUE(videos.shownVideos.empty());
    EXPECT_EQ(layerAt(kBubble), BlockingLayerType::VideoBubble);
}

}  // namespace
}  // namespace bw
