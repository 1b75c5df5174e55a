/*
 * Carries out the player's actions: taps, drags, inventory transfers, selling and its undo,
 * boosters and unblocking. An action tests its conditions first and leaves the contents alone when
 * one fails; otherwise it edits cells, starts the animations and ends the move, which rebuilds the
 * state and saves. The selected cell links the steps: taps and drops set it, the start of a drag
 * clears it, and the panel actions work on it. It is a raw pointer into the table, so cells must
 * not be relocated while one is selected. One sold item is kept with its point for undo.
 */
#include <fmt/format.h>

#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_game_services.h"
#include "game/board/game/merge_mechanics.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

constexpr const char* kInventoryFull = "Your inventory has no free space.";

}  // namespace

void MergeMechanics::makeCellSelected(MergeCell* cell) {
    // Set before anything else, because the info update at the end reads the cell from this
    // member, for a null cell too.
    selectedCell_ = cell;
    if (cell) {
        gameRunner_.animationsLogic().setCellSelectionPoint(*cell);
        gameRunner_.tutorialsLogic().onCellSelected();
    } else {
        hideSelectedCell();
    }
    updateActiveCellInfo();
}

// Unlike makeCellSelected with null, this removes only the selection mark and skips the info
// update.
void MergeMechanics::unselectActiveCell() {
    selectedCell_ = nullptr;
    gameRunner_.animationsLogic().removeCellSelection();
}

void MergeMechanics::hideSelectedCell() {
    // The flag says whether a sold item is being kept for undo.
    gameRunner_.animationsLogic().hideSelectedCell(undoContent_ != nullptr);
}

void MergeMechanics::updateActiveCellInfo() {
    MergeCell* cell = selectedCell_;
    if (!cell || !cell->content || !cell->content->item) {
        hideSelectedCell();
        return;
    }
    MergeItemInfo info = rules().getMergeItemInfo(*cell);
    if (MergeRules::isLockedChestType(*cell->content->item)) {
        // With a chest opening at (1, 2), a selected chest at (4, 0) is blocked by it, while the
        // one at (1, 2) is not blocked by itself.
        const bool blockedByOtherChest =
            gameState_.chestBeingOpened && *gameState_.chestBeingOpened != cell->coordinates();
        info.lockedChestInfo = MergeRules::getLockedChestInfo(*cell->content, blockedByOtherChest);
    }
    // A producer that acts between moves is saved at once, so the stored board never lags behind it.
    if (produceItemsOnEmptySpace(*cell)) saveCurrentTable();
    refreshCellContent(*cell);
    // Tested again because production and refresh both received the cell and may have changed it,
    // and the calls below dereference the content.
    if (!cell->content) {
        hideSelectedCell();
        return;
    }
    gameRunner_.animationsLogic().setSelectedCellInfo(*cell->content->item, info);
    gameRunner_.animationsLogic().updateSelectedCellActions(*cell->content, info);
}

void MergeMechanics::triggerClick(Point point) {
    MergeCell* cell = getCell(point);
    if (!hasSomethingInCell(cell)) return;
    refreshCellContent(*cell);
    // The first tap on a cell selects it; only a tap on the cell already selected uses it.
    if (selectedCell_ == cell) {
        triggerSecondClick(*cell);
        return;
    }
    makeCellSelected(cell);
    gameRunner_.animationsLogic().showSelectionAnimation(*cell);
}

// Production is tried first, and consumption only when nothing was produced, so one tap never does
// both.
void MergeMechanics::triggerSecondClick(MergeCell& cell) {
    refreshCellContent(cell);
    // A collection ends the move itself.
    if (produceItemsOnClick(cell))
        onMoveMade(false);
    else
        consumeCellContent(cell);
}

void MergeMechanics::onDragStart() {
    // The item is about to leave its cell; the drop selects a cell again.
    unselectActiveCell();
    gameRunner_.renderingApi().onMoveStart();
}

void MergeMechanics::triggerDrag(Point from, Point to, SpecialDropPoint specialDropPoint) {
    MergeCell* fromCell = getCell(from);
    if (!fromCell || !fromCell->content) {
        engine::Log::error(fmt::format("[Caught] From Cell content missing {}, {}", from.ToString(),
                                       static_cast<std::int32_t>(specialDropPoint)));
        return;
    }
    if (specialDropPoint == SpecialDropPoint::Inventory && gameRunner_.features().inventory) {
        // Over the inventory the item is marked without asking for room or permission; both are
        // tested at the drop.
        gameRunner_.animationsLogic().setContentMergeable(*fromCell->content, true);
        return;
    }
    MergeCell* target = getCell(to);
    // The points must differ, since a cell compared with itself holds equal items and would look
    // like a merge. The outcome is set in both directions, so the mark goes away when the drag
    // leaves a matching cell.
    const bool mergeable = target && to != from && hasSomethingInCell(target) &&
                           MergeRules::canMergeWith(*target->content) && mergeContent(*fromCell, *target);
    gameRunner_.animationsLogic().setContentMergeable(*fromCell->content, mergeable);
}

// The board has not changed, so the item is only animated and selected again, and no move ends.
void MergeMechanics::flyContentBack(MergeCell& fromCell) {
    if (fromCell.content) gameRunner_.animationsLogic().showFlyAnimation(*fromCell.content, fromCell.coordinates());
    makeCellSelected(&fromCell);
}

// The order of the branches matters: off the board, empty or own cell, merge, blocked, swap.
// Merging is tried before the blocked test, so that a blocked item that accepts merges can take
// its twin instead of sending it back.
void MergeMechanics::triggerDrop(Point from, Point to) {
    MergeCell* fromCell = getCell(from);
    MergeCell* cell = getCell(to);
    if (!fromCell || !fromCell->content) return;
    MergeAnimationsLogic& animations = gameRunner_.animationsLogic();
    animations.setContentMergeable(*fromCell->content, false);
    if (!cell) {
        flyContentBack(*fromCell);
        return;
    }
    if (!cell->content || to == from) {
        // On its own cell the item stays where it is and only flies back into place; the move
        // still ends below.
        if (cell != fromCell) cell->content = std::move(fromCell->content);
        animations.showFlyAnimation(*cell->content, to);
    } else if (MergeCellContentPtr newContent =
                   MergeRules::canMergeWith(*cell->content) ? mergeContent(*fromCell, *cell) : nullptr) {
        // Taking the dragged content out first frees the starting cell, so an extra item of this
        // merge may land there. The local pointers keep both old contents alive for the animations
        // and, for the dragged one, the log call.
        const MergeCellContentPtr dragged = std::move(fromCell->content);
        const MergeCellContentPtr targetContent = cell->content;
        cell->content = newContent;
        animations.destroyContent(*dragged, to);
        animations.destroyContent(*targetContent, to);
        animations.createMergeResult(*cell, to);
        makeCellSelected(cell);
        spawnExtraItemsOnMerge(*newContent, to);
        gameRunner_.tutorialsLogic().onItemMerged(*newContent->item);
        onMoveMade(false);
        MergeGameServices::current().logMergeItem(*dragged->item, gameRunner_.mergeTableController().eventInfo());
        // Selection and end of move are already done here, in the order the merge needs, so the
        // shared ending below is skipped.
        return;
    } else if (rules().isBlockedContent(cell)) {
        flyContentBack(*fromCell);
        animations.playBlockedItemSound();
        return;
    } else {
        // Dragging from (1, 1) onto a filled (4, 2) puts the dragged item there, and the old one
        // goes to the free cell nearest to (4, 2), which need not be (1, 1). The starting cell has
        // just been emptied, so at least one free cell exists.
        MergeCellContentPtr displaced = std::move(cell->content);
        cell->content = std::move(fromCell->content);
        animations.showFlyAnimation(*cell->content, to);
        if (MergeCell* free = findNearestFreeCell(to)) {
            free->content = std::move(displaced);
            animations.showFlyAnimation(*free->content, free->coordinates());
        }
        animations.playSwapSound();
    }
    makeCellSelected(cell);
    onMoveMade(false);
}

void MergeMechanics::spawnExtraItemsOnMerge(const MergeCellContent& newContent, Point mergePoint) {
    std::vector<MergeCellContentPtr> extras;
    // The bubble is listed before the other extras and so gets the closest free cell.
    if (MergeCellContentPtr bubble = gameRunner_.monetizationLogic().spawnBubbleItem(newContent)) {
        extras.push_back(std::move(bubble));
    }
    for (MergeCellContentPtr& extra : rules().getExtraItemsOnMerge(*newContent.item)) extras.push_back(extra);
    for (MergeCellContentPtr& extra : extras) {
        // Searched anew for each extra, as the one before has taken its cell. Once the board is
        // full the remaining extras are not placed.
        MergeCell* target = findNearestFreeCell(mergePoint);
        if (!target) return;
        target->content = std::move(extra);
        gameRunner_.animationsLogic().createProducedItem(nullptr, *target, mergePoint, target->coordinates());
    }
}

void MergeMechanics::triggerDropSpecial(Point from, SpecialDropPoint dropPoint, Vector2 dropLocation) {
    MergeCell* cell = getCell(from);
    if (!cell || !cell->content) return;
    MergeAnimationsLogic& animations = gameRunner_.animationsLogic();
    animations.setContentMergeable(*cell->content, false);
    // Failing one of these tests sends the item back without a message; the message is only for an
    // inventory with no room.
    if (dropPoint == SpecialDropPoint::Inventory && gameRunner_.features().inventory &&
        MergeRules::canPutToInventory(cell)) {
        if (inventoryController().canPutToInventory()) {
            const MergeCellContentPtr content = cell->content;
            async::fireAndForget(animations.destroyContentOverUi(*content, dropLocation));
            animations.showPutInStorageAnimation();
            inventoryController().addItem(table(), *content);
            cell->content = nullptr;
            makeCellSelected(nullptr);
            onMoveMade(false);
            return;
        }
        animations.showMessage(kInventoryFull);
    }
    flyContentBack(*cell);
}

bool MergeMechanics::returnItemToTable(const MergeCellContent& cellContent) {
    // With nothing selected the search starts from (0, 0).
    const Point origin = selectedCell_ ? selectedCell_->coordinates() : Point(0, 0);
    MergeCell* target = findNearestFreeCell(origin);
    // False means that neither the board nor the inventory was changed.
    if (!target) return false;
    // The clone is made before the inventory drops its entry, so the board holds content of its
    // own.
    target->content = cellContent.clone();
    gameRunner_.animationsLogic().createOutOfStorageItem(*target, target->coordinates());
    gameRunner_.animationsLogic().showOutOfStorageAnimation();
    makeCellSelected(target);
    inventoryController().removeItem(table(), cellContent);
    onMoveMade(false);
    return true;
}

void MergeMechanics::sellActiveItem() {
    MergeCell* cell = getSelectedCell();
    if (!cell) return;
    const std::int32_t amount = rules().getMergeItemInfo(*cell).sellPrice;
    // A price of zero or less marks an item that cannot be sold.
    if (amount <= 0) return;
    const MergeCellContentPtr content = cell->content;
    gameRunner_.animationsLogic().collectFixedConsumables(*content, MergeConsumableType::Coins,
                                                          MergeConsumableSource::Sell, amount);
    gameRunner_.animationsLogic().destroyContent(*content, cell->coordinates());
    // The content is stored with its point before the move ends, and ending it with true keeps it
    // for undoSoldItem.
    undoContent_ = content;
    undoPoint_ = cell->coordinates();
    cell->content = nullptr;
    onMoveMade(true);
}

void MergeMechanics::undoSoldItem() {
    if (!undoContent_) return;
    MergeCell* cell = getCell(undoPoint_);
    // If the old place has been filled since, the item returns to the nearest free cell; with none
    // free, the undo stops before coins are taken.
    if (hasSomethingInCell(cell)) cell = findNearestFreeCell(undoPoint_);
    if (!cell) return;
    // The coins of the sale come back first: once they are spent the item stays sold.
    IMergeConsumablesActions* actions = gameRunner_.mergeConsumablesActions();
    if (actions && !actions->subtractConsumables(undoContent_->item->serializeId(), MergeConsumableType::Coins,
                                                 MergeConsumableSource::SellUndo, undoContent_->item->sellPrice)) {
        return;
    }
    cell->content = undoContent_->clone();
    gameRunner_.animationsLogic().createMergeResult(*cell, cell->coordinates());
    makeCellSelected(cell);
    // Ending the move with false drops the stored content, so one sale cannot be undone twice.
    onMoveMade(false);
}

void MergeMechanics::unblockActiveCell() {
    MergeCell* cell = getSelectedCell();
    if (!cell || !rules().isBlockedContent(cell)) return;
    const MergeCellContentPtr old = cell->content;
    gameRunner_.animationsLogic().destroyContent(*old, cell->coordinates());
    // New content is built from the same item instead of editing the old one, so the state of the
    // old content is not carried over.
    cell->content = rules().createCellContent(old->item);
    gameRunner_.animationsLogic().createMergeResult(*cell, cell->coordinates());
    gameRunner_.animationsLogic().showUnblockCellAnimation(*cell->content);
    onCustomActionFinished(*cell);
}

void MergeMechanics::openMergeInfoPopUp() {
    if (const MergeCell* cell = getSelectedCell()) {
        MergeGameServices::current().startMergeInfoPopUpRoute(cell->content->item,
                                                              gameRunner_.mergeTableController().eventInfo());
    }
}

void MergeMechanics::deleteActiveCell() {
    MergeCell* cell = getSelectedCell();
    if (!cell) return;
    gameRunner_.animationsLogic().destroyContent(*cell->content, cell->coordinates());
    cell->content = nullptr;
    makeCellSelected(nullptr);
    // A deletion stores nothing for undo, and ending the move with false also drops an earlier
    // sale.
    onMoveMade(false);
}

void MergeMechanics::applySuperchargerBooster() {
    MergeCell* cell = getSelectedCell();
    if (!cell || !cell->content->item) return;
    // With a batch of 4 and 3 items remaining, the count becomes 3 + 2 * 4 = 11.
    cell->content->remainingItems += 2 * cell->content->item->productionItemsInBatch;
    onMoveMade(false);
}

void MergeMechanics::applyBreakdownBooster() {
    MergeCell* cell = getSelectedCell();
    if (!cell) return;
    const MergeItemInfo info = rules().getMergeItemInfo(*cell);
    const Point selected = cell->coordinates();
    // Both free cells and the lower item are secured before the first change, so a failed test
    // leaves the board as it was.
    MergeCell* first = findNearestFreeCell(selected);
    if (!first || !info.boosterBreakdown) return;
    // The first cell is still empty at this point and lies at distance 0 from itself, so without
    // the ignore list it would be picked twice.
    MergeCell* second = findNearestFreeCell(first->coordinates(), {first->coordinates()});
    if (!second) return;
    const MergeItemPtr lower = rules().downgradeItem(cell->content->item);
    if (!lower) return;
    MergeAnimationsLogic& animations = gameRunner_.animationsLogic();
    animations.destroyContent(*cell->content, selected);
    // One item turns into three of the lower kind, each with content of its own, so that they can
    // change independently.
    cell->content = rules().createCellContent(lower);
    first->content = rules().createCellContent(lower);
    second->content = rules().createCellContent(lower);
    animations.createMergeResult(*cell, selected);
    animations.createProducedItem(nullptr, *first, selected, first->coordinates());
    animations.createProducedItem(nullptr, *second, selected, second->coordinates());
    onMoveMade(false);
}

void MergeMechanics::applyDuplicateBooster() {
    MergeCell* cell = getSelectedCell();
    if (!cell) return;
    MergeCell* target = findNearestFreeCell(cell->coordinates());
    if (!target || !rules().getMergeItemInfo(*cell).boosterDuplicate) return;
    // Only the item is copied; the duplicate starts with new content and not with the progress of
    // the original.
    target->content = rules().createCellContent(cell->content->item);
    gameRunner_.animationsLogic().createProducedItem(nullptr, *target, cell->coordinates(), target->coordinates());
    onMoveMade(false);
}

void MergeMechanics::showHint() {
    if (!gameState_.hintA || !gameState_.hintB || gameRunner_.inputHandler().isTouchActive()) return;
    // The pair dates from the last status pass, so both cells are looked up again and must still
    // hold content.
    MergeCell* a = table().getCell(*gameState_.hintA);
    MergeCell* b = table().getCell(*gameState_.hintB);
    if (a && b && a->content && b->content) gameRunner_.animationsLogic().showHint(*a->content, *b->content);
}

}  // namespace bw
