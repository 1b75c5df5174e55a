/*
 * Looks up a usable copy of an item on the running board, comparing items by value and not by
 * pointer.
 */
#include "board_screen/tutorials/lessons/lesson_board.h"

#include "board/game/merge_game_runner.h"

namespace bw {

std::optional<Point> findOnBoard(MergeGameRunner& gameRunner, const MergeItem& item) {
    for (const MergeCell& cell : gameRunner.currentTable()) {
        const MergeCellContentPtr& content = cell.content;
        // A matching item under a blocking layer is passed over.
        if (content && content->item && *content->item == item && content->blockingLayers == BlockingLayerType::None)
            return cell.coordinates();
    }
    return std::nullopt;
}

}  // namespace bw
