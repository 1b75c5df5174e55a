/*
 * Builds the object tree of the item info screen and registers the builder under POP_UP_NAME. A
 * fixed backdrop and a clipped scroll view share one place and size; inside the view a one-column
 * table stacks the blocks. Only the empty structure is made here and stored in the components'
 * references, which MergeInfoPopUp::init() later fills with texts and widgets.
 */
#include "board_scene/item_info/merge_info_pop_up.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/drag_scroll_view.h"
#include "platform/ui/panel.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"

// The item info screen: a big frame whose content is one vertical scroll of the three blocks.
namespace bw {

namespace {

constexpr int kViewWidth = 980;
constexpr int kViewHeight = 1380;
constexpr float kViewY = -60.0f;
constexpr int kColumns = 5;
constexpr float kCellPadding = 3.0f;
constexpr int kTitleHeight = 60;
constexpr float kBlockSpacing = 14.0f;

// Lays the block out downwards from its top-left corner: the title is 60 high and centred at y =
// -30, so the grid starts right below it at -60.
MergeInfoBlock& addBlockOf(engine::GameObject& blocks, MergeInfoBlockType type, const char* name) {
    engine::GameObject& object = placeObject(name, blocks, 0.0f, 0.0f);
    auto* block = object.addComponent<MergeInfoBlock>();
    block->blockType = type;
    ui::Label& title =
        addLabel(placeObject("Title", object, kViewWidth / 2.0f, -kTitleHeight / 2.0f), "", 40, kPlainInk, 1);
    title.setSize(kViewWidth - 40, kTitleHeight);
    title.setFont(render::FontFace::Bold);
    block->titleLabel = &title;
    // The arrows sit right of the tiles: the grid starts a little right of centre.
    const float gridLeft = (kViewWidth - kColumns * (MergeItemInfoWidget::kWidth + 2.0f * kCellPadding)) / 2.0f + 14.0f;
    // A cell is 184 + 2 * 3 = 190 wide and five take 950 of the 980, so gridLeft is 15 + 14 = 29
    // and the grid ends at 979, just inside the view.
    auto* grid = placeObject("Items", object, gridLeft, -static_cast<float>(kTitleHeight)).addComponent<ui::Table>();
    grid->setColumns(kColumns);
    grid->setPadding({kCellPadding, kCellPadding});
    block->table = grid;
    return *block;
}

void buildMergeInfoPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<MergeInfoPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);

    // The backdrop stays while the content scrolls; a drag on it scrolls too.
    engine::GameObject& backdrop = placeObject("Backdrop", *frame.content, 0.0f, kViewY);
    addBlock(backdrop, kViewWidth, kViewHeight, render::Color::fromBytes(246, 234, 210), 3);
    backdrop.addComponent<ui::BoxCollider>();
    auto* backdropDrag = backdrop.addComponent<ui::DragScrollView>();

    engine::GameObject& view = placeObject("ScrollView", *frame.content, 0.0f, kViewY);
    auto* panel = view.addComponent<ui::Panel>();
    panel->setClipping(ui::Clipping::Rect);
    panel->setClipRegion({0.0f, 0.0f}, {static_cast<float>(kViewWidth), static_cast<float>(kViewHeight)});
    auto* scroll = view.addComponent<ui::ScrollView>();
    scroll->setMovement(ui::ScrollMovement::Vertical);
    popUp->scrollView = scroll;
    // Can be linked only now, as the scroll view is created after the backdrop.
    backdropDrag->setScrollView(scroll);

    // The clip region is centred on the view, so its top-left corner is (-490, 690); the blocks
    // run down from there.
    engine::GameObject& blocks = placeObject("Blocks", view, -kViewWidth / 2.0f, kViewHeight / 2.0f);
    auto* table = blocks.addComponent<ui::Table>();
    table->setColumns(1);
    // Hidden blocks take up no room, so those below them close the gap.
    table->setHideInactive(true);
    // Half the spacing above and below each block adds up to 14 between neighbours.
    table->setPadding({0.0f, kBlockSpacing / 2.0f});
    popUp->mainTable = table;
    // A braced list is evaluated left to right, so the blocks are created in display order.
    popUp->blocks = {&addBlockOf(blocks, MergeInfoBlockType::ThisElement, "ThisElement"),
                     &addBlockOf(blocks, MergeInfoBlockType::CreatedFrom, "CreatedFrom"),
                     &addBlockOf(blocks, MergeInfoBlockType::ProduceBlock, "ProduceBlock")};
}

}  // namespace

void MergeInfoPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(POP_UP_NAME, buildMergeInfoPopUp);
}

}  // namespace bw
