/*
 * Plays the video offer of a bubble on a running board: a tap selects the cell, the panel's button
 * asks the scripted video service, and the outcome is read from the cell's layer and the panel.
 * The board has to be opened before any other helper is used, since they reach through the scene
 * it creates.
 */
#include <gtest/gtest.h>

#include <limits>

#include "board_screen/live_board_scene.h"
#include "support/board/scripted_monetization.h"

namespace bw {
namespace {

// The information panel's video button on a running board whose videos a test answers.
class MergeInfoVideoTest : public test::LiveBoardScene {
protected:
    static constexpr Point kBubble{2, 3};

    // A board with a video bubble of tool:3 that ends a minute after the start.
    bool openWithVideoBubble() {
        MergeTable board(7, 9);
        MergeCellContentPtr bubble = item("tool", 3);
        bubble->blockingLayers = BlockingLayerType::VideoBubble;
        // The LL suffix makes the product 64-bit; 2147483647 * 1000 would overflow 32-bit
        // arithmetic.
        bubble->lastItemRespawn = std::numeric_limits<std::int32_t>::max() * 1000LL;
        board.getCell(kBubble)->content = bubble;
        return openBoard(board);
    }
    // Input is given in cell units, so half a cell is added to hit the middle: (2, 3) becomes
    // (2.5, 3.5). Touching and releasing at the same point makes it a tap and not a drag.
    void tap(Point cell) {
        MergeUserInput& input = *scene->gameRunner()->userInput();
        const Vector2 centre{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f};
        input.onTouchStart(centre);
        input.onTouchEnd(centre, SpecialDropPoint::None);
        loop.step(5);
    }
    // None is also the answer for a missing cell or an empty one, so the test of a freed bubble
    // counts the item as well.
    BlockingLayerType layerAt(Point cell) const {
        const MergeCell* found = scene->gameRunner()->currentTable().getCell(cell);
        return found && found->content ? found->content->blockingLayers : BlockingLayerType::None;
    }
    MergeInfoPanelView& panel() const { return *scene->mergeAnimation->mergeInfoPanel; }
    static bool shown(const engine::Ref<GGButton>& button) { return button->gameObject().activeSelf(); }

    test::ScriptedMonetization videos;
};

TEST_F(MergeInfoVideoTest, AWatchedVideoFreesTheBubbleAndASkippedOneLeavesItCountingDown) {
    ASSERT_TRUE(openWithVideoBubble());
    tap(kBubble);
    ASSERT_EQ(panel().layout(), MergeInfoActions::ActionsLayout::UnlockBubble);
    EXPECT_TRUE(shown(panel().buttonSpeedUpRewardedVideo));
    EXPECT_TRUE(shown(panel().buttonSpeedUpCrystals)) << "crystals free it too";
    ASSERT_TRUE(panel().bubbleTimer->gameObject().activeSelf()) << "the bubble's countdown";
    EXPECT_TRUE(panel().bubbleTimer->isSet());

    videos.videoWatched = false;
    panel().buttonSpeedUpRewardedVideo->onClick();
    loop.step(5);
    // Must hold before element 0 is read below.
    ASSERT_EQ(videos.shownVideos.size(), 1u);
    EXPECT_EQ(videos.shownVideos[0].placement, RefererCategory::MergeUnlockBubble);
    EXPECT_EQ(videos.shownVideos[0].productId, "tool:3");
    EXPECT_EQ(videos.shownVideos[0].amount, 1);
    EXPECT_EQ(layerAt(kBubble), BlockingLayerType::VideoBubble) << "a skipped video frees nothing";
    EXPECT_EQ(panel().layout(), MergeInfoActions::ActionsLayout::UnlockBubble) << "the panel is refreshed";
    EXPECT_TRUE(panel().bubbleTimer->isSet()) << "the countdown runs again";

    videos.videoWatched = true;
    panel().buttonSpeedUpRewardedVideo->onClick();
    loop.step(5);
    // The list keeps growing over the test, so two entries mean one request per press.
    EXPECT_EQ(videos.shownVideos.size(), 2u);
    EXPECT_EQ(layerAt(kBubble), BlockingLayerType::None) << "the watched video freed the item";
    EXPECT_EQ(boardCount("tool:3"), 1);
    EXPECT_FALSE(shown(panel().buttonSpeedUpRewardedVideo));
    EXPECT_FALSE(panel().bubbleTimer->gameObject().activeSelf());
}

TEST_F(MergeInfoVideoTest, WithoutAReadyVideoTheBubbleOffersCrystalsOnly) {
    // Set before the board opens, so the panel already sees it when the tap selects the bubble.
    videos.videoReady = false;
    ASSERT_TRUE(openWithVideoBubble());
    tap(kBubble);
    EXPECT_EQ(panel().layout(), MergeInfoActions::ActionsLayout::UnlockBubbleNoVideo);
    EXPECT_FALSE(shown(panel().buttonSpeedUpRewardedVideo));
    // Calls the handler directly, because the button itself is hidden.
    panel().rewardedVideoButtonClick();
    EXPECT_TRUE(videos.shownVideos.empty()) << "a tap with no video action is ignored";
}

TEST_F(MergeInfoVideoTest, WhileTheButtonsAreDisabledTheVideoButtonDoesNothing) {
    ASSERT_TRUE(openWithVideoBubble());
    tap(kBubble);
    // The bubble and a ready video are still there, so only the disabled state can hold the
    // request back.
    panel().disableButtons();
    panel().rewardedVideoButtonClick();
    EXPECT_TRUE(videos.shownVideos.empty());
    EXPECT_EQ(layerAt(kBubble), BlockingLayerType::VideoBubble);
}

}  // namespace
}  // namespace bw
