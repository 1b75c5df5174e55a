/*
 * Searches the running board for a cell a lesson can point at, either by item or by distance. Both
 * searches walk the current table and answer nullopt when no cell fits.
 */
#include "board_scene/tutorials/lessons/lesson_board.h"

#include <cmath>
#include <limits>

#include "game/board/game/merge_game_runner.h"
#include "game/board/model/merge_rules.h"

namespace bw {

std::optional<Point> findOnBoard(MergeGameRunner& gameRunner, const MergeItem& item) {
    for (const MergeCell& cell : gameRunner.currentTable()) {
        const MergeCellContentPtr& content = cell.content;
        // Items are compared by value, not by pointer; a match under a blocking layer is passed
        // over and the search goes on.
        if (content && content->item && *content->item == item && content->blockingLayers == BlockingLayerType::None)
            return cell.coordinates();
    }
    return std::nullopt;
}

std::optional<Point> findNearestStorableCell(MergeGameRunner& gameRunner, Vector2 target) {
    MergeMechanics& mechanics = gameRunner.mergeMechanics();
    std::optional<Point> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (MergeCell& cell : gameRunner.currentTable()) {
        if (mechanics.isEmptyCell(&cell) || !gameRunner.mergeRules().canMoveContent(&cell) ||
            !MergeRules::canPutToInventory(&cell))
            continue;
        const Point point = cell.coordinates();
        const float d = std::hypot(static_cast<float>(point.x) - target.x, static_cast<float>(point.y) - target.y);
        // The strict comparison keeps the earlier cell on a tie. For a target of (2, 2), a cell at
        // (5, 2) gives 3 and is replaced by one at (2, 4), which gives 2.
        if (d < nearestDistance) {
            nearest = point;
            nearestDistance = d;
        }
    }
    return nearest;
}

}  // namespace bw
