/*
 * Draws boards, tutorial masks, items and overlays through the test renderer and judges the
 * resulting pictures. Two tests compare a frame with a stored golden picture, one scans the board
 * frame's pixels, and two save galleries for people to look at and assert only that the sprites
 * have images. Backgrounds go through a helper that centres a board on the screen, while the
 * overlay gallery builds its renderers by hand on a fake rendering interface. There the order is
 * fixed: init, then renderSelf under a cell object, then setDepth, and the renderers stay alive
 * until the frame is drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "board_scene/rendering/board_widgets_fixture.h"
#include "board_scene/rendering/closed_chest_overlay.h"
#include "board_scene/rendering/cloud_renderer.h"
#include "board_scene/rendering/energy_overlay.h"
#include "board_scene/rendering/simple_items_renderer.h"
#include "board_scene/rendering/table_renderer.h"
#include "board_scene/rendering/task_item_overlay.h"
#include "board_scene/rendering/time_constraint_overlay.h"
#include "board_scene/rendering/web_and_bubble_overlays.h"
#include "core/resources/sprite_names.h"
#include "game/content/catalogue/items_list.h"
#include "support/board_art/board_art_fixture.h"

namespace bw {
namespace {

// A table without holes: a cell is rendered exactly when it lies inside the rectangle, so (0, 0)
// and (6, 8) count on a 7 x 9 board while (7, 0) and (-1, 0) do not.
class FullBoard : public ITable {
public:
    FullBoard(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}
    std::int32_t width() const override { return width_; }
    std::int32_t height() const override { return height_; }
    bool shouldRenderCell(Point p) const override { return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_; }

private:
    std::int32_t width_, height_;
};

class BoardPicturesTest : public test::BoardArtTest {
protected:
    // Puts the object at minus half the board's size, because cells are laid out rightwards and
    // upwards from its origin; this centres the board on its parent. For 7 x 9 cells of 100 the
    // origin is (-350, -450). The cast to float comes before the division, so an odd total keeps
    // its half.
    TableRenderer& background(const FullBoard& board, int cell) {
        engine::GameObject& object = child("Background", {-static_cast<float>(board.width() * cell) / 2,
                                                          -static_cast<float>(board.height() * cell) / 2});
        auto* renderer = object.addComponent<TableRenderer>();
        renderer->tableTextures.tableSprite = sprite_names::kBoardTiles;
        renderer->tableTextures.tutorialSprite = sprite_names::kBoardMask;
        renderer->createNormalTable(&board, cell, true);
        return *renderer;
    }
};

TEST_F(BoardPicturesTest, ASevenByNineBoardBackgroundMatchesItsGoldenPicture) {
    const FullBoard board(7, 9);
    background(board, 100);
    const render::Image frame = drawnFrame();
    // The picture is saved before it is compared, so a mismatch leaves a file to look at.
    frame.savePng(shotPath("board_7x9.png"));
    EXPECT_TRUE(renderer().sprites().sprite(sprite_names::kBoardTiles)->hasImage());
    EXPECT_TRUE(matchesGolden(frame, "board_7x9.png"));
}

// The frame's sides are drawn as straight bands: across the joins of their pieces, a line of the band keeps
// its colour (at 50 pixels a cell, where a join once showed the row above the piece in the atlas).
TEST_F(BoardPicturesTest, TheFrameSidesRunUnbrokenAcrossThePieceJoins) {
    // The pixel bounds used below follow from this size: two board units make one pixel and the
    // board's centre falls on pixel (270, 480), so the left edge is 270 - 350 / 2 = 95 and the
    // first row 480 - 450 / 2 = 255.
    const FullBoard board(7, 9);
    background(board, 100);
    const render::Image frame = drawnFrame();
    // The board spans 95..445 x 255..705 on screen; its frame lies 22 pixels outside, the corners 22 long.
    constexpr int kLeft = 95, kRight = 445, kTop = 255, kBottom = 705, kFrame = 22;
    // One side of the frame as half-open pixel ranges. The left band covers columns 73 to 94 and
    // rows 277 to 682, which leaves out the corner pieces, since those are not straight.
    struct Band {
        const char* side;
        int across0, across1;  // the band's lines
        int along0, along1;    // between the corners
        bool vertical;
    };
    const std::vector<Band> bands{
        {"left", kLeft - kFrame, kLeft, kTop + kFrame, kBottom - kFrame, true},
        {"right", kRight, kRight + kFrame, kTop + kFrame, kBottom - kFrame, true},
        {"top", kTop - kFrame, kTop, kLeft + kFrame, kRight - kFrame, false},
        {"bottom", kBottom, kBottom + kFrame, kLeft + kFrame, kRight - kFrame, false},
    };
    for (const Band& band : bands) {
        int broken = 0;
        for (int line = band.across0; line < band.across1; ++line) {
            // Swaps the axes, so one loop serves both directions: a line is a column in a vertical
            // band and a row in a horizontal one. Each pixel is compared with the first pixel of
            // its own line, not with its neighbour, so lines may differ from each other and a slow
            // drift along a line still counts as broken.
            const auto at = [&](int along) { return band.vertical ? frame.at(line, along) : frame.at(along, line); };
            for (int along = band.along0; along < band.along1; ++along)
                broken += !test::nearColor(at(along), at(band.along0), 2);
        }
        // Counting first and asserting once per side gives one message with the number of bad
        // pixels instead of one failure per pixel.
        EXPECT_EQ(broken, 0) << band.side;
    }
}

TEST_F(BoardPicturesTest, ATutorialMaskWithThreeOpenCellsMatchesItsGoldenPicture) {
    const FullBoard board(7, 9);
    TableRenderer& table = background(board, 100);
    engine::GameObject& sceneBackground = child("SceneBackground");
    auto* backgroundWidget = sceneBackground.addComponent<ui::Widget>();
    backgroundWidget->setSize(1080, 1920);
    step();
    // The mask starts at the lower left corner of the 1080 x 1920 screen, not at the board's
    // corner, because it has to darken the surroundings of the board too.
    engine::GameObject& maskObject = child("Mask", {-540, -960});
    auto* mask = maskObject.addComponent<TableRenderer>();
    mask->setDepth(10);
    mask->tableTextures.tutorialSprite = sprite_names::kBoardMask;
    // The mask takes the board's renderer and the full-screen widget as well as the open cells, so
    // both must exist before this call. Cells (1, 1) and (2, 1) touch while (4, 6) stands alone,
    // which puts a joined opening and a single one in the same picture.
    mask->createInvertedTable(&board, 100, {Point(1, 1), Point(2, 1), Point(4, 6)}, *backgroundWidget, table);
    const render::Image frame = drawnFrame();
    frame.savePng(shotPath("mask_3_open.png"));
    EXPECT_TRUE(matchesGolden(frame, "mask_3_open.png"));
    // An open cell is as bright as the board; a covered one is darkened.
    const render::Rgba8 open = pixelAt(frame, {-350 + 150, -450 + 150});
    const render::Rgba8 covered = pixelAt(frame, {-350 + 350, -450 + 150});
    EXPECT_GT(open.r, covered.r + 60);
}

// Every live group of the catalogue, one row per group, its levels from left to right.
TEST_F(BoardPicturesTest, AGalleryShowsEveryGroupByLevelFromTheDrawnAtlas) {
    std::vector<MergeItemGroupPtr> groups;
    for (const auto& [id, group] : ItemsList::Instance().itemGroups())
        if (group->originalItems.front()->replaceWithGroupId.empty()) groups.push_back(group);
    constexpr int kCell = 90;
    constexpr int kRows = 19;
    std::vector<engine::GameObject*> page;
    for (std::size_t first = 0; first < groups.size(); first += kRows) {
        // The previous page is removed before the next is built, otherwise its items would show
        // through. The list is cleared with it, as its pointers are no longer valid.
        for (engine::GameObject* object : page) engine::destroy(object);
        page.clear();
        for (std::size_t row = first; row < std::min(groups.size(), first + kRows); ++row) {
            // Rows run down from the top edge at 960 with a margin of 60. The first row is centred
            // at 960 - 45 - 60 = 855 and the nineteenth at 960 - 1665 - 60 = -765, still above the
            // lower edge at -960.
            const float y = 960.0f - kCell * (static_cast<float>(row - first) + 0.5f) - 60.0f;
            for (std::size_t level = 0; level < groups[row]->items.size(); ++level) {
                const std::string name = sprite_names::item(groups[row]->id, static_cast<std::int32_t>(level));
                // Level 0 is centred at -540 + 45 = -495 and level 11 at 495, so twelve levels
                // fill the width of 1080.
                engine::GameObject& object = child(name, {-540.0f + kCell * (static_cast<float>(level) + 0.5f), y});
                auto* sprite = object.addComponent<ui::Sprite>();
                sprite->setSprite(name);
                sprite->setSize(kCell - 4, kCell - 4);
                EXPECT_TRUE(renderer().sprites().sprite(name)->hasImage()) << name;
                page.push_back(&object);
            }
        }
        // Pages are numbered from 1: a page starting at group 19 gives 19 / 19 + 1 = 2.
        drawnFrame().savePng(shotPath("gallery_items_" + std::to_string(first / kRows + 1) + ".png"));
    }
}

// Each overlay in each state, on items of the board.
TEST_F(BoardPicturesTest, AGalleryShowsEveryOverlayState) {
    // Five cells of 216 make 1080, so a zone with its corner at (-540, -540) is centred and spans
    // the full width.
    engine::GameObject& zone = child("Items", {-540, -540});
    test::FakeRenderingApi api(216, 5, 5, zone);
    api.pictures = *AllMergeItemsRendering::fromCatalogue(ItemsList::Instance());
    test::TemplateHost host;
    std::vector<std::unique_ptr<IMergeItemRenderer>> renderers;
    // The return type is spelled out because a lambda with a deduced type would return the object
    // by value instead of by reference.
    const auto cell = [&](int x, int y) -> engine::GameObject& {
        const Vector2 centre =
            api.tableRenderingInfo().pointToPoint(Vector2{static_cast<float>(x), static_cast<float>(y)});
        return child("Cell", {centre.x, centre.y}, &zone);
    };
    // Draws an item under the cell and hands ownership to the list. The raw pointer is taken
    // before the move and stays valid when the list grows, since only the owning pointers are
    // moved, not the renderers. Callers use it to tint or animate the item.
    const auto item = [&](engine::GameObject& parent, const char* group, int level, Point at) {
        auto renderer = std::make_unique<SimpleItemsRenderer>();
        renderer->init(api, ItemsList::Instance().getItem(group, level));
        renderer->renderSelf(host, parent);
        renderer->setDepth(ZDepth::ItemsNormal, at);
        SimpleItemsRenderer* raw = renderer.get();
        renderers.push_back(std::move(renderer));
        return raw;
    };
    // Row 4: web over a blocked item, a bubble over an item, a producer with its energy sign, a task mark.
    {
        engine::GameObject& c = cell(0, 4);
        item(c, "toy", 3, {0, 4})->setTint(MergeItemTint::BlockedItem);
        auto web = std::make_unique<BlockedWebRenderer>();
        web->init(api, nullptr);
        web->renderSelf(host, c);
        web->setDepth(ZDepth::ItemsNormal, {0, 4});
        renderers.push_back(std::move(web));
    }
    {
        engine::GameObject& c = cell(1, 4);
        item(c, "pastry", 4, {1, 4})->setTint(MergeItemTint::UnderBubble);
        auto bubble = std::make_unique<BubbleRenderer>();
        bubble->init(api, nullptr);
        bubble->renderSelf(host, c);
        bubble->setDepth(ZDepth::ItemsNormal, {1, 4});
        renderers.push_back(std::move(bubble));
    }
    {
        engine::GameObject& c = cell(2, 4);
        item(c, "toy-creator", 3, {2, 4});
        auto energy = std::make_unique<EnergyOverlayRenderer>();
        // This overlay is given the item it belongs to; the other overlays in this picture are
        // initialised with a null item.
        energy->init(api, ItemsList::Instance().getItem("toy-creator", 3));
        energy->renderSelf(host, c);
        energy->setDepth(ZDepth::ItemsNormal, {2, 4});
        energy->playAnimation(0.0f, MergeItemAnimationType::NeedsEnergy);
        renderers.push_back(std::move(energy));
    }
    {
        engine::GameObject& c = cell(3, 4);
        item(c, "clothes", 2, {3, 4});
        auto mark = std::make_unique<TaskItemOverlayRenderer>();
        mark->init(api, nullptr);
        mark->renderSelf(host, c);
        mark->setDepth(ZDepth::ItemsNormal, {3, 4});
        renderers.push_back(std::move(mark));
    }
    {
        engine::GameObject& c = cell(4, 4);
        item(c, "tools-gift-chest", 1, {4, 4});
        auto chest = std::make_unique<ClosedChestRenderer>();
        chest->init(api, nullptr);
        chest->renderSelf(host, c);
        chest->setDepth(ZDepth::ItemsNormal, {4, 4});
        chest->togglePin(true);
        renderers.push_back(std::move(chest));
    }
    // Row 3: timers at 0, 50 and 100 %, a merge shine, the selected-cell frame.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& c = cell(i, 3);
        item(c, "vegetables-creator", 4, {i, 3});
        auto timer = std::make_unique<TimeConstraintRenderer>();
        timer->init(api, nullptr);
        timer->renderSelf(host, c);
        timer->setDepth(ZDepth::ItemsNormal, {i, 3});
        // The three columns get 0 * 0.5 = 0, 0.5 and 1, the empty, half and full bar.
        timer->itemWidget()->progressBar->setValue(static_cast<float>(i) * 0.5f);
        renderers.push_back(std::move(timer));
    }
    item(cell(3, 3), "furniture", 5, {3, 3})->playAnimation(0.0f, MergeItemAnimationType::ShowCanMerge);
    {
        engine::GameObject& c = cell(4, 3);
        item(c, "crystal", 2, {4, 3});
        auto* frameSprite = child("Selected", {}, &c).addComponent<ui::Sprite>();
        frameSprite->setSprite(api.animationAssets().selectedCellSprite);
        frameSprite->setSize(api.tableRenderingInfo().itemWidth(), api.tableRenderingInfo().itemWidth());
        frameSprite->setDepth(1000);
    }
    // Rows 0 to 2: items under a locked cloud and beside a cloud that can be unlocked.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 3; ++y) item(cell(x, y), y == 2 ? "energy" : "coins", x % 4, {x, y});
    // The clouds share the two lowest rows: the locked one covers columns 0 to 2 and the other
    // columns 3 and 4. Both are locals of the test, so they live until the frame has been drawn.
    BoardCloudRenderer locked(api, TableCloudInfo{"locked", Point(0, 0), Size(3, 2), 12});
    BoardCloudRenderer open(api, TableCloudInfo{"open", Point(3, 0), Size(2, 2), 3});
    open.showCanUnlockAnimation();

    // Lets the started animations run for a while, so the frame catches them under way and not in
    // their first state.
    stepSeconds(0.6);
    const render::Image frame = drawnFrame();
    frame.savePng(shotPath("gallery_overlays.png"));
    // The gallery has no golden picture, so the assertions stop at the sprites having an image;
    // how the overlays look is left to whoever opens the file.
    for (std::string_view name : {sprite_names::kWebLayer0, sprite_names::kBubble, sprite_names::kEnergySign,
                                  sprite_names::kTaskMark, sprite_names::kTimerFill, sprite_names::kChestPin,
                                  sprite_names::kCloud, sprite_names::kCloudLock, sprite_names::kSelectedCell})
        EXPECT_TRUE(renderer().sprites().sprite(name)->hasImage()) << name;
}

}  // namespace
}  // namespace bw
