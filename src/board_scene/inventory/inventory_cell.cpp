/*
 * Builds one inventory slot in code and switches it between a filled and an empty look. `create`
 * assembles two tiles at the same spot, a picture on the filled one, a button, and a state layout
 * that pairs each tile with a state. `displayContent` and `makeEmpty` set the content and picture
 * first and finish in `setMode`, which records the mode and drives the layout.
 */
#include "board_scene/inventory/inventory_cell.h"

#include <string>

#include "core/resources/sprite_names.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/sound/game_sounds.h"

namespace bw {

namespace {

// Around the shared centre the tile leaves (180 - 166) / 2 = 7 units of the slot free on each
// side, and the picture leaves (166 - 140) / 2 = 13 of the tile.
constexpr int kTileSize = 166;
constexpr int kPictureSize = 140;
constexpr render::Color kFullTile = render::Color::fromBytes(236, 222, 196);
constexpr render::Color kEmptyTile = render::Color::fromBytes(214, 200, 178);

}  // namespace

// `create` takes its layout variant ids from here, so the names stay in step. A value outside the
// enum falls through to "Empty".
std::string_view stateName(InventoryCellType type) {
    switch (type) {
        case InventoryCellType::Full:
            return "Full";
        case InventoryCellType::Empty:
            return "Empty";
        case InventoryCellType::Buyout:
            return "Buyout";
    }
    return "Empty";
}

InventoryCell& InventoryCell::create(engine::GameObject& parent, int id) {
    engine::GameObject& object = placeObject("InventorySlot-" + std::to_string(id), parent, 0.0f, 0.0f);
    object.addComponent<ui::Widget>()->setSize(kSize, kSize);
    object.addComponent<ui::Button>();
    auto* cell = object.addComponent<InventoryCell>();
    auto* button = object.addComponent<GGButton>();
    button->onClickSound = game_sounds::clip(game_sounds::kButtonClick);
    cell->slotButton = button;

    engine::GameObject& full = placeObject("Full", object, 0.0f, 0.0f);
    addBlock(full, kTileSize, kTileSize, kFullTile, 1);
    engine::GameObject& empty = placeObject("Empty", object, 0.0f, 0.0f);
    addBlock(empty, kTileSize, kTileSize, kEmptyTile, 1);
    // The picture hangs under the Full tile, so hiding that tile hides it too.
    cell->cellSprite =
        &addBlock(placeObject("Picture", full, 0.0f, 0.0f), kPictureSize, kPictureSize, render::Color::white(), 2);

    auto* states = placeObject("States", object, 0.0f, 0.0f).addComponent<StateLayout>();
    StateLayoutVariant fullState;
    fullState.id = std::string(stateName(InventoryCellType::Full));
    fullState.visibleNodes.push_back({&full});
    StateLayoutVariant emptyState;
    emptyState.id = std::string(stateName(InventoryCellType::Empty));
    emptyState.visibleNodes.push_back({&empty});
    states->variants = {std::move(fullState), std::move(emptyState)};
    states->rebuildCache();
    cell->layout = states;
    return *cell;
}

// Null content, or content without an item, still turns the slot Full, but with the missing-item
// picture.
void InventoryCell::displayContent(MergeCellContentPtr content) {
    cellContent = std::move(content);
    if (ui::Sprite* picture = cellSprite.get()) {
        picture->setSprite(cellContent && cellContent->item
                               ? sprite_names::item(cellContent->item->groupId, cellContent->item->level)
                               : std::string(sprite_names::kMissingItem));
    }
    setMode(InventoryCellType::Full);
}

void InventoryCell::makeEmpty() {
    cellContent = nullptr;
    if (ui::Sprite* picture = cellSprite.get()) picture->setSprite(std::string_view());
    setMode(InventoryCellType::Empty);
}

void InventoryCell::setMode(InventoryCellType mode) {
    // The mode is recorded even when the layout is gone, because the pop-up's tap handling reads
    // `currentMode`.
    currentMode = mode;
    if (StateLayout* states = layout.get()) states->setState(mode);
}

}  // namespace bw
