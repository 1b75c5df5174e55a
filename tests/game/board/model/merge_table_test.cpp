/*
 * Checks how a board is written to JSON, read back, copied, searched and shifted in time. Reading
 * looks each item id up in the installed catalogue. Content that cannot be read is logged and
 * dropped, while the rest of the board survives. Cells lie column by column, so the cell at (x, y)
 * has index x * height + y, and both the stored form and getCell depend on this. Many tests
 * compare the complete JSON text, which makes key order and left-out keys part of the contract.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/model/merge_table.h"
#include "game/board/model/player_merge_table.h"
#include "support/board/board_fixture.h"

namespace bw {
namespace {

using test::FixtureCatalogue;
using test::LogCapture;
using test::ScopedCatalogue;

// Supplies two chains, toy with levels 0 to 6 and tool with levels 0 to 11, plus one obsolete id.
class MergeTableTest : public ::testing::Test {
protected:
    MergeTableTest() {
        // The catalogue is already installed when this body runs. Chains added now are still found
        // by the reads below, so installing does not freeze its contents.
        catalogue.addChain("toy", 7);
        catalogue.addChain("tool", 12);
        // Makes tree:7 another name for toy:6. The item keeps toy:6 as the id it is written under.
        catalogue.addRenamed("tree:7", catalogue.item("toy", 6));
    }

    MergeCellContentPtr content(const char* groupId, int level) {
        // Each call creates separate content around the shared catalogue item, so counters can be
        // set on one without touching another.
        return std::make_shared<MergeCellContent>(catalogue.item(groupId, level));
    }

    FixtureCatalogue catalogue;
    ScopedCatalogue installed{catalogue};
};

// With a height of 9, the cell at (2, 5) has index 2 * 9 + 5 = 23. Stored by rows it would be 5 *
// 7 + 2 = 37, so the test tells the two layouts apart.
TEST_F(MergeTableTest, SevenByNineStoresSixtyThreeCellsInColumnOrder) {
    MergeTable table(7, 9);
    table.getCell(2, 5)->content = content("toy", 3);

    const JSONObject stored = table.toJSON();
    const JSONArray cells = *stored.getArray("cells");
    ASSERT_EQ(cells.Count(), 63);
    for (int i = 0; i < cells.Count(); ++i) {
        const JSONObject cell = *cells.getObject(i);
        EXPECT_EQ(cell.hasKey("content"), i == 23) << "element " << i;
    }
    EXPECT_EQ(cells.getObject(23)->getObject("content")->getString("item"), "toy:3");
    // An empty cell is still written, as an empty object. Position in the list is its only
    // coordinate, so leaving it out would shift the cells after it.
    EXPECT_EQ(cells.getObject(0)->ToString(), "{}");
}

// Uses a different value for each counter and list, so keys that were swapped would show in the
// text.
TEST_F(MergeTableTest, StoredBoardWritesEveryBoardKeyInOrder) {
    MergeTable table(2, 1);
    table.mergesSinceLastBubble = 4;
    table.inventoryCapacity = 5;
    table.pendingContent.push_back(content("toy", 0));
    table.inventory.push_back(content("tool", 2));

    EXPECT_EQ(table.toJSON().ToString(),
              R"({"width":2,"height":1,"mergesSinceLastBubble":4,"cells":[{},{}],)"
              R"("pendingContent":[{"item":"toy:0"}],"inventory":[{"item":"tool:2"}],"inventoryCapacity":5})");
}

// Fields at their default are left out and the item id is kept. Enums are stored as numbers, so
// renumbering one would change the meaning of boards already saved.
TEST_F(MergeTableTest, ContentWritesOnlyTheKeysThatHoldAValue) {
    MergeCellContentPtr bare = content("toy", 1);
    EXPECT_EQ(bare->toJSON().ToString(), R"({"item":"toy:1"})");

    MergeCellContentPtr full = content("toy", 2);
    full->remainingProductionLimit = 4;
    full->remainingItems = 7;
    // Beyond the 32-bit range, so it also shows that the time is written in full.
    full->lastItemRespawn = 1700000000123;
    full->blockingLayers = BlockingLayerType::VideoBubble;
    full->tag = MergeCellContentTag::NeedsMinBatchRespawned;
    EXPECT_EQ(full->toJSON().ToString(),
              R"({"item":"toy:2","productionLimit":4,"remainingItems":7,"lastRespawn":1700000000123,)"
              R"("blockingLayers":4,"tag":4})");
}

// Fills the first and the last cell and both lists, then sends the board through text and back.
TEST_F(MergeTableTest, RoundTripKeepsEveryStoredField) {
    MergeTable table(7, 9);
    MergeCellContentPtr producer = content("tool", 5);
    producer->remainingProductionLimit = 3;
    producer->remainingItems = 11;
    producer->lastItemRespawn = 1234567890123;
    producer->blockingLayers = BlockingLayerType::BlockedVisible;
    producer->tag = MergeCellContentTag::UnlockedChest;
    table.getCell(6, 8)->content = producer;
    table.getCell(0, 0)->content = content("toy", 0);
    table.pendingContent.push_back(content("toy", 4));
    table.inventory.push_back(content("tool", 0));
    table.inventoryCapacity = 3;
    table.mergesSinceLastBubble = 12;

    const std::string text = table.toJSON().ToString();
    // Parses the text again instead of reusing the JSON object, so the values really pass through
    // their written form.
    MergeTable read = JSONObject::read<MergeTable>(JSONObject(text));

    // Equal text covers what is stored. The checks below add what text cannot show: the field
    // values in memory, the shared item and the coordinates.
    EXPECT_EQ(read.toJSON().ToString(), text);
    EXPECT_EQ(read.width(), 7);
    EXPECT_EQ(read.height(), 9);
    const MergeCellContent& back = *read.getCell(6, 8)->content;
    EXPECT_EQ(back.item, producer->item) << "the shared catalogue instance";
    EXPECT_EQ(back.remainingProductionLimit, 3);
    EXPECT_EQ(back.remainingItems, 11);
    EXPECT_EQ(back.lastItemRespawn, 1234567890123);
    EXPECT_EQ(back.blockingLayers, BlockingLayerType::BlockedVisible);
    EXPECT_EQ(back.tag, MergeCellContentTag::UnlockedChest);
    // Coordinates are not stored. They are rebuilt from the position in the cell list, here index
    // 6 * 9 + 8 = 62.
    EXPECT_EQ(read.getCell(6, 8)->coordinates(), Point(6, 8));
}

// The old name is resolved on reading and the current one is used on writing, so a board moves to
// the new id the next time it is saved.
TEST_F(MergeTableTest, ObsoleteIdIsReadAsItsReplacementAndWrittenBackUnderIt) {
    const JSONObject stored(R"({"width":1,"height":1,"cells":[{"content":{"item":"tree:7","remainingItems":2}}]})");
    MergeTable table = JSONObject::read<MergeTable>(stored);

    ASSERT_TRUE(table.getCell(0, 0)->content);
    EXPECT_EQ(table.getCell(0, 0)->content->item, catalogue.item("toy", 6));
    EXPECT_EQ(table.toJSON().getArray("cells")->getObject(0)->ToString(),
              R"({"content":{"item":"toy:6","remainingItems":2}})");
}

// In a cell, unreadable content leaves the cell empty. In the pending and inventory lists the
// entry disappears, and the ones behind it move up.
TEST_F(MergeTableTest, UnknownItemsAreLoggedAndDroppedWhereverTheyStand) {
    LogCapture log;
    // Each bad entry tests a different limit: ghost is no known group, toy:02 shows that ids match
    // by exact text, tool:12 is one past the last level 11, and 5 is not an object and is logged
    // with an empty id.
    const JSONObject stored(R"({"width":1,"height":2,"cells":[{"content":{"item":"ghost:1"}},)"
                            R"({"content":{"item":"toy:1"}}],)"
                            R"("pendingContent":[{"item":"toy:02"},{"item":"toy:2"}],)"
                            R"("inventory":[{"item":"tool:12"},5,{"item":"tool:11"}]})");
    MergeTable table = JSONObject::read<MergeTable>(stored);

    EXPECT_EQ(table.getCell(0, 0)->content, nullptr);
    ASSERT_TRUE(table.getCell(0, 1)->content);
    ASSERT_EQ(table.pendingContent.size(), 1u);
    EXPECT_EQ(table.pendingContent[0]->item->serializeId(), "toy:2");
    ASSERT_EQ(table.inventory.size(), 1u);
    EXPECT_EQ(table.inventory[0]->item->serializeId(), "tool:11");
    const std::vector<std::string> expected = {
        "[MergeCellContent] Can't read find ghost:1", "[MergeCellContent] Can't read find toy:02",
        "[MergeCellContent] Can't read find tool:12", "[MergeCellContent] Can't read find "};
    // The order of the log lines shows the order of reading: cells, then pending content, then
    // inventory.
    EXPECT_EQ(log.lines(), expected);
}

// One field of the wrong kind discards the whole content, even when its item id is valid. The
// field is not replaced by a default.
TEST_F(MergeTableTest, ContentWithAValueOfTheWrongKindIsLoggedAndDropped) {
    LogCapture log;
    const JSONObject stored(R"({"width":2,"height":1,"cells":[{"content":{"item":"toy:1","lastRespawn":"soon"}},)"
                            R"({"content":{"item":{"id":"toy:1"}}}]})");
    MergeTable table = JSONObject::read<MergeTable>(stored);

    EXPECT_EQ(table.getCell(0, 0)->content, nullptr);
    EXPECT_EQ(table.getCell(1, 0)->content, nullptr);
    ASSERT_EQ(log.lines().size(), 2u);
    // rfind with position 0 tests for a prefix, since the reason that follows is not fixed here.
    EXPECT_EQ(log.lines()[0].rfind("[MergeCellContent] Can't read content: ", 0), 0u) << log.lines()[0];
}

// The stored size and the cell list may disagree. Missing cells are added with their proper
// coordinates, 3 of them for a 2 by 2 board that stores one.
TEST_F(MergeTableTest, ShortCellListIsCompletedAndLongOneKeepsItsExtraCells) {
    MergeTable shortTable = JSONObject::read<MergeTable>(JSONObject(R"({"width":2,"height":2,"cells":[{}]})"));
    ASSERT_EQ(shortTable.cells().size(), 4u);
    for (std::int32_t x = 0; x < 2; ++x) {
        for (std::int32_t y = 0; y < 2; ++y) EXPECT_EQ(shortTable.getCell(x, y)->coordinates(), Point(x, y));
    }

    MergeTable longTable =
        JSONObject::read<MergeTable>(JSONObject(R"({"width":1,"height":1,"cells":[{},{"content":{"item":"toy:5"}}]})"));
    // The second cell lies outside a 1 by 1 grid but is kept and written back, so its item is not
    // lost. Code that uses cells() therefore cannot assume width * height entries.
    ASSERT_EQ(longTable.cells().size(), 2u);
    EXPECT_EQ(longTable.cells()[1].content->item->serializeId(), "toy:5");
    EXPECT_EQ(longTable.toJSON().getArray("cells")->Count(), 2);
}

// The wrapper adds a table id and a revision to the board. When the stored form has no table, the
// board reads as 0 by 0 with empty lists.
TEST_F(MergeTableTest, StoredBoardRoundTripsAndWithoutTableIsEmpty) {
    PlayerMergeTable stored;
    stored.tableId = "main";
    // A fixed revision, needed because the complete text is compared below.
    stored.revisionId = *crypto::Guid::parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    stored.table = MergeTable(1, 1);
    stored.table.getCell(0, 0)->content = content("toy", 2);

    const JSONObject written = stored.toJSON();
    EXPECT_EQ(written.ToString(),
              R"({"id":"main","revisionId":"0f8fad5b-d9cb-469f-a165-70867728950e","table":{"width":1,"height":1,)"
              R"("mergesSinceLastBubble":0,"cells":[{"content":{"item":"toy:2"}}],"pendingContent":[],)"
              R"("inventory":[],"inventoryCapacity":0}})");
    const PlayerMergeTable read = JSONObject::read<PlayerMergeTable>(written);
    EXPECT_EQ(read.tableId, "main");
    EXPECT_EQ(read.revisionId, stored.revisionId);
    EXPECT_EQ(read.table.getCell(0, 0)->content->item, catalogue.item("toy", 2));

    const PlayerMergeTable bare = JSONObject::read<PlayerMergeTable>(JSONObject(R"({"id":"event"})"));
    EXPECT_EQ(bare.table.width(), 0);
    EXPECT_EQ(bare.table.height(), 0);
    EXPECT_TRUE(bare.table.cells().empty());
    EXPECT_TRUE(bare.table.pendingContent.empty());
    EXPECT_TRUE(bare.table.inventory.empty());
}

// A side may be 0 to 64. If either side is outside that, the whole board reads as 0 by 0 with one
// log line, so a stored size cannot cause a huge allocation.
TEST_F(MergeTableTest, SidesBeyondTheBoundReadAsAnAbsentBoard) {
    struct Case {
        const char* stored;
        std::int32_t width;
        std::int32_t height;
    };
    // Covers both edges, 64 accepted and 65 refused, and a negative side beside a valid one. The
    // largest pair would overflow a 32-bit product.
    const std::vector<Case> cases = {
        {R"({"width":1000,"height":100000})", 0, 0}, {R"({"width":2147483647,"height":2147483647})", 0, 0},
        {R"({"width":65,"height":1})", 0, 0},        {R"({"width":3,"height":-1})", 0, 0},
        {R"({"width":64,"height":64})", 64, 64},     {R"({"width":7,"height":9})", 7, 9},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so the line count below belongs to that case.
        LogCapture log;
        const MergeTable table = JSONObject::read<MergeTable>(JSONObject(c.stored));
        EXPECT_EQ(table.width(), c.width) << c.stored;
        EXPECT_EQ(table.height(), c.height) << c.stored;
        EXPECT_EQ(table.cells().size(), static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height));
        // Refused cases are the ones that expect a width of 0, and these must leave one log line.
        const bool bounded = c.width == 0;
        EXPECT_EQ(log.lines().size(), bounded ? 1u : 0u) << c.stored;
        if (bounded) {
            EXPECT_NE(log.lines()[0].find("beyond 64 a side"), std::string::npos) << log.lines()[0];
        }
    }
}

// A bad id or revision is replaced by its empty value, unlike a bad field in content, which drops
// the content. The board beside them still loads.
TEST_F(MergeTableTest, StoredBoardIdOrRevisionOfTheWrongKindReadsAsAbsent) {
    LogCapture log;
    const PlayerMergeTable read = JSONObject::read<PlayerMergeTable>(
        JSONObject(R"({"id":{"main":1},"revisionId":{"a":"0f8fad5b-d9cb-469f-a165-70867728950e"},)"
                   R"("table":{"width":1,"height":1,"cells":[{"content":{"item":"toy:2"}}]}})"));
    EXPECT_EQ(read.tableId, "");
    EXPECT_TRUE(read.revisionId.isEmpty());
    EXPECT_EQ(read.table.getCell(0, 0)->content->item, catalogue.item("toy", 2)) << "the rest still reads";
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("\"id\" reads as absent"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[1].find("\"revisionId\" reads as absent"), std::string::npos) << log.lines()[1];
    // The separate reader for the revision treats an array the same way.
    EXPECT_TRUE(PlayerMergeTable::readRevisionId(JSONObject(R"({"revisionId":[1]})")).isEmpty());
}

// Both coordinates must be checked on their own. With a height of 9, (0, 9) would give index 9,
// which is the valid cell (1, 0), so a check of the index alone would return the wrong cell.
TEST_F(MergeTableTest, GetCellAnswersNoneOffTheGrid) {
    MergeTable table(7, 9);
    EXPECT_EQ(table.getCell(-1, 0), nullptr);
    EXPECT_EQ(table.getCell(7, 0), nullptr);
    EXPECT_EQ(table.getCell(0, 9), nullptr);
    EXPECT_EQ(table.getCell(0, -1), nullptr);
    EXPECT_EQ(table.getCell(2, 5), &table.cells()[23]);
    EXPECT_TRUE(table.shouldRenderCell(Point(6, 8)));
    EXPECT_FALSE(table.shouldRenderCell(Point(7, 8)));
}

// Turns the neighbours into coordinates, in the order received. It dereferences each pointer, so
// it relies on cells off the grid being left out and not returned as null.
std::vector<Point> neighbourPoints(MergeTable& table, Point point) {
    std::vector<Point> points;
    for (const MergeCell* cell : table.getDiagonalNeighbours(point)) points.push_back(cell->coordinates());
    return points;
}

// Columns go from left to right. Within a column the same row comes first, then y + 1, then y - 1,
// and the point itself is skipped. At an edge the missing cells drop out and the others keep their
// order.
TEST_F(MergeTableTest, NeighboursComeInTheirFixedOrder) {
    MergeTable table(7, 9);
    // The parentheses around the vector keep the macro from splitting its argument at the commas
    // inside the braces.
    EXPECT_EQ(neighbourPoints(table, Point(0, 0)), (std::vector<Point>{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(neighbourPoints(table, Point(3, 4)),
              (std::vector<Point>{{2, 4}, {2, 5}, {2, 3}, {3, 5}, {3, 3}, {4, 4}, {4, 5}, {4, 3}}));
    EXPECT_EQ(neighbourPoints(table, Point(6, 8)), (std::vector<Point>{{5, 8}, {5, 7}, {6, 7}}));
}

// A clone copies the contents deeply: new objects with new ids, the same counters, and the shared
// catalogue item.
TEST_F(MergeTableTest, CloneKeepsItemsAndCountersWithNewIdsAndNoRunTimeInfo) {
    MergeTable table(2, 2);
    MergeCellContentPtr producer = content("tool", 4);
    producer->remainingItems = 6;
    producer->remainingProductionLimit = 2;
    producer->lastItemRespawn = 5000;
    producer->tag = MergeCellContentTag::BubblePause;
    producer->blockingLayers = BlockingLayerType::Bubble;
    // Set so that its absence from the clone can be seen. This run-time information is not part of
    // the stored form either, which is why both texts can be equal below.
    producer->timeConstraintInfo = TimeConstraintInfo{.timeFrom = 1, .timeTo = 2};
    producer->idleBehaviourInfo = IdleBehaviourInfo{.canProduce = true};
    table.getCell(1, 0)->content = producer;
    table.pendingContent.push_back(content("toy", 1));
    table.inventory.push_back(content("toy", 2));
    table.inventoryCapacity = 7;
    table.mergesSinceLastBubble = 3;

    const MergeTable copy = table.clone();

    EXPECT_EQ(copy.toJSON().ToString(), table.toJSON().ToString());
    const MergeCellContent& cloned = *copy.getCell(1, 0)->content;
    EXPECT_NE(&cloned, producer.get());
    EXPECT_NE(cloned.id(), producer->id());
    EXPECT_EQ(cloned.item, producer->item);
    EXPECT_FALSE(cloned.timeConstraintInfo.has_value());
    EXPECT_FALSE(cloned.idleBehaviourInfo.has_value());
    EXPECT_NE(copy.pendingContent[0], table.pendingContent[0]);
    EXPECT_NE(copy.inventory[0]->id(), table.inventory[0]->id());
    EXPECT_EQ(copy.getCell(1, 0)->coordinates(), Point(1, 0));
}

// Adds the offset to respawn times in the grid: 10000 - 4000 = 6000. A time of 0 means unset and
// is left alone, and 3000 - 4000 is held at 0 instead of going negative. Pending content is not
// shifted.
TEST_F(MergeTableTest, PropagateTimeMovesOnlySetTimesOnTheGrid) {
    MergeTable table(3, 1);
    table.getCell(0, 0)->content = content("toy", 0);
    table.getCell(0, 0)->content->lastItemRespawn = 10000;
    table.getCell(1, 0)->content = content("toy", 1);
    table.getCell(2, 0)->content = content("toy", 2);
    table.getCell(2, 0)->content->lastItemRespawn = 3000;
    table.pendingContent.push_back(content("toy", 3));
    table.pendingContent[0]->lastItemRespawn = 10000;

    table.propagateTime(-4000);

    EXPECT_EQ(table.getCell(0, 0)->content->lastItemRespawn, 6000);
    EXPECT_EQ(table.getCell(1, 0)->content->lastItemRespawn, 0) << "an unset time stays unset";
    EXPECT_EQ(table.getCell(2, 0)->content->lastItemRespawn, 0) << "a sum below 0 becomes 0";
    EXPECT_EQ(table.pendingContent[0]->lastItemRespawn, 10000);
}

// Ids grow with each content created and tell apart two contents of the same item. They are not
// written, so an id must not be used to find content again after a reload.
TEST_F(MergeTableTest, ContentIdsAreDistinctAndNeverStored) {
    MergeCellContentPtr first = content("toy", 0);
    MergeCellContentPtr second = content("toy", 0);
    EXPECT_GT(second->id(), first->id());
    EXPECT_FALSE(first->toJSON().hasKey("id"));
}

}  // namespace
}  // namespace bw
