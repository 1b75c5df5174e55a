/*
 * Assembles the pop-up's object tree and registers its builder with the scene manager.
 * `buildInventoryPopUp` creates the component and frame, then the backdrop, the clipped scroll
 * view with its grid, the buy tile and the flight panel, storing a reference to each part the
 * pop-up uses later. The grid starts without cells and the price without text;
 * `InventoryPopUp::setCapacity` supplies both at run time.
 */
#include "board_scene/inventory/inventory_pop_up.h"
#include "core/resources/sprite_names.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/drag_scroll_view.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"

// The inventory screen: a big frame with a vertical scroll of the slots and, under it, the tile that sells
// the next slot; once no slot is for sale the scroll takes the tile's place too.
namespace bw {

namespace {

constexpr int kColumns = 5;
constexpr float kCellPadding = 4.0f;
// Five columns of 180 + 2 * 4 = 188 units, plus 20 for the side margins, give 960. `setCapacity`
// reuses the same width for the full view, so only the height changes.
constexpr int kViewWidth = kColumns * (InventoryCell::kSize + 2 * static_cast<int>(kCellPadding)) + 20;
constexpr int kViewHeight = 1130;
constexpr float kViewY = 65.0f;
// Both views share a top edge: 65 + 1130 / 2 = 630 and -60 + 1380 / 2 = 630. The bottom drops from
// -500 to -750, past the buy tile's place at -600. Changing one height or centre alone would make
// the top jump when the tile goes.
constexpr int kFullViewHeight = 1380;
constexpr float kFullViewY = -60.0f;
constexpr float kBuyTileY = -600.0f;
constexpr int kBuyTileWidth = 420;
constexpr int kBuyTileHeight = 150;
constexpr render::Color kBuyTileColor = render::Color::fromBytes(206, 150, 226);

void buildBuyTile(engine::GameObject& content, InventoryPopUp& popUp) {
    GGButton& button = addTextButton(content, "BuyNewSlot", 0.0f, kBuyTileY,
                                     {kBuyTileWidth, kBuyTileHeight, kBuyTileColor, 60, kPlainInk, 4, true}, "+");
    engine::GameObject& tile = button.gameObject();
    if (engine::GameObject* plus = tile.find("Label")) plus->transform().setLocalPosition({-120.0f, 0.0f, 0.0f});
    addBlock(placeObject("Crystal", tile, 0.0f, 0.0f), 80, 80, render::Color::white(), 5)
        .setSprite(sprite_names::kPanelCrystals);
    ui::Label& price = addLabel(placeObject("Price", tile, 110.0f, 0.0f), "", 52, kPlainInk, 5);
    price.setSize(140, 70);
    price.setFont(render::FontFace::Bold);
    popUp.buyNewSlot = &tile;
    popUp.buyNewSlotButton = &button;
    popUp.buyNewSlotPrice = &price;
}

void buildInventoryPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<InventoryPopUp>();
    popUp->context = root.addComponent<RootSubjectContext>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;

    // Uses the full view's centre and height from the start, so it needs no change when the scroll
    // area grows.
    engine::GameObject& backdrop = placeObject("Backdrop", content, 0.0f, kFullViewY);
    addBlock(backdrop, kViewWidth, kFullViewHeight, render::Color::fromBytes(246, 234, 210), 3);

    engine::GameObject& view = placeObject("ScrollView", content, 0.0f, 0.0f);
    auto* panel = view.addComponent<ui::Panel>();
    panel->setClipping(ui::Clipping::Rect);
    panel->setClipRegion({0.0f, kViewY}, {static_cast<float>(kViewWidth), static_cast<float>(kViewHeight)});
    auto* scroll = view.addComponent<ui::ScrollView>();
    scroll->setMovement(ui::ScrollMovement::Vertical);
    popUp->scrollView = scroll;
    popUp->scrollViewPanel = panel;
    popUp->fullScrollViewCenter = {0.0f, kFullViewY};
    popUp->fullScrollViewSize = {static_cast<float>(kViewWidth), static_cast<float>(kFullViewHeight)};

    // The grid's origin is 10 units in from the view's top left corner: x = -480 + 10 = -470, y =
    // 630 - 10 = 620.
    engine::GameObject& grid =
        placeObject("CellGrid", view, -kViewWidth / 2.0f + 10.0f, kViewY + kViewHeight / 2.0f - 10.0f);
    auto* table = grid.addComponent<ui::Table>();
    table->setColumns(kColumns);
    table->setPadding({kCellPadding, kCellPadding});
    popUp->cellGrid = table;

    buildBuyTile(content, *popUp);
    // Sits under the root, outside the scroll view, so its clip rectangle does not cut off items
    // in flight.
    popUp->animationPanel = placeObject("Animations", root, 0.0f, 0.0f).addComponent<ui::Panel>();
}

}  // namespace

void InventoryPopUp::registerScene(engine::SceneManager& scenes) {
    // The name must match the one `createPopUp` opens.
    scenes.registerScene(POP_UP_NAME, buildInventoryPopUp);
}

}  // namespace bw
