#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/utils/vector2.h"
#include "game/board/game/merge_game_state.h"
#include "game/board/game/merge_input_types.h"
#include "game/board/model/merge_cell.h"
#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_location.h"
#include "game/board/tables/i_merge_inventory_controller.h"
#include "platform/async/task.h"

namespace bw {

class MergeGameRunner;

// Where a finished task's item flies to.
struct FinishAnimationParameters {
    MergeItemLocation itemLocation;
    // A view position.
    Vector2 destinationPosition;
};

// The rule engine of one running board game: cell queries, the player's moves, production and timers, and
// what runs at the end of every move. Every change goes into the runner's board; every visible effect goes
// through the animation logic; every rule question goes to the board's rules. Board order is the cell list's
// order, column by column.
class MergeMechanics {
public:
    // The position reported for items that lie in the inventory.
    static constexpr Point inventoryContentPoint{-1, -1};
    // The position of a cell made to show a content outside the board.
    static constexpr Point outOfTablePoint{-100, -100};

    explicit MergeMechanics(MergeGameRunner& gameRunner) : gameRunner_(gameRunner) {}

    const MergeGameState& gameState() const { return gameState_; }
    MergeGameState& gameState() { return gameState_; }
    const MergeCellContentPtr& nextPendingContent() const { return nextPendingContent_; }
    const MergeItemPtr& preferredGeneratedItem() const { return preferredGeneratedItem_; }
    void setPreferredGeneratedItem(MergeItemPtr item) { preferredGeneratedItem_ = std::move(item); }
    const MergeCellContentPtr& undoContent() const { return undoContent_; }

    // Cell queries. None off the board or on an ignored cell.
    MergeCell* getCell(Point point);
    bool hasSomethingInCell(const MergeCell* cell) const;
    bool isEmptyCell(const MergeCell* cell) const;
    // The empty cell nearest to the target (ties to the first in board order), skipping the listed points.
    MergeCell* findNearestFreeCell(Vector2 target, const std::vector<Point>& ignore = {});
    // The same over cells that hold a content the rules do not call blocked.
    MergeCell* findNearestFilledCell(Vector2 target);
    std::int32_t countEmptyCellsOnTable() const;
    bool tableHasEmptyCells() const { return countEmptyCellsOnTable() > 0; }
    // The merge result of two equal items; none when they differ or the item has none.
    MergeItemPtr getMergedItem(const MergeCell& aCell, const MergeCell& bCell) const;
    MergeCellContentPtr mergeContent(const MergeCell& aCell, const MergeCell& bCell) const;
    MergeCell* getActiveGenerator(const MergeItem& item);
    MergeCell* getElementFromTable(const MergeItem& item);
    MergeItemPtr getCurrentItem() const;
    // The selected cell when it holds a content.
    MergeCell* getSelectedCell() const;
    void increaseInventoryCapacity(std::int32_t extraCapacity, std::int32_t price);
    IMergeInventoryController& inventoryController();

    // Moves.
    void triggerClick(Point point);
    void triggerSecondClick(MergeCell& cell);
    void onDragStart();
    void triggerDrag(Point from, Point to, SpecialDropPoint specialDropPoint);
    void triggerDrop(Point from, Point to);
    void triggerDropSpecial(Point from, SpecialDropPoint dropPoint, Vector2 dropLocation);
    bool returnItemToTable(const MergeCellContent& cellContent);
    void sellActiveItem();
    void undoSoldItem();
    void unblockActiveCell();
    void openMergeInfoPopUp();
    void deleteActiveCell();
    void applySuperchargerBooster();
    void applyBreakdownBooster();
    void applyDuplicateBooster();
    void makeCellSelected(MergeCell* cell);
    void unselectActiveCell();
    void updateActiveCellInfo();
    void hideSelectedCell();
    void flyContentBack(MergeCell& fromCell);
    // Plays the current hint pair.
    void showHint();

    // Production, timers, chests and bubbles.
    bool produceItemsOnClick(MergeCell& cell);
    bool produceItemsToCell(MergeCell& cell, MergeCell* newItemCell);
    // True when anything was produced.
    bool produceItemsOnEmptySpace(MergeCell& cell);
    bool useEnergy(const MergeItem& clickedItem);
    bool consumeCellContent(MergeCell& cell);
    void refreshCellContent(MergeCell& cell);
    void recalculateTimeConstraint(MergeCell& cell);
    void updateIdleState(MergeCell& cell);
    void updateTimeConstraints(bool isInitial);
    std::int32_t getSpeedUpPrice(std::int64_t remaining) const;
    void speedUpActiveCell(std::int64_t duration);
    void speedUpActiveCellBatch();
    void onCustomActionFinished(MergeCell& cell);
    void openChest();
    void unlockChest();
    void performBubbleAction(BubbleAction action);
    void destroyBubbleInCell(MergeCell& cell);
    void onUpdate() { updateTimeConstraints(false); }

    // Game start, end of a move, status pass and pending items.
    void onGameStart();
    void onMoveMade(bool justUndoMade);
    void saveCurrentTable();
    void recalculateContentState();
    void updateGameAndBlockedCellsStatus(bool isInitial);
    void checkLockedChestBeingOpened(const MergeCellContent& cellContent, Point coordinates);
    void showNextPendingContent();
    void refreshPendingContent(const MergeContentList& newContent);
    void putPendingContentOnTable();
    static MergeCell createOutOfTableCell(MergeCellContentPtr content);
    void onTasksItemsChanged(const std::optional<std::vector<MergeItemPtr>>& items);
    void onTasksChanged();
    void onTaskItemsRemoved(const std::vector<MergeItemLocation>& itemsToRemove);
    // The cells are emptied before the first wait.
    async::Task<> flyAndRemoveItems(std::vector<FinishAnimationParameters> itemsToRemove);
    void onGameResume();
    void performInitialActions() { onMoveMade(false); }

private:
    MergeTable& table();
    const MergeTable& table() const;
    MergeRules& rules() const;
    Point pendingContentAppearPoint() const;
    // Extra items of a merge (a bubble, an experience item) go to the free cells nearest to the merge.
    void spawnExtraItemsOnMerge(const MergeCellContent& newContent, Point mergePoint);
    void redrawTaskOverlays();

    MergeGameRunner& gameRunner_;
    MergeCellContentPtr nextPendingContent_;
    MergeCell* selectedCell_ = nullptr;
    MergeItemPtr preferredGeneratedItem_;
    Point undoPoint_;
    MergeCellContentPtr undoContent_;
    MergeGameState gameState_;
};

}  // namespace bw
