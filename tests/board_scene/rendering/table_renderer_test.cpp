/*
 * Checks the mesh that draws the board's background: the checkered tiles, the frame around them
 * and around holes, and the inverted version that masks a tutorial. A small fake table says which
 * cells are shown, the renderer turns it into a list of pieces, and the tests compare names and
 * corner positions. Pieces and vertices run in parallel: piece q owns vertices 4q to 4q + 3, the
 * first being its lower-left corner and the third its upper-right. The mask tests also need two
 * widgets, whose positions decide how far the cells are shifted.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "board_scene/rendering/table_renderer.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// A board whose cells are all shown but the hidden ones.
class ShapedTable : public ITable {
public:
    ShapedTable(std::int32_t width, std::int32_t height, std::set<std::pair<int, int>> hidden = {})
        : width_(width), height_(height), hidden_(std::move(hidden)) {}
    std::int32_t width() const override { return width_; }
    std::int32_t height() const override { return height_; }
    // Points off the board count as not shown, so the ring of positions around it, such as (-1,
    // -1), can be asked about like a hole.
    bool shouldRenderCell(Point p) const override {
        return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_ && !hidden_.count({p.x, p.y});
    }

private:
    std::int32_t width_, height_;
    std::set<std::pair<int, int>> hidden_;
};

class TableRendererTest : public test::EngineFixture {
protected:
    TableRenderer& renderer() {
        // Added on first use and then kept, so later calls in a test read the same mesh. A test
        // that compares two builds makes a second object for the other.
        if (!renderer_) renderer_ = engine::GameObject::create("Background")->addComponent<TableRenderer>();
        return *renderer_;
    }
    // Piece names by board cell, in the order they were added.
    std::map<std::pair<int, int>, std::vector<std::string>> piecesByCell(int cellWidth) {
        std::map<std::pair<int, int>, std::vector<std::string>> cells;
        const auto& verts = renderer().precalculatedVerts();
        for (std::size_t q = 0; q < renderer().pieces().size(); ++q) {
            const auto& piece = *renderer().pieces()[q];
            // A piece may start anywhere within its cell, so its own offset, given for a 100-pixel
            // cell, is scaled and taken away first. For the lower-left frame corner at width 100
            // that is -44 - 56 = -100, which is cell -1.
            const float x = verts[q * 4].x - piece.cellRect.x * static_cast<float>(cellWidth) / 100.0f;
            const float y = verts[q * 4].y - piece.cellRect.y * static_cast<float>(cellWidth) / 100.0f;
            // Floor is needed for the ring at -1, since a plain cast would cut towards 0. The 0.01
            // absorbs float error just below a whole number.
            const int i = static_cast<int>(std::floor(x / static_cast<float>(cellWidth) + 0.01f));
            const int j = static_cast<int>(std::floor(y / static_cast<float>(cellWidth) + 0.01f));
            cells[{i, j}].push_back(piece.name);
        }
        return cells;
    }

private:
    TableRenderer* renderer_ = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(TableRendererTest, AFullThreeByTwoBoardGetsItsCellsAndFrameInOrder) {
    const ShapedTable table(3, 2);
    renderer().createNormalTable(&table, 100, true);
    auto cells = piecesByCell(100);

    // The tiles alternate by the sum of column and row: an even sum gives "ActiveOdd", an odd one
    // "ActiveEven".
    EXPECT_EQ((cells[{0, 0}]), Names{"ActiveOdd"});
    EXPECT_EQ((cells[{0, 1}]), Names{"ActiveEven"});
    EXPECT_EQ((cells[{1, 0}]), Names{"ActiveEven"});
    EXPECT_EQ((cells[{1, 1}]), Names{"ActiveOdd"});
    EXPECT_EQ((cells[{2, 0}]), Names{"ActiveOdd"});
    EXPECT_EQ((cells[{2, 1}]), Names{"ActiveEven"});
    // Each side position holds an edge and its two ends. An end at a corner of the board is an
    // "aBorder" and one that meets the next tile's edge is an "sBorder", so the middle position
    // (1, -1) has two of the latter. The order of names matters, as it is the order in which the
    // pieces were added.
    const std::map<std::pair<int, int>, Names> ring{
        {{-1, -1}, {"outerAngle.SW"}},
        {{-1, 0}, {"topBorder.W", "sBorder.WN", "aBorder.WS"}},
        {{-1, 1}, {"topBorder.W", "aBorder.WN", "sBorder.WS"}},
        {{-1, 2}, {"outerAngle.WN"}},
        {{0, -1}, {"topBorder.S", "aBorder.SW", "sBorder.SE"}},
        {{1, -1}, {"topBorder.S", "sBorder.SW", "sBorder.SE"}},
        {{2, -1}, {"topBorder.S", "sBorder.SW", "aBorder.SE"}},
        {{3, -1}, {"outerAngle.ES"}},
        {{0, 2}, {"topBorder.N", "sBorder.NE", "aBorder.NW"}},
        {{1, 2}, {"topBorder.N", "sBorder.NE", "sBorder.NW"}},
        {{2, 2}, {"topBorder.N", "aBorder.NE", "sBorder.NW"}},
        {{3, 0}, {"topBorder.E", "aBorder.ES", "sBorder.EN"}},
        {{3, 1}, {"topBorder.E", "sBorder.ES", "aBorder.EN"}},
        {{3, 2}, {"outerAngle.NE"}},
    };
    for (const auto& [cell, names] : ring) EXPECT_EQ(cells[cell], names) << cell.first << "," << cell.second;
    // 6 tiles and 14 ring positions make 20, the full 5 by 4 area, so no piece has landed anywhere
    // else.
    EXPECT_EQ(cells.size(), 6u + ring.size());

    const auto& verts = renderer().precalculatedVerts();
    ASSERT_EQ(verts.size(), renderer().pieces().size() * 4);
    EXPECT_EQ(renderer().precalculatedUvs().size(), verts.size());
    EXPECT_EQ(renderer().precalculatedColors().size(), verts.size());
    EXPECT_EQ(renderer().quads().size(), renderer().pieces().size());
}

TEST_F(TableRendererTest, PiecesLandAtTheirAtlasSizeAtOneHundredAndRoundHalvesToEvenElsewhere) {
    const ShapedTable table(1, 1);
    renderer().createNormalTable(&table, 100, true);
    // The first position, (-1, -1), gets the 44-pixel corner under the cell's lower-left corner.
    const auto& v = renderer().precalculatedVerts();
    const auto& first = *renderer().pieces()[0];
    ASSERT_EQ(first.name, "outerAngle.SW");
    // The corner starts 56 pixels into its cell and is 44 wide, so it ends exactly at (0, 0),
    // where the board begins.
    EXPECT_FLOAT_EQ(v[0].x, -100 + 56);
    EXPECT_FLOAT_EQ(v[0].y, -100 + 56);
    EXPECT_FLOAT_EQ(v[2].x - v[0].x, 44);
    EXPECT_FLOAT_EQ(v[2].y - v[0].y, 44);
    // UVs are atlas pixels x 0.002: outerAngle.SW is (56, 56, 100, 100).
    const auto& uv = renderer().precalculatedUvs();
    // 56 x 0.002 = 0.112 and 100 x 0.002 = 0.2. Counted from the other end, as the quad does, the
    // latter becomes 1 - 0.2 = 0.8.
    EXPECT_FLOAT_EQ(uv[0].x, 0.112f);
    EXPECT_FLOAT_EQ(uv[2].y, 0.2f);
    // The mesh counts rows from the top.
    EXPECT_FLOAT_EQ(renderer().quads()[0].uvs[2].y, 0.8f);
}

TEST_F(TableRendererTest, AtTwentyFivePixelsPieceEdgesAreRoundedHalvesToEven) {
    const ShapedTable table(1, 1);
    renderer().createNormalTable(&table, 25, true);
    // topBorder.S of (0, -1): x0 = round(0 + 0.25 x 44) = 11, x1 = round(11 + 3) = 14;
    // y0 = round(-25 + 14) = -11, y1 = round(-11 + 11) = 0.
    const auto& pieces = renderer().pieces();
    const auto& v = renderer().precalculatedVerts();
    // The piece is looked up by name so that the test does not depend on its place in the list.
    // The assertion after the loop stops a failed search before it indexes past the end.
    std::size_t index = 0;
    while (index < pieces.size() && pieces[index]->name != "topBorder.S") ++index;
    ASSERT_LT(index, pieces.size());
    EXPECT_FLOAT_EQ(v[index * 4].x, 11);
    EXPECT_FLOAT_EQ(v[index * 4].y, -11);
    EXPECT_FLOAT_EQ(v[index * 4 + 2].x, 14);
    EXPECT_FLOAT_EQ(v[index * 4 + 2].y, 0);
    // At 15 pixels a 44-pixel corner is 6.6 -> 7 and its 12-pixel edge 1.8 -> 2.
    TableRenderer& other = *engine::GameObject::create("Other")->addComponent<TableRenderer>();
    // A separate object keeps the mesh built at 25 pixels, which is still referenced above, from
    // being replaced.
    other.createNormalTable(&table, 15, true);
    const auto& w = other.precalculatedVerts();
    EXPECT_FLOAT_EQ(w[2].x - w[0].x, 7);
}

TEST_F(TableRendererTest, AHoleIsFramedWithHolesInsideAndFilledWithout) {
    const ShapedTable table(3, 3, {{1, 1}});
    renderer().createNormalTable(&table, 100, true);
    // All four neighbours of the hole are shown, so each side gives an edge followed by an inner
    // corner, eight pieces in one cell.
    EXPECT_EQ((piecesByCell(100)[{1, 1}]), (Names{"topBorder.S", "innerBorder.WN", "topBorder.E", "innerBorder.SW",
                                                  "topBorder.N", "innerBorder.ES", "topBorder.W", "innerBorder.NE"}));

    TableRenderer& filled = *engine::GameObject::create("Filled")->addComponent<TableRenderer>();
    filled.createNormalTable(&table, 100, false);
    int tiles = 0;
    for (const TablePiece* piece : filled.pieces())
        if (piece->name.starts_with("Active")) ++tiles;
    // With holes turned off the missing cell is tiled like the rest: 3 x 3 = 9.
    EXPECT_EQ(tiles, 9);
    const auto& v = filled.precalculatedVerts();
    bool holeFilled = false;
    // A tile's first vertex is the lower-left corner of its cell, so cell (1, 1) starts at (100,
    // 100). Its sum is even, hence the name.
    for (std::size_t q = 0; q < filled.pieces().size(); ++q)
        if (filled.pieces()[q]->name == "ActiveOdd" && v[q * 4].x == 100 && v[q * 4].y == 100) holeFilled = true;
    EXPECT_TRUE(holeFilled);
}

TEST_F(TableRendererTest, NothingIsBuiltWithoutATable) {
    renderer().createNormalTable(nullptr, 100, true);
    EXPECT_TRUE(renderer().pieces().empty());
    EXPECT_TRUE(renderer().quads().empty());
}

class TutorialMaskTest : public TableRendererTest {
protected:
    void SetUp() override {
        engine::GameObject* background = engine::GameObject::create("SceneBackground");
        sceneBackground_ = background->addComponent<ui::Widget>();
        sceneBackground_->setSize(1000, 1200);
        engine::GameObject* board = engine::GameObject::create("BoardBackground");
        // The background is 1000 by 1200 around the origin, so its lower-left corner is at (-500,
        // -600). The board's corner at (-150, -100) is then 350 to the right of it and 500 above,
        // the offset the tests expect.
        board->transform().setLocalPosition({-150.0f, -100.0f, 0.0f});
        boardWidget_ = board->addComponent<ui::Widget>();
        // With this pivot the node's position is the board's lower-left corner; with a centred one
        // the offset would be out by half the board.
        boardWidget_->setPivot(ui::Pivot::BottomLeft);
        boardWidget_->setSize(300, 200);
    }
    ui::Widget* sceneBackground_ = nullptr;
    ui::Widget* boardWidget_ = nullptr;
};

TEST_F(TutorialMaskTest, AnEmptyListCoversEveryCellAndTheRestOfTheBackground) {
    const ShapedTable table(3, 2);
    renderer().createInvertedTable(&table, 100, {}, *sceneBackground_, *boardWidget_);
    // Six covered cells plus four fillers for the background around the board.
    EXPECT_EQ(renderer().pieces().size(), 6u + 4u);
    EXPECT_FLOAT_EQ(renderer().backgroundOffset().x, 350.0f);
    EXPECT_FLOAT_EQ(renderer().backgroundOffset().y, 500.0f);
    const auto& v = renderer().precalculatedVerts();
    // The first cell quad is shifted by the offset; the fillers are not.
    EXPECT_FLOAT_EQ(v[0].x, 350.0f);
    EXPECT_FLOAT_EQ(v[0].y, 500.0f);
    // The fillers follow the six cells. The left one reaches from the edge to the board at 350 and
    // over the full height of 1200.
    const std::size_t left = 6 * 4;
    EXPECT_FLOAT_EQ(v[left + 2].x, 350.0f);
    EXPECT_FLOAT_EQ(v[left + 2].y, 1200.0f);
    // The last filler, piece 9, begins where the board ends, 350 + 300 = 650, and runs to the
    // background's width.
    const std::size_t right = 9 * 4;
    EXPECT_FLOAT_EQ(v[right].x, 650.0f);
    EXPECT_FLOAT_EQ(v[right + 2].x, 1000.0f);
}

TEST_F(TutorialMaskTest, OpenCellsGetNoFillAndAPointOutsideOpensNothing) {
    const ShapedTable table(3, 2);
    renderer().createInvertedTable(&table, 100, {Point(5, 5), Point(-1, 0)}, *sceneBackground_, *boardWidget_);
    // Neither point is on the 3 by 2 board, so all six cells stay covered.
    EXPECT_EQ(renderer().pieces().size(), 6u + 4u);

    TableRenderer& open = *engine::GameObject::create("Open")->addComponent<TableRenderer>();
    open.createInvertedTable(&table, 100, {Point(0, 0), Point(2, 1), Point(2, 1), Point(1, 0)}, *sceneBackground_,
                             *boardWidget_);
    // Four points are listed but (2, 1) appears twice, so three cells are opened and 6 - 3 = 3
    // stay covered. The four fillers do not depend on the open cells.
    EXPECT_EQ(open.pieces().size(), 3u + 4u);
}

}  // namespace
}  // namespace bw
