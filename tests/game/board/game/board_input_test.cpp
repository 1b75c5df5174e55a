/*
 * Drives the board with raw touches and panel calls and checks what reaches the merge mechanics. A
 * touch start may create a touch node, moves turn that node from a click into a drag, and the
 * release ends it as a tap or a drop. The tests then narrow this path: by tutorial points, clouds,
 * invalid game time, the drag threshold, empty cells and switched-off tracking. Results are read
 * from the cells, the selected cell, the revision and the journal.
 */
#include <gtest/gtest.h>

#include "record/services/backend_server_time.h"
#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

using test::contentOf;

class BoardInputTest : public test::BoardGameFixture {};

TEST_F(BoardInputTest, OnlyTheTutorialsPointsAnswer) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{2, 4}, contentOf("paint", 0)}});
    harness.game().inputHandler().setOnlyClickPoints(std::vector<Point>{{2, 3}});
    harness.input.onTouchStart(test::BoardGameHarness::centre({2, 4}));
    EXPECT_FALSE(harness.input.isTouchActive()) << "a touch elsewhere starts nothing";

    // The revision is taken before the drag, since the cells look the same afterwards and a
    // changed revision is the one sign that a move was ended.
    const crypto::Guid before = revision();
    // The drag starts on the allowed point, so it does begin; it is the drop on (4, 4), outside
    // the allowed points, that is refused.
    harness.drag({2, 3}, {4, 4});
    EXPECT_EQ(harness.itemAt({2, 3}), "tool:1") << "a drop elsewhere puts the item back";
    EXPECT_EQ(harness.itemAt({4, 4}), "");
    EXPECT_NE(revision(), before) << "and still ends a move";
}

TEST_F(BoardInputTest, ATouchOnACloudCoveredCellMakesANodeButItsTapIsIgnored) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{1, 1}, contentOf("paint", 0)}});
    harness.input.onTouchStart(test::BoardGameHarness::centre({1, 1}));
    EXPECT_TRUE(harness.input.isTouchActive());
    EXPECT_FALSE(harness.input.touchNode()->canMove());
    // The release comes at the very point of the press, which on an uncovered cell would be a tap
    // that selects it.
    harness.input.onTouchEnd(test::BoardGameHarness::centre({1, 1}), SpecialDropPoint::None);
    EXPECT_EQ(harness.mechanics().getSelectedCell(), nullptr);
}

TEST_F(BoardInputTest, MovesWaitWhileGameTimeIsInvalid) {
    startWith({{{2, 3}, contentOf("tool", 1)}});
    BackendServerTime::game().markTimeAsInvalid();
    const Vector2 start = test::BoardGameHarness::centre({2, 3});
    harness.input.onTouchStart(start);
    // A shift of 1.0 is far beyond the 0.3 that normally starts a drag, so the node can stay a
    // click only because the time is invalid.
    harness.input.onTouchMove({start.x + 1.0f, start.y}, SpecialDropPoint::None);
    EXPECT_EQ(harness.input.touchNode()->currentState(), DragState::Click);
    harness.input.onTouchEnd({start.x + 1.0f, start.y}, SpecialDropPoint::None);
    EXPECT_EQ(harness.itemAt({2, 3}), "tool:1");
}

TEST_F(BoardInputTest, PanelButtonsReachTheMechanics) {
    startWith({{{2, 3}, contentOf("tool", 3, BlockingLayerType::BlockedVisible)}, {{3, 3}, contentOf("tool", 2)}});
    // The panel calls below take no cell and act on the active one, so the cell has to be tapped
    // first.
    harness.tap({2, 3});
    harness.game().inputHandler().unblockActiveCell();
    EXPECT_EQ(harness.game().currentTable().getCell(2, 3)->content->blockingLayers, BlockingLayerType::None);
    EXPECT_TRUE(harness.journalHas("tool:3 dust"));
    harness.game().inputHandler().openMergeInfoPopUp();
    EXPECT_TRUE(harness.journalHas("services.infoPopUp tool:3"));

    // Cell (2, 3) is still active. Its neighbours (1, 3), (2, 2) and (2, 4) are equally near and
    // (3, 3) is taken, so board order decides for (1, 3).
    harness.game().inputHandler().duplicateItem();
    EXPECT_EQ(harness.itemAt({1, 3}), "tool:3") << "a copy in the nearest free cell, first in board order";
    // This tap moves the active cell to (3, 3), which both the breakdown and the deletion below
    // rely on.
    harness.tap({3, 3});
    harness.game().mergeMechanics().applyBreakdownBooster();
    // The level 2 item becomes level 1 items: one stays in its cell and others go to (3, 2) and
    // (2, 2), which the starting layout leaves empty.
    EXPECT_EQ(harness.itemAt({3, 3}), "tool:1");
    EXPECT_EQ(harness.itemAt({3, 2}), "tool:1");
    EXPECT_EQ(harness.itemAt({2, 2}), "tool:1");
    harness.game().inputHandler().deleteActiveCell();
    EXPECT_EQ(harness.itemAt({3, 3}), "");
}

TEST_F(BoardInputTest, AMoveOfThreeTenthsOfACellStartsADragAndLessStaysAClick) {
    struct Case {
        float dx, dy;
        DragState state;
    };
    startWith({{{2, 3}, contentOf("tool", 1)}});
    // The distance is measured along the straight line, not per axis: 0.18 and 0.24 are both below
    // 0.3, yet the root of 0.0324 + 0.0576 is 0.3, which already counts as a drag.
    for (const Case c : {Case{0.29f, 0.0f, DragState::Click}, Case{0.3f, 0.0f, DragState::Drag},
                         Case{0.18f, 0.24f, DragState::Drag}, Case{0.0f, -0.29f, DragState::Click}}) {
        const Vector2 start = test::BoardGameHarness::centre({2, 3});
        harness.input.onTouchStart(start);
        harness.input.onTouchMove({start.x + c.dx, start.y + c.dy}, SpecialDropPoint::None);
        EXPECT_EQ(harness.input.touchNode()->currentState(), c.state) << c.dx << ", " << c.dy;
        harness.input.onTouchEnd({start.x + c.dx, start.y + c.dy}, SpecialDropPoint::None);
        EXPECT_EQ(harness.itemAt({2, 3}), "tool:1");
    }
}

TEST_F(BoardInputTest, APressOnAnEmptyCellStartsNothing) {
    startWith({{{2, 3}, contentOf("tool", 1)}});
    harness.input.onTouchStart(test::BoardGameHarness::centre({4, 3}));
    EXPECT_FALSE(harness.input.isTouchActive());
    // The finger slides onto a real item and lifts there. Without a node from the touch start,
    // neither call may select or move that item.
    harness.input.onTouchMove(test::BoardGameHarness::centre({2, 3}), SpecialDropPoint::None);
    harness.input.onTouchEnd(test::BoardGameHarness::centre({2, 3}), SpecialDropPoint::None);
    EXPECT_EQ(harness.mechanics().getSelectedCell(), nullptr);
    EXPECT_EQ(harness.itemAt({2, 3}), "tool:1");
}

TEST_F(BoardInputTest, WhileTrackingIsOffTouchesAndPendingTapsAreIgnored) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{3, 3}, contentOf("tool", 1)}});
    harness.input.stopTrackingTouch();
    EXPECT_FALSE(harness.input.isTrackingTouch());
    harness.drag({2, 3}, {3, 3});
    harness.tap({2, 3});
    harness.input.onPendingContentTap();
    EXPECT_FALSE(harness.input.isTouchActive());
    EXPECT_EQ(harness.itemAt({2, 3}), "tool:1");
    EXPECT_EQ(harness.itemAt({3, 3}), "tool:1");
    EXPECT_EQ(harness.mechanics().getSelectedCell(), nullptr);
    harness.input.startTrackingTouch();
    harness.drag({2, 3}, {3, 3});
    EXPECT_EQ(harness.itemAt({3, 3}), "tool:2") << "tracking again, the same drag merges";
}

TEST_F(BoardInputTest, StoppingTrackingMidDragDropsTheItemBackOntoItsCell) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{4, 3}, contentOf("tool", 1)}});
    const Vector2 start = test::BoardGameHarness::centre({2, 3});
    harness.input.onTouchStart(start);
    harness.input.onTouchMove(test::BoardGameHarness::centre({4, 3}), SpecialDropPoint::None);
    ASSERT_EQ(harness.input.touchNode()->currentState(), DragState::Drag);
    // Emptying the journal here makes sure that a flight found below was caused by stopping the
    // tracking and not by the drag before it.
    harness.journal.clear();
    harness.input.stopTrackingTouch();
    EXPECT_FALSE(harness.input.isTouchActive());
    EXPECT_FALSE(harness.linesWith("flyAndAttach (2 3)").empty()) << "the item flies home instead of floating";
    // The release is over an equal item, so had the drag still been alive, the two would have
    // merged into tool:2.
    harness.input.onTouchEnd(test::BoardGameHarness::centre({4, 3}), SpecialDropPoint::None);
    EXPECT_EQ(harness.itemAt({2, 3}), "tool:1");
    EXPECT_EQ(harness.itemAt({4, 3}), "tool:1") << "the ignored release merges nothing";
}

TEST_F(BoardInputTest, AFailingFrameTickReloadsTheGameOnce) {
    startWith({{{2, 3}, contentOf("toolbox-creator", 3)}});
    // A refill that ended long ago: the next tick refreshes the producer through its renderer.
    MergeCellContent& producer = *harness.game().currentTable().getCell(2, 3)->content;
    producer.timeConstraintInfo = TimeConstraintInfo{};
    producer.timeConstraintInfo->timeTo = 1;
    harness.view.failRendererLookups = true;
    harness.input.onFrame();
    // The second tick meets the same failing lookup, and the reload must still be requested just
    // once.
    harness.input.onFrame();
    harness.view.failRendererLookups = false;
    EXPECT_EQ(harness.linesWith("services.reload").size(), 1u);
}

}  // namespace
}  // namespace bw
