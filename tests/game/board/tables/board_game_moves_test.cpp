/*
 * Plays single moves on a small prepared board and checks where the items end up, what is
 * journaled and whether the move was saved. A test places its items with startWith, sends touches
 * through the harness and reads the live cells next to the saved ones. The revision tells a
 * finished move from a mere selection or a refused drop: it changes when a move ends and stays the
 * same otherwise. Hints, inventory and selling are covered too, as they depend on the same cells
 * and selection.
 */
#include <gtest/gtest.h>

#include "game/board/tables/task_manager_main_tasks_accessor.h"
#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

using test::contentOf;

class BoardGameMovesTest : public test::BoardGameFixture {};

// The limit between tap and drag is 0.3 of a cell: 0.29 stays a click here, while 0.31 in the next
// test becomes a drag.
TEST_F(BoardGameMovesTest, AMoveBelowThreeTenthsOfACellIsATap) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{3, 3}, contentOf("tool", 1)}});
    const crypto::Guid before = revision();
    const Vector2 start = test::BoardGameHarness::centre({2, 3});
    harness.input.onTouchStart(start);
    harness.input.onTouchMove({start.x + 0.29f, start.y}, SpecialDropPoint::None);
    EXPECT_EQ(harness.input.touchNode()->currentState(), DragState::Click);
    harness.input.onTouchEnd({start.x + 0.29f, start.y}, SpecialDropPoint::None);
    EXPECT_TRUE(harness.linesWith("startDrag").empty());
    EXPECT_EQ(harness.mechanics().getSelectedCell()->coordinates(), Point(2, 3)) << "a first tap only selects";
    EXPECT_EQ(revision(), before) << "a selection ends no move";
}

// Steps through one merge by hand to see the states in between: past the limit the item starts to
// drag, over an equal item it is marked as mergeable, and the release turns two tool:1 into one
// tool:2 on the target cell.
TEST_F(BoardGameMovesTest, ADragDroppedOnTheSameItemMergesIntoTheNextLevel) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{3, 3}, contentOf("tool", 1)}});
    const Vector2 start = test::BoardGameHarness::centre({2, 3});
    harness.input.onTouchStart(start);
    harness.input.onTouchMove({start.x + 0.31f, start.y}, SpecialDropPoint::None);
    EXPECT_EQ(harness.input.touchNode()->currentState(), DragState::Drag);
    EXPECT_TRUE(harness.journalHas("tool:1 startDrag"));
    EXPECT_TRUE(harness.journalHas("view.onMoveStart"));
    harness.input.onTouchMove(test::BoardGameHarness::centre({3, 3}), SpecialDropPoint::None);
    EXPECT_TRUE(harness.journalHas("tool:1 mergeable on"));
    harness.input.onTouchEnd(test::BoardGameHarness::centre({3, 3}), SpecialDropPoint::None);

    EXPECT_EQ(harness.itemAt({3, 3}), "tool:2");
    EXPECT_EQ(harness.itemAt({2, 3}), "");
    EXPECT_EQ(savedItemAt({3, 3}), "tool:2") << "the end of the move saved the board";
    // The selection follows the result to the target cell instead of staying on the emptied start.
    EXPECT_EQ(harness.mechanics().getSelectedCell()->coordinates(), Point(3, 3));
    EXPECT_TRUE(harness.journalHas("sound merge"));
    EXPECT_TRUE(harness.journalHas("services.logMerge tool:1")) << "the merged level is logged";
    EXPECT_FALSE(harness.input.isTouchActive());
}

TEST_F(BoardGameMovesTest, DroppingOnAnEmptyCellMovesTheItem) {
    startWith({{{2, 3}, contentOf("tool", 1)}});
    const crypto::Guid before = revision();
    harness.drag({2, 3}, {4, 4});
    EXPECT_EQ(harness.itemAt({4, 4}), "tool:1");
    EXPECT_EQ(harness.itemAt({2, 3}), "");
    EXPECT_NE(revision(), before);
    EXPECT_EQ(harness.mechanics().getSelectedCell()->coordinates(), Point(4, 4));
}

TEST_F(BoardGameMovesTest, DroppingAnItemBackOnItsOwnCellIsAMove) {
    startWith({{{2, 3}, contentOf("tool", 1)}});
    const crypto::Guid before = revision();
    harness.input.onTouchStart(test::BoardGameHarness::centre({2, 3}));
    // The point (2.9, 3.9) still lies in cell (2, 3) but is far enough from the touch's start to
    // count as a drag, so the item is released over its own cell.
    harness.input.onTouchMove({2.9f, 3.9f}, SpecialDropPoint::None);
    harness.input.onTouchEnd({2.9f, 3.9f}, SpecialDropPoint::None);
    EXPECT_EQ(harness.itemAt({2, 3}), "tool:1");
    EXPECT_NE(revision(), before) << "the move ends and the board is saved";
}

// Two different items can't merge, so the dragged one takes the target cell and the other gives
// way. From (3, 3) the free cell (2, 3) is one step away and the start cell (1, 3) two, so the
// paint goes to (2, 3) and not to where the tool came from.
TEST_F(BoardGameMovesTest, ASwapSendsTheTargetToTheFreeCellNearestToIt) {
    startWith({{{1, 3}, contentOf("tool", 1)}, {{3, 3}, contentOf("paint", 0)}});
    setPlayerLevel(4);
    // A precondition of the setup: the start cell must not be an ignored point at this level. The
    // assertion stops the test here if the layout changes, before the drag fails for a less
    // obvious reason.
    ASSERT_TRUE(mainController().ignoredPoints().contains({1, 3}) == false);
    harness.drag({1, 3}, {3, 3});
    EXPECT_EQ(harness.itemAt({3, 3}), "tool:1");
    EXPECT_EQ(harness.itemAt({2, 3}), "paint:0") << "nearer to the target than the start cell";
    EXPECT_EQ(harness.itemAt({1, 3}), "");
    EXPECT_TRUE(harness.journalHas("sound swap"));
    EXPECT_EQ(savedItemAt({2, 3}), "paint:0");
}

// A webbed item of another kind can neither merge nor give way. The tool flies back and stays
// selected, and the unchanged revision shows that a refused drop saves nothing.
TEST_F(BoardGameMovesTest, ABlockedTargetSendsTheItemBackAndEndsNoMove) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{3, 3}, contentOf("paint", 0, BlockingLayerType::BlockedVisible)}});
    const crypto::Guid before = revision();
    harness.drag({2, 3}, {3, 3});
    EXPECT_EQ(harness.itemAt({2, 3}), "tool:1");
    EXPECT_EQ(harness.itemAt({3, 3}), "paint:0");
    EXPECT_TRUE(harness.journalHas("tool:1 flyAndAttach (2 3)"));
    EXPECT_TRUE(harness.journalHas("sound blocked"));
    EXPECT_EQ(revision(), before);
    EXPECT_EQ(harness.mechanics().getSelectedCell()->coordinates(), Point(2, 3));
}

// The web works in one direction. Dragging from the webbed cell just selects it, while dropping a
// free tool:1 on it merges both into tool:2.
TEST_F(BoardGameMovesTest, AWebbedItemOfTheSameKindMergesButIsNeverDragged) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{3, 3}, contentOf("tool", 1, BlockingLayerType::BlockedVisible)}});
    harness.drag({3, 3}, {2, 3});
    EXPECT_TRUE(harness.linesWith("startDrag").empty()) << "a webbed item can only be tapped";
    EXPECT_EQ(harness.mechanics().getSelectedCell()->coordinates(), Point(3, 3));
    harness.drag({2, 3}, {3, 3});
    EXPECT_EQ(harness.itemAt({3, 3}), "tool:2");
}

// Uses two merges on either side of the limit: two tool:2 make level 3 and give nothing extra, two
// tool:3 make level 4 and add an xp-item:0.
TEST_F(BoardGameMovesTest, AResultAboveLevelThreeDropsAnExperienceItem) {
    startWith({{{2, 3}, contentOf("tool", 2)},
               {{3, 3}, contentOf("tool", 2)},
               {{2, 4}, contentOf("tool", 3)},
               {{4, 4}, contentOf("tool", 3)}});
    harness.drag({2, 3}, {3, 3});
    EXPECT_EQ(harness.itemAt({3, 3}), "tool:3");
    // Has to be checked before the second drag, which does write xp-item lines to the journal.
    EXPECT_TRUE(harness.linesWith("xp-item").empty()) << "no experience at level 3";
    harness.drag({2, 4}, {4, 4});
    EXPECT_EQ(harness.itemAt({4, 4}), "tool:4");
    // Next to (4, 4) the cells (3, 4), (4, 3) and (5, 4) are equally near, so board order decides
    // for (3, 4).
    EXPECT_EQ(harness.itemAt({3, 4}), "xp-item:0") << "into the free cell nearest to the merge, first in board order";
    EXPECT_TRUE(harness.journalHas("xp-item:0 produced (4 4) -> (3 4) arrival 1"));
    EXPECT_EQ(savedItemAt({3, 4}), "xp-item:0");
}

TEST_F(BoardGameMovesTest, DroppingOnTheInventoryPutsTheItemAwayUntilItIsFull) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{3, 3}, contentOf("tool", 2)}});
    // Start and end cell are the same; the special drop point, not the position, sends the item to
    // the inventory.
    harness.drag({2, 3}, {2, 3}, SpecialDropPoint::Inventory);
    EXPECT_EQ(harness.itemAt({2, 3}), "");
    EXPECT_TRUE(harness.journalHas("inventory.inShine 2"));
    EXPECT_EQ(test::itemIds(*mainController().inventoryController().itemsInInventory().value()),
              (std::vector<std::string>{"tool:1"}));
    EXPECT_EQ(test::itemIds(mainController().lastTable().value()->inventory), (std::vector<std::string>{"tool:1"}));
    EXPECT_EQ(harness.mechanics().getSelectedCell(), nullptr);

    // Two more items are put in directly. Together with tool:1 that makes three, after which the
    // drop of tool:2 must be refused.
    mainController().inventoryController().addItem(harness.game().currentTable(), *contentOf("paint", 0));
    mainController().inventoryController().addItem(harness.game().currentTable(), *contentOf("paint", 1));
    harness.drag({3, 3}, {3, 3}, SpecialDropPoint::Inventory);
    EXPECT_TRUE(harness.journalHas("view.showMessage Your inventory has no free space."));
    EXPECT_EQ(harness.itemAt({3, 3}), "tool:2") << "the item flies back";
    EXPECT_TRUE(harness.journalHas("tool:2 flyAndAttach (3 3)"));
}

TEST_F(BoardGameMovesTest, TakingAnItemOutOfTheInventoryPutsItNearTheSelection) {
    startWith({{{2, 3}, contentOf("tool", 1)}});
    harness.drag({2, 3}, {2, 3}, SpecialDropPoint::Inventory);
    harness.tap({4, 4});
    // Keeps its own pointer to the content, because returning the item takes it out of the list it
    // was read from.
    const MergeCellContentPtr stored = mainController().inventoryController().itemsInInventory().value()->front();
    EXPECT_TRUE(harness.mechanics().returnItemToTable(*stored));
    // The tap on the empty cell (4, 4) leaves no selection to start from. The search then begins
    // at (0, 0), and (0, 2) is the first open cell in that column.
    EXPECT_EQ(harness.itemAt({0, 2}), "tool:1") << "nearest to (0, 0) without a selection";
    EXPECT_TRUE(mainController().inventoryController().itemsInInventory().value()->empty());
    EXPECT_TRUE(harness.journalHas("inventory.outShine 5"));
}

TEST_F(BoardGameMovesTest, TheHintPairsTwoMovableItemsOfOneKind) {
    // The two tools are equal in kind and level and form the pair. The paints have levels 0 and 5,
    // so they can't merge and must not be hinted.
    startWith({{{2, 3}, contentOf("tool", 1)},
               {{4, 3}, contentOf("tool", 1)},
               {{3, 4}, contentOf("paint", 0)},
               {{4, 4}, contentOf("paint", 5)}});
    const MergeGameState& state = harness.mechanics().gameState();
    ASSERT_TRUE(state.hintA && state.hintB);
    EXPECT_EQ(*state.hintA, Point(2, 3));
    EXPECT_EQ(*state.hintB, Point(4, 3));
    harness.mechanics().showHint();
    EXPECT_EQ(harness.linesWith("tool:1 hint").size(), 2u);
}

// Claims a running task that asks for tool:1 and for no other item.
class RequiredItems : public IMergeTaskAccess {
public:
    bool hasTaskController() const override { return true; }
    bool isRequiredForTask(std::string_view serializeId) const override { return serializeId == "tool:1"; }
};

TEST_F(BoardGameMovesTest, ItemsATaskAsksForGetNoHint) {
    RequiredItems tasks;
    // Installed before the board starts, since the hint checked below is already worked out by
    // then.
    TaskManagerMainTasksAccessor::install(&tasks);
    startWith({{{2, 3}, contentOf("tool", 1)}, {{4, 3}, contentOf("tool", 1)}});
    EXPECT_FALSE(harness.mechanics().gameState().hintA);
    // The accessor was given the address of a local object, so it is cleared before that object
    // goes away. The check above is an EXPECT, which lets the test reach this line even when it
    // fails.
    TaskManagerMainTasksAccessor::install(nullptr);
}

// A merge needs one item that can be dragged. The webbed paints are neighbours and equal but can't
// move, so the hint goes to the tools, with the movable one as its first point.
TEST_F(BoardGameMovesTest, AMovableItemPairsWithAWebbedOneButTwoWebbedOnesDoNot) {
    startWith({{{2, 3}, contentOf("paint", 0, BlockingLayerType::BlockedVisible)},
               {{3, 3}, contentOf("paint", 0, BlockingLayerType::BlockedVisible)},
               {{2, 4}, contentOf("tool", 0)},
               {{4, 4}, contentOf("tool", 0, BlockingLayerType::BlockedVisible)}});
    const MergeGameState& state = harness.mechanics().gameState();
    ASSERT_TRUE(state.hintA && state.hintB);
    EXPECT_EQ(*state.hintA, Point(2, 4));
    EXPECT_EQ(*state.hintB, Point(4, 4));
}

// Prices come from the item discovery, which is not part of these tests: give one item a price for a test.
class ScopedSellPrice {
public:
    // The old price is stored by the initialisers before the body overwrites it. The change is
    // made on the item itself, which other holders of the pointer see as well.
    ScopedSellPrice(const MergeItemPtr& item, std::int32_t price) : item_(item), before_(item->sellPrice) {
        item->sellPrice = price;
    }
    // Puts the price back even when a test stops early, so later tests find the item unchanged.
    ~ScopedSellPrice() { item_->sellPrice = before_; }

private:
    MergeItemPtr item_;
    std::int32_t before_;
};

TEST_F(BoardGameMovesTest, SellingAndUndoingOnlyTheLastSale) {
    const ScopedSellPrice price(contentOf("toy-pile", 0)->item, 3);
    startWith({{{2, 3}, contentOf("toy-pile", 0)}, {{3, 3}, contentOf("tool", 0)}});
    harness.tap({2, 3});
    harness.game().inputHandler().sellItem();
    EXPECT_EQ(harness.itemAt({2, 3}), "");
    EXPECT_EQ(harness.game().inputHandler().getNextUndoItem()->serializeId(), "toy-pile:0");
    // The panel is brought up to date by the frame, so the undo line is looked for after one has
    // run.
    harness.input.onFrame();
    EXPECT_TRUE(harness.journalHas("panel.undo")) << "the emptied cell stays selected";
    harness.game().inputHandler().undoSoldItem();
    EXPECT_EQ(harness.itemAt({2, 3}), "toy-pile:0");
    // Undoing uses up the stored sale; a second undo would find no item.
    EXPECT_EQ(harness.game().inputHandler().getNextUndoItem(), nullptr);

    harness.tap({2, 3});
    harness.game().inputHandler().sellItem();
    // A move of an unrelated item is enough to drop the stored sale, so the undo that follows
    // leaves (2, 3) empty.
    harness.drag({3, 3}, {4, 4});
    harness.game().inputHandler().undoSoldItem();
    EXPECT_EQ(harness.itemAt({2, 3}), "") << "another move ends the chance to undo";
}

}  // namespace
}  // namespace bw
