/*
 * Answers questions about the board for the rest of the mechanics: what lies at a point, which
 * cell is nearest, where an item is and what two cells would merge into. The searches walk the
 * runner's current table and cache nothing, so an answer holds only until the board changes.
 * Returned cell pointers lead straight into that table, and callers write contents through them.
 * In the two basic tests a cell the rules ignore counts as neither empty nor occupied.
 */
#include <cmath>
#include <limits>

#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_mechanics.h"

namespace bw {

namespace {

float distance(Point cell, Vector2 target) {
    // Straight-line distance: from (2, 3) the cell (3, 3) is 1 away and (3, 4) about 1.41, so side
    // neighbours come before diagonal ones.
    return std::hypot(static_cast<float>(cell.x) - target.x, static_cast<float>(cell.y) - target.y);
}

}  // namespace

MergeTable& MergeMechanics::table() {
    return gameRunner_.currentTable();
}

const MergeTable& MergeMechanics::table() const {
    return gameRunner_.currentTable();
}

MergeRules& MergeMechanics::rules() const {
    return gameRunner_.mergeRules();
}

MergeCell* MergeMechanics::getCell(Point point) {
    MergeCell* cell = table().getCell(point);
    // An ignored cell looks the same as a point off the board, so callers need a single null test.
    return cell && !rules().isIgnoredCell(cell) ? cell : nullptr;
}

bool MergeMechanics::hasSomethingInCell(const MergeCell* cell) const {
    return cell && cell->content && !rules().isIgnoredCell(cell);
}

bool MergeMechanics::isEmptyCell(const MergeCell* cell) const {
    return cell && !cell->content && !rules().isIgnoredCell(cell);
}

MergeCell* MergeMechanics::findNearestFreeCell(Vector2 target, const std::vector<Point>& ignore) {
    MergeCell* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (MergeCell& cell : table()) {
        if (!isEmptyCell(&cell)) continue;
        // The list lets a caller hold back a cell it has picked but not yet filled, which would
        // still count as empty and be found again.
        if (std::find(ignore.begin(), ignore.end(), cell.coordinates()) != ignore.end()) continue;
        const float d = distance(cell.coordinates(), target);
        if (d < nearestDistance) {
            nearest = &cell;
            nearestDistance = d;
        }
    }
    // Still null when no cell qualified, as on a full board; callers have to test for it.
    return nearest;
}

MergeCell* MergeMechanics::findNearestFilledCell(Vector2 target) {
    MergeCell* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (MergeCell& cell : table()) {
        if (isEmptyCell(&cell) || rules().isBlockedContent(&cell)) continue;
        const float d = distance(cell.coordinates(), target);
        if (d < nearestDistance) {
            nearest = &cell;
            nearestDistance = d;
        }
    }
    return nearest;
}

std::int32_t MergeMechanics::countEmptyCellsOnTable() const {
    std::int32_t count = 0;
    for (const MergeCell& cell : table()) {
        if (isEmptyCell(&cell)) ++count;
    }
    return count;
}

// Passing one cell as both arguments asks whether its item can merge with a twin at all, which is
// how the status pass uses it.
MergeItemPtr MergeMechanics::getMergedItem(const MergeCell& aCell, const MergeCell& bCell) const {
    if (!aCell.content || !bCell.content) return nullptr;
    if (!isSameItem(aCell.content->item.get(), bCell.content->item.get())) return nullptr;
    return rules().getProducedOnMerge(*aCell.content);
}

MergeCellContentPtr MergeMechanics::mergeContent(const MergeCell& aCell, const MergeCell& bCell) const {
    MergeItemPtr merged = getMergedItem(aCell, bCell);
    // The result is new content built from the merged item alone, so no state of the two sources
    // carries over.
    return merged ? rules().createCellContent(std::move(merged)) : nullptr;
}

MergeCell* MergeMechanics::getActiveGenerator(const MergeItem& item) {
    for (MergeCell& cell : table()) {
        if (cell.content && isSameItem(cell.content->item.get(), &item) &&
            rules().canProduceFromContent(&cell) == MergeProducedByInteraction::Click) {
            return &cell;
        }
    }
    return nullptr;
}

MergeCell* MergeMechanics::getElementFromTable(const MergeItem& item) {
    for (MergeCell& cell : table()) {
        if (cell.content && isSameItem(cell.content->item.get(), &item)) return &cell;
    }
    return nullptr;
}

MergeItemPtr MergeMechanics::getCurrentItem() const {
    // The selection can outlive the content of its cell, as after a sale, so the pointer alone is
    // not enough.
    return selectedCell_ && selectedCell_->content ? selectedCell_->content->item : nullptr;
}

MergeCell* MergeMechanics::getSelectedCell() const {
    return selectedCell_ && selectedCell_->content ? selectedCell_ : nullptr;
}

void MergeMechanics::increaseInventoryCapacity(std::int32_t extraCapacity, std::int32_t price) {
    inventoryController().increaseCapacity(table(), extraCapacity, price);
}

IMergeInventoryController& MergeMechanics::inventoryController() {
    return gameRunner_.mergeTableController().inventoryController();
}

}  // namespace bw
