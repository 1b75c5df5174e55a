/*
 * Checks the pure rules behind finishing a task, without a scene: how required quantities are
 * numbered, which icon each found item flies to, and whether the found cells still cover the task.
 * A small table stands for the running board, and place() fills a cell and returns the matching
 * location.
 */
#include <gtest/gtest.h>

#include "board_scene/scene/board_task_finish.h"
#include "game/content/catalogue/items_list.h"

namespace bw {
namespace {

class BoardTaskFinishTest : public ::testing::Test {
protected:
    BoardTaskFinishTest() { ItemsList::Instance(); }

    static MergeItemPtr item(const std::string& id) { return MergeItemQuantity(id, 1).item(); }
    MergeItemLocation place(const std::string& id, Point at) {
        board.getCell(at)->content = std::make_shared<MergeCellContent>(item(id));
        // The location gets its own item made from the same id, so matching has to go by what the
        // item is and not by a shared object.
        return {at, item(id)};
    }

    MergeTable board{4, 2};
};

TEST_F(BoardTaskFinishTest, RepeatedEntriesCountUpPerItem) {
    // Entries are not merged: each keeps its place and carries the count so far, so the second
    // tool:2 becomes 2.
    const std::vector<MergeItemQuantity> normalized =
        normalizeQuantities({{"tool:2", 1}, {"paint:2", 1}, {"tool:2", 1}});
    EXPECT_EQ(normalized, (std::vector<MergeItemQuantity>{{"tool:2", 1}, {"paint:2", 1}, {"tool:2", 2}}));
    EXPECT_TRUE(normalizeQuantities({}).empty());
}

TEST_F(BoardTaskFinishTest, TwoEqualItemsFlyToTheFirstTwoIconsOfThatItem) {
    const MergeItemLocation firstTool = place("tool:2", {0, 0});
    const MergeItemLocation secondTool = place("tool:2", {1, 0});
    const MergeItemLocation paint = place("paint:2", {2, 0});
    // Results follow the order of the locations and hold icon indexes. The tools take icons 0 and
    // 2, and the paint takes icon 1.
    const auto matches = matchIconsToLocations({firstTool, secondTool, paint}, {"tool:2", "paint:2", "tool:2"});
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[0], std::optional<std::size_t>(0));
    EXPECT_EQ(matches[1], std::optional<std::size_t>(2));
    EXPECT_EQ(matches[2], std::optional<std::size_t>(1));
    EXPECT_EQ(matchIconsToLocations({paint, paint}, {"paint:2"})[1], std::nullopt) << "no second paint icon";
}

TEST_F(BoardTaskFinishTest, AFinishNeedsOneRunningCellPerRequiredUnitHoldingItsItem) {
    const MergeItemLocation tool = place("tool:2", {0, 0});
    const MergeItemLocation paint = place("paint:2", {1, 1});
    const std::vector<MergeItemQuantity> required{{"tool:2", 1}, {"paint:2", 1}};
    struct Case {
        const char* what;
        std::vector<MergeItemLocation> found;
        bool covers;
    };
    // This cell was never filled, so the location claims an item that the board does not hold.
    const MergeItemLocation emptyCell{{3, 0}, item("tool:2")};
    // The cell at {1, 1} holds paint:2, while the location claims tool:2.
    const MergeItemLocation wrongItem{{1, 1}, item("tool:2")};
    const Case cases[] = {
        {"every unit found", {tool, paint}, true},
        {"a short find", {tool}, false},
        {"nothing found", {}, false},
        {"a unit found twice", {tool, tool, paint}, false},
        {"a running cell emptied", {emptyCell, paint}, false},
        {"a running cell holding another item", {tool, wrongItem}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(locationsCoverTask(c.found, required, board), c.covers) << c.what;
    EXPECT_TRUE(locationsCoverTask({}, {}, board)) << "a task asking nothing";
}

}  // namespace
}  // namespace bw
