/*
 * Shows the stored items in a growing grid of slots and reacts to taps on them. `createPopUp`
 * opens the screen and runs `init`, which subscribes to the inventory's capacity and contents;
 * from then on capacity changes add cells and content changes refill them. A tap asks the board
 * mechanics to take the item back, then plays a flight or shows a toast. The board objects are raw
 * pointers, so paths that call into them after opening first check `boardAlive`.
 */
#include "board_scene/inventory/inventory_pop_up.h"

#include <algorithm>
#include <string>

#include "board_scene/inventory/inventory_pop_up_lesson.h"
#include "board_scene/inventory/inventory_slots.h"
#include "board_scene/item_info/scroll_layout.h"
#include "core/prizes/i_scene_prize_destinations.h"
#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_mechanics.h"
#include "platform/engine/game_object.h"
#include "platform/ui/drag_scroll_view.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/scenes/game_scene.h"

namespace bw {

// `init` runs before `callback`, so the caller receives a pop-up that is already wired. A failed
// open passes null on to `callback`.
void InventoryPopUp::createPopUp(GameScene* scene, InventoryParams params, Callback<InventoryPopUp> callback) {
    openPopUp<InventoryPopUp>(scene, POP_UP_NAME,
                              [params = std::move(params), callback = std::move(callback)](InventoryPopUp* popUp) {
                                  if (popUp != nullptr) {
                                      popUp->inventoryParams_ = params;
                                      popUp->init();
                                  }
                                  if (callback) callback(popUp);
                              });
}

// The order matters: the runner is a raw pointer that stays non-null after its object is
// destroyed, so the token must be checked before `isRunning` is called through it.
bool InventoryPopUp::boardAlive() const {
    return inventoryParams_.runner != nullptr && !runnerAlive_.expired() && inventoryParams_.runner->isRunning();
}

void InventoryPopUp::init() {
    setTitle(Translation::_("Inventory"));
    if (ui::Panel* panel = scrollViewPanel.get()) panel->setDepth(myDepth() + 1);
    if (ui::Panel* panel = animationPanel.get()) panel->setDepth(myDepth() + 2);
    const engine::Ref<InventoryPopUp> self(this);
    if (GGButton* buy = buyNewSlotButton.get()) {
        buy->signalOnClick().addListener([self] {
            if (InventoryPopUp* popUp = self.get()) popUp->onBuySlotClick();
        });
    }
    // The token has to be taken before the `boardAlive` check below, which reads an empty token as
    // a dead board. When that check fails, `inventoryController_` stays null and no cells are
    // made.
    if (inventoryParams_.runner != nullptr) runnerAlive_ = inventoryParams_.runner->aliveToken();
    if (inventoryParams_.mergeMechanics == nullptr || !boardAlive()) return;
    // Captures the token rather than the pop-up, so the lesson hears of the close only while the
    // runner still exists.
    signalOnHide().addListener([alive = runnerAlive_] {
        if (!alive.expired()) InventoryPopUpLesson::popUpClosed();
    });
    inventoryController_ = &inventoryParams_.mergeMechanics->inventoryController();
    RootSubjectContext* subjects = context.get();
    // Capacity comes before the items because `displayNewItems` fills only cells that
    // `setCapacity` has already made. Both handlers go through a `Ref`, so an update that arrives
    // after the pop-up is gone does nothing.
    inventoryController_->currentCapacity().subscribe(
        subjects,
        [self](const std::int32_t& capacity) {
            if (InventoryPopUp* popUp = self.get()) popUp->setCapacity(capacity);
        },
        false);
    inventoryController_->itemsInInventory().subscribe(
        subjects,
        [self](const MergeContentListPtr& items) {
            if (InventoryPopUp* popUp = self.get(); popUp && items) popUp->displayNewItems(*items);
        },
        false);
    startRoutine(ScrollLayout::resetAfterOpening(cellGrid, scrollView));
}

// Adds only the cells still lacking: with 5 cells and a capacity of 7 it makes ids 5 and 6, and a
// repeated or lower value makes none. While another slot is for sale the price is refreshed;
// otherwise the buy tile is hidden and the scroll area takes its larger clip rectangle.
void InventoryPopUp::setCapacity(std::int32_t capacity) {
    for (int id = static_cast<int>(cells_.size()); id < capacity; ++id) cells_.emplace_back(&createNewCell(id));
    if (inventoryController_ != nullptr && inventoryController_->canUpgrade()) {
        if (ui::Label* price = buyNewSlotPrice.get()) {
            price->setText(std::to_string(inventoryController_->getNextSlotPrice()));
        }
    } else {
        if (engine::GameObject* tile = buyNewSlot.get()) tile->setActive(false);
        if (ui::Panel* panel = scrollViewPanel.get()) panel->setClipRegion(fullScrollViewCenter, fullScrollViewSize);
    }
    reposition();
}

void InventoryPopUp::reposition() {
    if (ui::Table* grid = cellGrid.get()) grid->reposition();
    if (ui::ScrollView* scroll = scrollView.get()) scroll->resetPosition();
}

InventoryCell& InventoryPopUp::createNewCell(int id) {
    InventoryCell& cell = InventoryCell::create(cellGrid->gameObject(), id);
    if (ui::ScrollView* scroll = scrollView.get()) {
        cell.gameObject().addComponent<ui::DragScrollView>()->setScrollView(scroll);
    }
    // Building a cell leaves its layout without a chosen state; this applies the Empty look, which
    // the default `currentMode` alone does not.
    cell.makeEmpty();
    const engine::Ref<InventoryPopUp> self(this);
    const engine::Ref<InventoryCell> tapped(&cell);
    cell.slotButton->signalOnClick().addListener([self, tapped] {
        InventoryPopUp* popUp = self.get();
        if (popUp != nullptr && tapped) popUp->onSlotClick(*tapped);
    });
    return cell;
}

// Rewrites every live cell, so slots freed by a removal are cleared: 3 items in 5 cells fill
// indexes 0 to 2 and empty 3 and 4. Items beyond the last cell are not shown.
void InventoryPopUp::displayNewItems(const MergeContentList& items) {
    const std::vector<MergeCellContentPtr> shown = InventorySlots::displayOrder(items);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        InventoryCell* cell = cells_[i].get();
        if (cell == nullptr) continue;
        if (i < shown.size()) {
            cell->displayContent(shown[i]);
        } else {
            cell->makeEmpty();
        }
    }
}

void InventoryPopUp::onSlotClick(InventoryCell& cell) {
    if (cell.currentMode != InventoryCellType::Full || !cell.cellContent || !boardAlive()) return;
    // Keeps its own pointer, because an items update during the return can reassign
    // `cell.cellContent` while the flight below still needs the content.
    const MergeCellContentPtr content = cell.cellContent;
    if (inventoryParams_.mergeMechanics->returnItemToTable(*content)) {
        showFlyAnimation(cell, *content);
    } else if (GameScene* scene = parentScene()) {
        scene->showToast(Translation::_(kNoSpaceText));
    }
}

// Purely visual: the item is already back on the board, so a missing viewer, destination or
// picture just skips the flight. Equal start and end scales keep the picture at half size all the
// way.
void InventoryPopUp::showFlyAnimation(InventoryCell& cell, const MergeCellContent& content) {
    auto* destinations = dynamic_cast<IScenePrizeDestinations*>(GameScene::activeScene());
    ISceneFlyAnimationViewer* viewer = destinations ? destinations->flyAnimationViewer() : nullptr;
    engine::GameObject* destination = inventoryParams_.flyBackDestination.get();
    ui::Sprite* picture = cell.cellSprite.get();
    if (viewer == nullptr || destination == nullptr || picture == nullptr || !content.item) return;
    ItemsFlyViewerParams params;
    params.originPosition.push_back(picture->transform().position());
    params.destinationPosition = destination->transform().position();
    params.size = picture->width();
    params.startScale = kFlyScale;
    params.endScale = kFlyScale;
    if (ui::Panel* panel = animationPanel.get()) params.parent = &panel->gameObject();
    viewer->startItemsAnimation({sprite_names::item(content.item->groupId, content.item->level)}, std::move(params));
}

void InventoryPopUp::startInventoryTutorial() {
    // The lesson points at the first slot, so it needs at least one cell and a running board.
    if (cells_.empty() || !cells_.front() || !boardAlive()) return;
    InventoryPopUpLesson::tryStart(*inventoryParams_.runner, *cells_.front(), *this);
}

}  // namespace bw
