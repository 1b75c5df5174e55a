/*
 * Runs the booster panel's adapter against a live game: a harness tap makes the selection, which
 * the adapter then reports, and a Breakdown sent through the adapter changes the game's own board.
 * Until that tap, both selection getters return an empty optional.
 */
#include <gtest/gtest.h>

#include "board_scene/boosters/booster_panel_board.h"
#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

using test::contentOf;

// The booster panel's view of a running main board.
class RunnerBoosterPanelBoardTest : public test::BoardGameFixture {};

TEST_F(RunnerBoosterPanelBoardTest, TheBoardAnswersForItsSelectionAndAppliesTheSplit) {
    startWith({{{3, 3}, contentOf("tool", 2)}});
    RunnerBoosterPanelBoard board(harness.game());
    EXPECT_FALSE(board.selectedItemId()) << "nothing selected yet";
    EXPECT_FALSE(board.selectedItemPosition());
    const std::int32_t empty = board.emptyCellsCount();
    // The Breakdown below takes two free cells, so the start has to leave room for it.
    EXPECT_GT(empty, 2);

    harness.tap({3, 3});
    EXPECT_EQ(board.selectedItemId(), "tool:2");
    EXPECT_TRUE(board.selectedItemPosition());
    EXPECT_EQ(board.viewObject(), nullptr) << "the recording view is no scene object";

    board.useBooster(Booster::Duplicate, {});
    EXPECT_EQ(board.emptyCellsCount(), empty) << "the duplicate is not the panel's";
    board.useBooster(Booster::Breakdown, {});
    EXPECT_EQ(harness.itemAt({3, 3}), "tool:1");
    // The tool:2 becomes tool:1 in its own cell and two more cells fill up.
    EXPECT_EQ(board.emptyCellsCount(), empty - 2);

    board.showMessage("There are no two empty cells on the table");
    EXPECT_TRUE(harness.journalHas("view.showMessage There are no two empty cells on the table"));
}

}  // namespace
}  // namespace bw
