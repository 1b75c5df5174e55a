/*
 * Checks the boards and clouds that the main and debug table builders make for a new game. The
 * builders are called directly, without a controller in between, so the tests see the raw layout
 * before any stored data or cloud rule is applied to it. The main layout is compared cell by cell
 * for its blocking and by samples for its items. The clouds are compared as areas of points.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "core/utils/point_extensions.h"
#include "game/board/tables/debug_table_builder.h"
#include "game/board/tables/main_table_builder.h"
#include "game/board/tables/merge_tables_manager.h"
#include "support/board/board_fixture.h"
#include "support/board/tables_fixture.h"

namespace bw {
namespace {

class MainTableBuilderTest : public test::TablesFixture {
protected:
    void SetUp() override {
        // The builder is initialised with the tables manager, so the managers have to be started
        // first.
        startManagers();
        builder.init(MergeTablesManager::Instance());
    }
    MainTableBuilder builder;
};

// An empty string stands for a point without a cell as well as for a cell without content, so
// callers can compare ids without a null check.
std::string itemAt(const MergeTable& table, Point point) {
    const MergeCell* cell = table.getCell(point);
    return cell && cell->content ? cell->content->item->serializeId() : "";
}

TEST_F(MainTableBuilderTest, InitialBoardFillsEverySevenByNineCellWithThreeOpen) {
    const MergeTable table = builder.createTable();
    ASSERT_EQ(table.width(), 7);
    ASSERT_EQ(table.height(), 9);
    ASSERT_EQ(table.cells().size(), 63u);
    std::vector<Point> open;
    for (const MergeCell& cell : table) {
        // The checks below dereference the content, so the test stops at the first empty cell.
        ASSERT_TRUE(cell.content) << cell.coordinates().ToString();
        if (cell.content->blockingLayers == BlockingLayerType::None)
            open.push_back(cell.coordinates());
        else
            EXPECT_EQ(cell.content->blockingLayers, BlockingLayerType::BlockedVisible);
    }
    EXPECT_EQ(open, (std::vector<Point>{{2, 3}, {3, 3}, {4, 3}}));
    EXPECT_EQ(itemAt(table, {2, 3}), "toolbox-creator:1");
    EXPECT_EQ(itemAt(table, {3, 3}), "toolbox-creator:0");
    EXPECT_EQ(itemAt(table, {4, 3}), "toolbox-creator:0");
    EXPECT_TRUE(table.pendingContent.empty());
    EXPECT_TRUE(table.inventory.empty());
    // The builder leaves the capacity at 0; a new player's board has 3 once the controller has
    // taken it.
    EXPECT_EQ(table.inventoryCapacity, 0);
    EXPECT_EQ(table.mergesSinceLastBubble, 0);
}

TEST_F(MainTableBuilderTest, LayoutSamples) {
    const MergeTable table = builder.createTable();
    // Element 23 of the cell list.
    EXPECT_EQ(table.cells()[23].coordinates(), Point(2, 5));
    EXPECT_EQ(itemAt(table, {2, 5}), "toy-creator:1");
    EXPECT_EQ(itemAt(table, {0, 6}), "toy-pile:0");
    EXPECT_EQ(itemAt(table, {6, 4}), "fastfoodpastry-creator:2");
    EXPECT_EQ(itemAt(table, {1, 8}), "furniture:1");
    EXPECT_EQ(itemAt(table, {0, 0}), "paint:0");
}

TEST_F(MainTableBuilderTest, SevenCloudsCoverAllButRowsTwoToFour) {
    const std::vector<TableCloudInfo> clouds = builder.createClouds();
    std::vector<std::int32_t> levels;
    std::unordered_set<Point> covered;
    for (const TableCloudInfo& cloud : clouds) {
        levels.push_back(cloud.level);
        for (const Point point : PointExtensions::getPointsInArea(cloud.position, cloud.size)) {
            // insert() returns false for a point that is already in the set; without this check
            // the set would merge overlapping clouds silently.
            EXPECT_TRUE(covered.insert(point).second) << "clouds overlap at " << point.ToString();
        }
    }
    EXPECT_EQ(levels, (std::vector<std::int32_t>{2, 4, 7, 10, 12, 16, 20}));
    EXPECT_EQ(clouds.front().cloudId, "cloud2");
    // The three free rows have 3 * 7 = 21 cells, which leaves 42 of the 63 under clouds.
    EXPECT_EQ(covered.size(), 63u - 21u);
    for (std::int32_t x = 0; x < 7; ++x) {
        for (std::int32_t y = 0; y < 9; ++y) EXPECT_EQ(covered.contains({x, y}), y < 2 || y > 4) << x << "," << y;
    }
}

TEST_F(MainTableBuilderTest, EveryCallMakesNewObjects) {
    std::vector<TableCloudInfo> first = builder.createClouds();
    const std::vector<TableCloudInfo> second = builder.createClouds();
    EXPECT_EQ(first, second);
    // Changing a returned cloud must not reach the builder, so the next call has to give level 2
    // again.
    first.front().level = 99;
    EXPECT_EQ(builder.createClouds().front().level, 2);
    const MergeTable a = builder.createTable();
    const MergeTable b = builder.createTable();
    // The shared pointers are compared, not the items: two boards sharing one content would let a
    // change to one board show up in the other.
    EXPECT_NE(a.getCell(3, 3)->content, b.getCell(3, 3)->content);
}

TEST_F(MainTableBuilderTest, DebugBoardHasItsFixedItemsAndOneCloud) {
    // A fixed seed for the shared random source, set before the board is built, keeps the run
    // repeatable.
    test::seedSharedRandom(7);
    DebugTableBuilder debug;
    debug.init(MergeTablesManager::Instance());
    const MergeTable table = debug.createTable();
    EXPECT_EQ(itemAt(table, {5, 7}), "toolbox-creator:4");
    EXPECT_EQ(itemAt(table, {4, 4}), "furniture-creator:0");
    // (1, 1) lies among the neighbours of (1, 0) and (1, 2), so the last pass put experience there.
    EXPECT_EQ(table.getCell(1, 1)->content->item->groupId, "xp-item");
    EXPECT_EQ(table.getCell(1, 1)->content->blockingLayers, BlockingLayerType::None);
    EXPECT_EQ(table.getCell(6, 0)->content->item->groupId, "tool");
    EXPECT_EQ(table.getCell(6, 0)->content->blockingLayers, BlockingLayerType::BlockedVisible);
    EXPECT_EQ(debug.createClouds(), (std::vector<TableCloudInfo>{{"cloud1", {2, 3}, {2, 2}, 5}}));
}

}  // namespace
}  // namespace bw
