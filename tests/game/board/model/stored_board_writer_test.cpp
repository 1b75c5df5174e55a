/*
 * Compares what one writer returns for a board, write after write, with the board's own toJSON
 * text, and checks which cell nodes it reuses. The tests edit the fixture's board directly and
 * write it again with the same writer, since reuse can only show from the second write on. Text
 * equality guards against stale nodes, node equality against needless rewriting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/json/json_array.h"
#include "game/board/model/stored_board_writer.h"
#include "support/board/board_fixture.h"

namespace bw {
namespace {

using test::FixtureCatalogue;
using test::ScopedCatalogue;

class StoredBoardWriterTest : public ::testing::Test {
protected:
    StoredBoardWriterTest() {
        catalogue.addChain("toy", 7);
        catalogue.addChain("tool", 12);
        board.tableId = "main";
        board.table = MergeTable(3, 2);
        board.table.getCell(0, 0)->content = content("toy", 1);
        board.table.getCell(1, 0)->content = content("tool", 2);
        board.table.getCell(2, 1)->content = content("toy", 3);
    }

    MergeCellContentPtr content(const char* groupId, int level) {
        return std::make_shared<MergeCellContent>(catalogue.item(groupId, level));
    }
    // The cell must hold content, as the pointer is dereferenced unchecked. Once a change empties
    // (1, 0), no later change may go through at(1, 0).
    MergeCellContent& at(int x, int y) { return *board.table.getCell(x, y)->content; }

    static json::NodePtr storedCell(const JSONObject& stored, int index) {
        return stored.getObject("table")->getArray("cells")->getObject(index)->root();
    }

    FixtureCatalogue catalogue;
    // Declared after catalogue because it is initialised from it; both are ready before the
    // constructor body asks for items.
    ScopedCatalogue installed{catalogue};
    PlayerMergeTable board;
    StoredBoardWriter writer;
};

TEST_F(StoredBoardWriterTest, EveryWriteEqualsTheBoardsStoredFormWhateverChanged) {
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes add up on one board, so their order matters. Those marked in place keep the same
    // content pointer and alter a field behind it; a writer that recognised a cell by its pointer
    // alone would return the old text for them.
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"a content moved",
         [this] { std::swap(board.table.getCell(0, 0)->content, board.table.getCell(0, 1)->content); }},
        {"items left, in place", [this] { at(1, 0).remainingItems = 4; }},
        {"production limit, in place", [this] { at(1, 0).remainingProductionLimit = 2; }},
        {"respawn time, in place", [this] { at(1, 0).lastItemRespawn = 1'700'000'000'000; }},
        {"blocking layer, in place", [this] { at(2, 1).blockingLayers = BlockingLayerType::Bubble; }},
        {"tag, in place", [this] { at(2, 1).tag = MergeCellContentTag::LockedChest; }},
        {"item, in place", [this] { at(2, 1).item = catalogue.item("toy", 4); }},
        {"a cell emptied", [this] { board.table.getCell(1, 0)->content = nullptr; }},
        {"a merge counted", [this] { ++board.table.mergesSinceLastBubble; }},
        {"pending content", [this] { board.table.pendingContent.push_back(content("tool", 1)); }},
        {"a new revision", [this] { board.revisionId = crypto::Guid::newGuid(); }},
        {"another size", [this] { board.table = MergeTable(2, 2); }},
    };
    for (const Change& change : changes) {
        change.apply();
        EXPECT_EQ(writer.write(board).ToString(), board.toJSON().ToString()) << change.name;
    }
}

TEST_F(StoredBoardWriterTest, OnlyChangedCellsAreWrittenAnewAndEarlierWritesStayAsTheyWere) {
    const JSONObject first = writer.write(board);
    const std::string firstText = first.ToString();

    at(1, 0).remainingItems = 3;
    std::swap(board.table.getCell(0, 0)->content, board.table.getCell(0, 1)->content);
    const JSONObject second = writer.write(board);

    const auto& cells = board.table.cells();
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        const Point point = cells[static_cast<std::size_t>(index)].coordinates();
        // Three of the six cells changed: (1, 0) has a new item count, and the swap moved the
        // content of (0, 0) into the empty (0, 1). The other three must keep their very node.
        const bool changed = point == Point(1, 0) || point == Point(0, 0) || point == Point(0, 1);
        EXPECT_EQ(storedCell(first, index) == storedCell(second, index), !changed)
            << "cell (" << point.x << ", " << point.y << ")";
    }
    // The two writes share nodes, so the second must not have edited one of them in place.
    EXPECT_EQ(first.ToString(), firstText);
    EXPECT_EQ(second.ToString(), board.toJSON().ToString());
}

}  // namespace
}  // namespace bw
