/*
 * Drives the board through touches and panel actions and checks which of them take effect: taps
 * limited to a tutorial's points, cells under clouds, moves while the game time is invalid, and
 * the buttons that act on the active cell. Results are read from the items on the board, the touch
 * node and the journal.
 */
#include <gtest/gtest.h>

#include "game/board_game_fixture.h"
#include "server/services/backend_server_time.h"

namespace bw {
namespace {

using test::contentOf;

class BoardInputTest : public test::BoardGameFixture {};

TEST_F(BoardInputTest, OnlyTheTutorialsPointsAnswer) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{2, 4}, contentOf("paint", 0)}});
    // With {2, 3} as the sole allowed point, the item at {2, 4} is there to be touched in vain.
    harness.game().inputHandler().setOnlyClickPoints(std::vector<Point>{{2, 3}});
    harness.input.onTouchStart(test::BoardGameHarness::centre({2, 4}));
    EXPECT_FALSE(harness.input.isTouchActive()) << "a touch elsewhere starts nothing";

    // Taken before the drag, since a rejected drop leaves the items as they were and shows only in
    // the revision.
    const crypto::Guid before = revision();
    harness.drag({2, 3}, {4, 4});
    EXPECT_EQ(harness.itemAt({2, 3}), "tool:1") << "a drop elsewhere puts the item back";
    EXPECT_EQ(harness.itemAt({4, 4}), "");
    EXPECT_NE(revision(), before) << "and still ends a move";
}

TEST_F(BoardInputTest, ATouchOnACloudCoveredCellMakesANodeButItsTapIsIgnored) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{1, 1}, contentOf("paint", 0)}});
    harness.input.onTouchStart(test::BoardGameHarness::centre({1, 1}));
    EXPECT_TRUE(harness.input.isTouchActive());
    // The touch is active but its node cannot be dragged, and ending it on the same cell selects
    // nothing.
    EXPECT_FALSE(harness.input.touchNode()->canMove());
    harness.input.onTouchEnd(test::BoardGameHarness::centre({1, 1}), SpecialDropPoint::None);
    EXPECT_EQ(harness.mechanics().getSelectedCell(), nullptr);
}

TEST_F(BoardInputTest, MovesWaitWhileGameTimeIsInvalid) {
    startWith({{{2, 3}, contentOf("tool", 1)}});
    BackendServerTime::game().markTimeAsInvalid();
    const Vector2 start = test::BoardGameHarness::centre({2, 3});
    harness.input.onTouchStart(start);
    harness.input.onTouchMove({start.x + 1.0f, start.y}, SpecialDropPoint::None);
    // After a shift of 1 along x the node is still a click, not a drag.
    EXPECT_EQ(harness.input.touchNode()->currentState(), DragState::Click);
    harness.input.onTouchEnd({start.x + 1.0f, start.y}, SpecialDropPoint::None);
    EXPECT_EQ(harness.itemAt({2, 3}), "tool:1");
}

TEST_F(BoardInputTest, PanelButtonsReachTheMechanics) {
    startWith({{{2, 3}, contentOf("tool", 3, BlockingLayerType::BlockedVisible)}, {{3, 3}, contentOf("tool", 2)}});
    // The tap makes {2, 3} the active cell, which the unblocking, the info pop-up and the copying
    // below all act on.
    harness.tap({2, 3});
    harness.game().inputHandler().unblockActiveCell();
    EXPECT_EQ(harness.game().currentTable().getCell(2, 3)->content->blockingLayers, BlockingLayerType::None);
    EXPECT_TRUE(harness.journalHas("tool:3 dust"));
    harness.game().inputHandler().openMergeInfoPopUp();
    EXPECT_TRUE(harness.journalHas("services.infoPopUp tool:3"));

    harness.game().inputHandler().duplicateItem();
    // {3, 3} is taken by the other tool, so it cannot receive the copy.
    EXPECT_EQ(harness.itemAt({1, 3}), "tool:3") << "a copy in the nearest free cell, first in board order";
    harness.tap({3, 3});
    // The level 2 item turns into level 1 in its own cell, and two more of level 1 land in empty
    // cells, {3, 2} and {2, 2}.
    harness.game().mergeMechanics().applyBreakdownBooster();
    EXPECT_EQ(harness.itemAt({3, 3}), "tool:1");
    EXPECT_EQ(harness.itemAt({3, 2}), "tool:1");
    EXPECT_EQ(harness.itemAt({2, 2}), "tool:1");
    // The split keeps {3, 3} active, so this removes the piece left there.
    harness.game().inputHandler().deleteActiveCell();
    EXPECT_EQ(harness.itemAt({3, 3}), "");
}

}  // namespace
}  // namespace bw
