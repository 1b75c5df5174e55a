/*
 * Drives a running board through single merges and checks when a bubble appears, which item and
 * blocking layer it gets, when it bursts, and when a wait may be shortened by a video. A test sets
 * the scripted monetization, the active tasks and the merge count first, then starts a nearly full
 * board and drags one tool:2 onto the other. Tests with several cases take the game down after
 * each merge and start a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "game/board/model/fixture_board_task.h"
#include "game/board/tables/task_manager_main_tasks_accessor.h"
#include "screens/story/tasks/world_task_controller.h"
#include "support/board/board_game_fixture.h"
#include "support/board/scripted_monetization.h"

namespace bw {
namespace {

using test::contentOf;
using test::FixtureBoardTask;

// A main board whose task needs one tool:3, with a player of level 5 and bubbles due on the 10th merge.
class BoardBubblesTest : public test::BoardGameFixture {
protected:
    BoardBubblesTest() {
        TaskManagerMainTasksAccessor::install(&tasks);
        tasks.activeLevelTasks().setValue(
            {std::make_shared<FixtureBoardTask>(std::vector<MergeItemQuantity>{{"tool:3", 1}})});
        monetization.currentPolicy.intervalBetweenBubbles = 10;
        // One below the interval, so the single merge a test makes is the tenth.
        mergesSinceLastBubble = 9;
    }
    // The accessor was given a pointer to the tasks member, so it is cleared before that member is
    // destroyed.
    ~BoardBubblesTest() override { TaskManagerMainTasksAccessor::install(nullptr); }

    // Two tool:2 to merge at (2, 3) and (3, 3) on a board full of a finished chain but for `freeCells` cells of
    // the playable rows.
    void startWithMerge(std::int32_t freeCells, std::int32_t level = 5) {
        // The first freeCells points stay empty, so freeCells must lie between 0 and 10, the
        // length of this list. With 4, cells (0, 2) to (3, 2) are free, two cells hold the tools
        // and the other 57 of the 63 are filled.
        const Point spare[] = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {0, 4}, {1, 4}, {2, 4}};
        test::BoardContents contents{{{2, 3}, contentOf("tool", 2)}, {{3, 3}, contentOf("tool", 2)}};
        for (std::int32_t x = 0; x < 7; ++x) {
            for (std::int32_t y = 0; y < 9; ++y) {
                const Point point{x, y};
                const bool left =
                    std::find(std::begin(spare), std::begin(spare) + freeCells, point) != std::begin(spare) + freeCells;
                if (left || point == Point(2, 3) || point == Point(3, 3)) continue;
                contents.push_back({point, contentOf("flowerbed", 6)});
            }
        }
        setPlayerLevel(level);
        startWith(contents);
        harness.input.onFrame();  // the frame's pass counts the free cells
        // A failed ASSERT_EQ returns from this helper only; the calling test runs on.
        ASSERT_EQ(harness.mechanics().gameState().freeCells, freeCells);
    }
    std::vector<Point> bubbles() {
        std::vector<Point> found;
        for (const MergeCell& cell : harness.game().currentTable()) {
            if (cell.content && MergeRules::isBubbleContent(*cell.content)) found.push_back(cell.coordinates());
        }
        return found;
    }
    std::int32_t mergeCount() { return harness.game().currentTable().mergesSinceLastBubble; }

    test::ScriptedMonetization monetization;
    WorldTaskController tasks{"main", "main"};
};

TEST_F(BoardBubblesTest, TheTenthMergeWithFourFreeCellsPlacesABubbleOfTheDemandedItem) {
    startWithMerge(4);
    harness.drag({2, 3}, {3, 3});
    ASSERT_EQ(bubbles().size(), 1u);
    const MergeCell* bubble = harness.game().currentTable().getCell(bubbles().front());
    EXPECT_EQ(bubble->content->item->serializeId(), "tool:3");
    EXPECT_EQ(bubble->content->blockingLayers, BlockingLayerType::VideoBubble) << "the video limits allow it";
    // For a bubble this field holds the moment from which its expiry is counted.
    EXPECT_EQ(bubble->content->lastItemRespawn, queue.serverTime.backendNow());
    EXPECT_EQ(mergeCount(), 0) << "the counter starts again once a bubble is made";
    ASSERT_EQ(monetization.appeared.size(), 1u);
    EXPECT_EQ(monetization.appeared.front().item->serializeId(), "tool:3");
    EXPECT_EQ(savedItemAt(bubbles().front()), "tool:3") << "the bubble is saved with the move";
}

TEST_F(BoardBubblesTest, NoBubbleWhenAMergeFindsNoBubbleDue) {
    struct Case {
        const char* name;
        std::int32_t freeCells;
        std::int32_t level;
        std::int32_t mergesBefore;
        std::int32_t mergesAfter;
    };
    // Each case fails one condition and meets the others. Three free cells before the merge are
    // too few, although the merge itself frees another. Too few cells stop the counting as well,
    // while a low level does not: there the count still goes from 99 to 100.
    const Case cases[] = {
        {.name = "three free cells leave the counter alone",
         .freeCells = 3,
         .level = 5,
         .mergesBefore = 9,
         .mergesAfter = 9},
        {.name = "a player below level 3 counts but never sees one",
         .freeCells = 10,
         .level = 2,
         .mergesBefore = 99,
         .mergesAfter = 100},
        {.name = "the counter below the interval only grows",
         .freeCells = 10,
         .level = 5,
         .mergesBefore = 7,
         .mergesAfter = 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mergesSinceLastBubble = c.mergesBefore;
        startWithMerge(c.freeCells, c.level);
        harness.drag({2, 3}, {3, 3});
        EXPECT_EQ(harness.itemAt({3, 3}), "tool:3");
        EXPECT_TRUE(bubbles().empty());
        EXPECT_EQ(mergeCount(), c.mergesAfter);
        // Takes down the game and then the board managers, so the next case can start a new board
        // within the same fixture.
        harness.game().destroy();
        test::dropBoardManagers();
    }
}

TEST_F(BoardBubblesTest, AMergeOfAnUndemandedChainKeepsCounting) {
    // The merge yields tool:3 while the one task asks for paint:3. The count goes from 9 to 10 and
    // is not set back, since no bubble was made.
    tasks.activeLevelTasks().setValue(
        {std::make_shared<FixtureBoardTask>(std::vector<MergeItemQuantity>{{"paint:3", 1}})});
    startWithMerge(10);
    harness.drag({2, 3}, {3, 3});
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(mergeCount(), 10) << "no fit: the counter keeps growing";
}

TEST_F(BoardBubblesTest, VideoLimitsDecideBetweenAVideoBubbleAndAPlainOne) {
    struct Case {
        const char* name;
        std::int32_t todayOpened;
        std::int32_t sessionOpened;
        std::optional<std::int32_t> merges;
        std::int32_t mergesOnLastRvBubble;
        BlockingLayerType layer;
    };
    // A bubble appears in each case; only its layer differs. Merges are counted from the last
    // video bubble: 30 - 20 = 10 is enough, 29 - 20 = 9 is not. Where the day's or session's
    // videos are used up, the distance is 30 - 0 = 30, so it cannot be the cause. Without a merges
    // value the bubble is a plain one.
    const Case cases[] = {
        {.name = "within every limit",
         .todayOpened = 0,
         .sessionOpened = 0,
         .merges = 30,
         .mergesOnLastRvBubble = 20,
         .layer = BlockingLayerType::VideoBubble},
        {.name = "the day's videos used up",
         .todayOpened = 1000,
         .sessionOpened = 0,
         .merges = 30,
         .mergesOnLastRvBubble = 0,
         .layer = BlockingLayerType::Bubble},
        {.name = "the session's videos used up",
         .todayOpened = 0,
         .sessionOpened = 1000,
         .merges = 30,
         .mergesOnLastRvBubble = 0,
         .layer = BlockingLayerType::Bubble},
        {.name = "too few merges since the last video bubble",
         .todayOpened = 0,
         .sessionOpened = 0,
         .merges = 29,
         .mergesOnLastRvBubble = 20,
         .layer = BlockingLayerType::Bubble},
        {.name = "no accumulated player information",
         .todayOpened = 0,
         .sessionOpened = 0,
         .merges = std::nullopt,
         .mergesOnLastRvBubble = 0,
         .layer = BlockingLayerType::Bubble},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        monetization.today.rvUnlockedBubbles = c.todayOpened;
        monetization.today.mergesOnLastRvBubble = c.mergesOnLastRvBubble;
        monetization.session.rvUnlockedBubbles = c.sessionOpened;
        monetization.merges = c.merges;
        startWithMerge(10);
        harness.drag({2, 3}, {3, 3});
        ASSERT_EQ(bubbles().size(), 1u);
        EXPECT_EQ(harness.game().currentTable().getCell(bubbles().front())->content->blockingLayers, c.layer);
        harness.game().destroy();
        test::dropBoardManagers();
    }
}

TEST_F(BoardBubblesTest, BubbleTimersBurstRunningBubblesOnlyAfterTheirFullMinute) {
    startWithMerge(10);
    harness.drag({2, 3}, {3, 3});
    ASSERT_EQ(bubbles().size(), 1u);
    const Point bubble = bubbles().front();
    MergeMonetizationLogic& logic = harness.game().monetizationLogic();
    // Valid only while the bubble stands: the burst gives the cell other content, so nothing may
    // use this reference after it.
    MergeCellContent& content = *harness.game().currentTable().getCell(bubble)->content;

    MergeMonetizationLogic::pauseBubble(content);
    // Two minutes, twice a bubble's life, so a pause that did not hold would let it burst in the
    // next frame.
    queue.deviceClock.shiftWallClockMs(120000);
    harness.input.onFrame();
    EXPECT_EQ(harness.itemAt(bubble), "tool:3") << "a paused bubble never expires";

    MergeMonetizationLogic::resumeBubble(content);
    EXPECT_EQ(content.lastItemRespawn, queue.serverTime.backendNow()) << "a resumed bubble gets a full 60 s";
    // The two steps close in on the 60 s limit: 59 s after the resume the bubble stands, 61 s
    // after it is gone. The burst happens in a frame's pass, so each clock shift is followed by
    // onFrame.
    queue.deviceClock.shiftWallClockMs(59000);
    harness.input.onFrame();
    EXPECT_FALSE(logic.containsExpiredBubble(*harness.game().currentTable().getCell(bubble)));
    EXPECT_EQ(harness.itemAt(bubble), "tool:3");

    queue.deviceClock.shiftWallClockMs(2000);
    harness.input.onFrame();
    EXPECT_NE(harness.itemAt(bubble), "tool:3") << "burst into the bubble replacement";
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(savedItemAt(bubble), harness.itemAt(bubble)) << "the burst ends a move and is saved";
}

TEST_F(BoardBubblesTest, AVideoSpeedUpNeedsAReadyVideoTheDailyLimitAndAShortEnoughWait) {
    struct Case {
        const char* name;
        bool videoReady;
        std::int32_t speedUpsToday;
        std::int64_t remaining;
        bool allowed;
    };
    const MonetizationPolicy defaults;
    // The wait limit is inclusive and the daily limit is not: a wait of exactly maxSpeedUpTime is
    // allowed and one more refused, while a count equal to speedUpRewardedDailyLimit is already
    // too many. Taking the figures from a default policy keeps the cases at the edge if the
    // defaults change.
    const Case cases[] = {
        {.name = "all met",
         .videoReady = true,
         .speedUpsToday = 0,
         .remaining = defaults.maxSpeedUpTime,
         .allowed = true},
        {.name = "no video filled", .videoReady = false, .speedUpsToday = 0, .remaining = 1000, .allowed = false},
        {.name = "the day's speed-ups used up",
         .videoReady = true,
         .speedUpsToday = defaults.speedUpRewardedDailyLimit,
         .remaining = 1000,
         .allowed = false},
        {.name = "a wait longer than the policy's longest",
         .videoReady = true,
         .speedUpsToday = 0,
         .remaining = defaults.maxSpeedUpTime + 1,
         .allowed = false},
    };
    // No merge is made here; the board is started, without a free cell, only to have a game whose
    // monetization logic can be asked.
    startWithMerge(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        monetization.videoReady = c.videoReady;
        monetization.today.rvSpeedUps = c.speedUpsToday;
        EXPECT_EQ(harness.game().monetizationLogic().canSpeedUpWithVideo(c.remaining), c.allowed);
    }
}

}  // namespace
}  // namespace bw
