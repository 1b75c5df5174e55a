/*
 * Builds parents with child objects, lets Grid or Table lay them out, and compares the children's
 * local positions with hand-computed ones. Grid places fixed-size cells by their centres, while
 * Table measures the widgets below each child and sizes its columns and rows to fit. Layout
 * happens on a direct reposition call or at the first step, and both paths are tested. The last
 * test checks a table in rendered pixels instead.
 */
#include "color_block.h"
#include "platform/ui/grid.h"
#include "platform/ui/table.h"
#include "support/ui/ui_fixture.h"

#include <vector>

namespace bw::test {

using namespace ui;

namespace {

using Positions = std::vector<std::pair<float, float>>;

// Returns x and y in sibling order and leaves z out. Inactive children are listed too, so an index
// here matches the child index.
Positions childPositions(const engine::GameObject& parent) {
    Positions positions;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        const engine::Vector3 position = parent.child(i)->transform().localPosition();
        positions.emplace_back(position.x, position.y);
    }
    return positions;
}

class GridTest : public UiTest {
protected:
    Grid& makeGrid(int children) {
        engine::GameObject& object = child("grid", {-300, 500});
        // Cells start at (7, 7), a position no expected layout uses, so a child that was not
        // placed stands out.
        for (int i = 0; i < children; ++i) child("cell " + std::to_string(i), {7, 7}, &object);
        Grid* grid = object.addComponent<Grid>();
        grid->setCellSize(100, 50);
        return *grid;
    }
};

struct GridCase {
    const char* name;
    GridArrangement arrangement;
    // Cells per row when horizontal, per column when vertical; 0 means no limit.
    int maxPerLine;
    Pivot pivot;
    int children;
    Positions expected;
};

TEST_F(GridTest, PlacesChildrenInSiblingOrderAtCellCentres) {
    // With TopLeft the first cell's centre, not its corner, lies on the grid's origin. Center
    // moves the block by half the distance between its outer centres: two columns and two rows of
    // 100 x 50 cells span 100 by 50, so the first cell lands on (-50, 25). BottomRight puts the
    // last cell of a single row on 0, so three cells start at -200.
    const GridCase cases[] = {
        {.name = "rows of three",
         .arrangement = GridArrangement::Horizontal,
         .maxPerLine = 3,
         .pivot = Pivot::TopLeft,
         .children = 5,
         .expected = {{0, 0}, {100, 0}, {200, 0}, {0, -50}, {100, -50}}},
        {.name = "columns of two",
         .arrangement = GridArrangement::Vertical,
         .maxPerLine = 2,
         .pivot = Pivot::TopLeft,
         .children = 5,
         .expected = {{0, 0}, {0, -50}, {100, 0}, {100, -50}, {200, 0}}},
        {.name = "one unlimited row",
         .arrangement = GridArrangement::Horizontal,
         .maxPerLine = 0,
         .pivot = Pivot::TopLeft,
         .children = 3,
         .expected = {{0, 0}, {100, 0}, {200, 0}}},
        {.name = "centred",
         .arrangement = GridArrangement::Horizontal,
         .maxPerLine = 2,
         .pivot = Pivot::Center,
         .children = 4,
         .expected = {{-50, 25}, {50, 25}, {-50, -25}, {50, -25}}},
        {.name = "bottom-right",
         .arrangement = GridArrangement::Horizontal,
         .maxPerLine = 0,
         .pivot = Pivot::BottomRight,
         .children = 3,
         .expected = {{-200, 0}, {-100, 0}, {0, 0}}},
        {.name = "no children",
         .arrangement = GridArrangement::Horizontal,
         .maxPerLine = 3,
         .pivot = Pivot::Center,
         .children = 0,
         .expected = {}},
    };
    for (const GridCase& test : cases) {
        SCOPED_TRACE(test.name);
        Grid& grid = makeGrid(test.children);
        grid.setArrangement(test.arrangement);
        grid.setMaxPerLine(test.maxPerLine);
        grid.setPivot(test.pivot);
        grid.reposition();
        EXPECT_EQ(childPositions(grid.gameObject()), test.expected);
        // Each case removes its grid and runs a step before the next one builds another under the
        // same name.
        engine::destroy(&grid.gameObject());
        step();
    }
}

TEST_F(GridTest, RepositionsAtStartAndReportsEachReposition) {
    // Arrangement, line limit and pivot keep their defaults here, and the expected positions
    // depend on them.
    Grid& grid = makeGrid(2);
    int reports = 0;
    // Added before the first step, so the reposition at start is counted as well.
    grid.onReposition().add([&reports] { ++reports; });
    step();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(childPositions(grid.gameObject()), (Positions{{0, 0}, {100, 0}}));
    grid.reposition();
    EXPECT_EQ(reports, 2);
}

TEST_F(GridTest, InactiveChildrenTakeNoCellUnlessAskedAndDepthIsKept) {
    Grid& grid = makeGrid(3);
    // Child 0 keeps (7, 7) and uses up no cell, so child 1 moves to the first cell and child 2 to
    // the second. Child 2 also has z 5, which must survive because a reposition changes only x and
    // y.
    grid.gameObject().child(0)->setActive(false);
    grid.gameObject().child(2)->transform().setLocalPosition({0, 0, 5});
    grid.reposition();
    EXPECT_EQ(childPositions(grid.gameObject()), (Positions{{7, 7}, {0, 0}, {100, 0}}));
    EXPECT_EQ(grid.gameObject().child(2)->transform().localPosition().z, 5);

    // Now the inactive child gets the first cell again and the other two move one cell on.
    grid.setHideInactive(false);
    grid.reposition();
    EXPECT_EQ(childPositions(grid.gameObject()), (Positions{{0, 0}, {100, 0}, {200, 0}}));
}

class TableTest : public UiTest {
protected:
    // A child holding one centred widget of the given size.
    engine::GameObject& cell(engine::GameObject& table, int width, int height, render::Color color) {
        engine::GameObject& object = child("cell", {}, &table);
        colorBlock(object, width, height, color);
        return object;
    }
};

TEST_F(TableTest, CellsTakeTheSizeOfTheirWidgetsAndMeetTheirTopLeftCorners) {
    engine::GameObject& object = child("table");
    cell(object, 100, 50, render::Color::white());
    cell(object, 60, 80, render::Color::white());
    cell(object, 40, 40, render::Color::white());
    Table* table = object.addComponent<Table>();
    table->setColumns(2);
    table->setPadding({5, 5});
    // Padding counts on both sides of a cell. Column 0 starts at 5, so its 100 wide cell centres
    // on 55; column 1 starts at 5 + 100 + 10 = 115, so the 60 wide cell centres on 145. Row 1
    // starts 5 + 80 + 10 = 95 down, which puts the 40 high cell at y -115.
    table->reposition();
    // Columns 100 and 60 wide, rows 80 and 40 high, 10 apart and 5 from the origin.
    EXPECT_EQ(childPositions(object), (Positions{{55, -30}, {145, -45}, {25, -115}}));

    // Rows now grow upwards from the origin, so the same distances come out with positive y.
    table->setDirection(TableDirection::Up);
    table->reposition();
    EXPECT_EQ(childPositions(object), (Positions{{55, 30}, {145, 45}, {25, 115}}));

    // With 0 columns everything goes into one row. The third column starts at 115 + 60 + 10 = 185,
    // so the 40 wide cell centres on 205.
    table->setColumns(0);
    table->setDirection(TableDirection::Down);
    table->reposition();
    EXPECT_EQ(childPositions(object), (Positions{{55, -30}, {145, -45}, {205, -25}}));
}

TEST_F(TableTest, ACellMeasuresEveryWidgetBelowItsChild) {
    engine::GameObject& object = child("table");
    engine::GameObject& row = child("row", {}, &object);
    colorBlock(child("icon", {-100, 0}, &row), 40, 40, render::Color::white());
    colorBlock(child("text", {100, 10}, &row), 100, 20, render::Color::white());
    cell(object, 10, 10, render::Color::white());
    Table* table = object.addComponent<Table>();
    table->setColumns(1);
    // The row's content is not centred on the row object, so the object is shifted by the
    // content's edges: left edge -120 gives x 120, top edge 20 gives y -20. The row is 40 high,
    // which puts the centre of the next 10 x 10 cell at y -45.
    table->reposition();
    // The row spans x -120..150 and y -20..20.
    EXPECT_EQ(childPositions(object), (Positions{{120, -20}, {5, -45}}));
}

TEST_F(TableTest, RepositionsAtStartLeavingOutInactiveChildren) {
    engine::GameObject& object = child("table");
    cell(object, 100, 100, render::Color::white());
    cell(object, 100, 100, render::Color::white()).setActive(false);
    cell(object, 100, 100, render::Color::white());
    Table* table = object.addComponent<Table>();
    table->setColumns(1);
    int reports = 0;
    table->onReposition().add([&reports] { ++reports; });
    step();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(childPositions(object)[0], (std::pair<float, float>{50, -50}));
    // The inactive cell adds no height: 100 for the first cell plus half of the third gives 150,
    // not 250. Index 1 is not checked because that child is not placed.
    EXPECT_EQ(childPositions(object)[2], (std::pair<float, float>{50, -150}));
}

TEST_F(TableTest, ATableOfBlocksIsDrawnWithoutOverlaps) {
    const render::Color colors[] = {render::Color::fromBytes(220, 60, 60), render::Color::fromBytes(60, 200, 90),
                                    render::Color::fromBytes(60, 110, 220), render::Color::fromBytes(230, 200, 60)};
    engine::GameObject& object = child("table", {-400, 600});
    cell(object, 300, 200, colors[0]);
    cell(object, 200, 300, colors[1]);
    cell(object, 250, 120, colors[2]);
    cell(object, 120, 120, colors[3]);
    Table* table = object.addComponent<Table>();
    table->setColumns(2);
    table->setPadding({10, 10});

    // reposition is not called in this test, so the layout has to happen while drawnFrame runs.
    const render::Image frame = drawnFrame();
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("ui_table.png")));
    // Column 0 starts at x -390 (300 wide), column 1 at -70; row 0 starts at y 590 (300 high), row 1 at 270.
    EXPECT_TRUE(nearColor(pixelAt(frame, {-385, 585}), render::Rgba8::from(colors[0])));
    // This point and the one at (125, 295) lie 5 units inside the far corners of the upper blocks.
    // With the near corners they show that each block has its full size. The background points
    // fall in the 20 unit gaps between columns and rows.
    EXPECT_TRUE(nearColor(pixelAt(frame, {-95, 395}), render::Rgba8::from(colors[0])));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-80, 500}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-65, 585}), render::Rgba8::from(colors[1])));
    EXPECT_TRUE(nearColor(pixelAt(frame, {125, 295}), render::Rgba8::from(colors[1])));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-385, 265}), render::Rgba8::from(colors[2])));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-65, 265}), render::Rgba8::from(colors[3])));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-65, 280}), kBackground));
}

}  // namespace
}  // namespace bw::test
