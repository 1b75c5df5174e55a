/*
 * Pins down the arithmetic that places items on the board: cell and item sizes in whole pixels,
 * conversion between cells, local pixels and world positions, and drawing depth. Most cases are
 * plain calculations. Two need the engine, one to read the log and one for a node with a position.
 */
#include <gtest/gtest.h>

#include "board_scene/rendering/base_depth.h"
#include "board_scene/rendering/overlay_size.h"
#include "board_scene/rendering/table_rendering_info.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

TEST(TableRenderingInfoTest, ItemWidthIsTheCellTimesOnePointOneRoundedHalfToEven) {
    struct Case {
        std::int32_t cellSize;
        std::int32_t itemWidth;
    };
    // 15 x 1.1 = 16.5 goes down to 16 and 25 x 1.1 = 27.5 goes up to 28, both to the even
    // neighbour. Rounding halves up would give 17 for the first.
    for (const Case& c : {Case{100, 110}, Case{15, 16}, Case{25, 28}, Case{5, 6}, Case{1, 1}}) {
        EXPECT_EQ(TableRenderingInfo(c.cellSize, 7, 9).itemWidth(), c.itemWidth) << "cell " << c.cellSize;
    }
}

TEST(TableRenderingInfoTest, OverlayRootsAreFourFifthsOfTheItem) {
    EXPECT_EQ(overlayRootSize(110, 0.8f), 88);
    // 16 x 0.8 = 12.8 becomes 13, and 28 x 0.8 = 22.4 becomes 22.
    EXPECT_EQ(overlayRootSize(16, 0.8f), 13);
    EXPECT_EQ(overlayRootSize(28, 0.8f), 22);
}

TEST(TableRenderingInfoTest, CellSizeFitsTheZoneInWholePixels) {
    // The tighter direction wins: 700 / 7 = 100 against 1000 / 9 = 111. In the last case 6 / 7
    // leaves no whole pixel, so the result is 0 and the caller has to cope with it.
    EXPECT_EQ(TableRenderingInfo::fitCellSize(700, 1000, 7, 9), 100);
    EXPECT_EQ(TableRenderingInfo::fitCellSize(1000, 450, 7, 9), 50);
    EXPECT_EQ(TableRenderingInfo::fitCellSize(6, 8, 7, 9), 0);
    const TableRenderingInfo info(100, 7, 9);
    EXPECT_EQ(info.contentSize(), Size(700, 900));
}

TEST(TableRenderingInfoTest, ConversionsRoundTripAndTheCentreIsHalfACellFurther) {
    const TableRenderingInfo info(37, 7, 9);
    for (const Vector2 local : {Vector2{0, 0}, Vector2{12.5f, 300}, Vector2{258.9f, 17.25f}}) {
        const Vector2 back = info.pointToPointFlexible(info.getTouchPoint(local));
        EXPECT_NEAR(back.x, local.x, 1e-3f);
        EXPECT_NEAR(back.y, local.y, 1e-3f);
    }
    const Vector2 centre = info.pointToPoint(Vector2{2, 3});
    const Vector2 corner = info.pointToPointFlexible(Vector2{2, 3});
    // Half of 37 is kept as 18.5; positions are not rounded the way sizes are.
    EXPECT_FLOAT_EQ(centre.x - corner.x, 18.5f);
    EXPECT_FLOAT_EQ(centre.y - corner.y, 18.5f);
}

class TableRenderingInfoEngineTest : public test::EngineFixture {};

TEST_F(TableRenderingInfoEngineTest, ACellUnderOnePixelCountsAsOneAndIsLogged) {
    const TableRenderingInfo info(0, 7, 9);
    // Raising 0 to 1 keeps the conversion from pixels to cells from dividing by zero.
    EXPECT_EQ(info.cellSize(), 1);
    const Vector2 touch = info.getTouchPoint(Vector2{3, 4});
    EXPECT_FLOAT_EQ(touch.x, 3.0f);
    EXPECT_FLOAT_EQ(touch.y, 4.0f);
    EXPECT_TRUE(logContains("cell size 0 is below one pixel", engine::LogLevel::Warning));
}

TEST_F(TableRenderingInfoEngineTest, WorldPositionsGoThroughTheItemsZone) {
    engine::GameObject* zone = engine::GameObject::create("Items");
    zone->transform().setLocalPosition({-350.0f, -450.0f, 0.0f});
    const TableRenderingInfo info(100, 7, 9, zone);
    // The centre of cell (1, 2) is (150, 250) in the zone, and the zone's own (-350, -450) moves
    // it to (-200, -200).
    const engine::Vector3 world = info.tablePointToRealWorldSpace(Vector2{1, 2});
    EXPECT_FLOAT_EQ(world.x, -200.0f);
    EXPECT_FLOAT_EQ(world.y, -200.0f);
}

TEST(BaseDepthTest, RowsAreTenApartLowerRowsInFrontPlusTheLayerOffset) {
    // Layer offset plus (9 - y) x 10: 300 + 90 here, and 300 + 10 for row 8.
    EXPECT_EQ(baseDepth(ZDepth::ItemsNormal, Point(3, 0), 9), 390);
    EXPECT_EQ(baseDepth(ZDepth::DraggingDepth, Point(3, 0), 9), 1290);
    EXPECT_EQ(baseDepth(ZDepth::ItemsNormal, Point(0, 8), 9), 310);
    EXPECT_EQ(baseDepth(ZDepth::CloudsDepth, Point(1, 4), 9), 550);
    EXPECT_EQ(baseDepth(ZDepth::FlyingDepth, Point(0, 0), 9), 790);
    EXPECT_EQ(baseDepth(ZDepth::PreDestroy, Point(0, 0), 9), 100);
    EXPECT_EQ(baseDepth(ZDepth::BelowNormal, Point(0, 0), 9), 190);
    // A value outside the known layers gives 0, without even the row's share.
    EXPECT_EQ(baseDepth(static_cast<ZDepth>(42), Point(0, 0), 9), 0);
}

}  // namespace
}  // namespace bw
