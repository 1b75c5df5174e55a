#pragma once

#include <optional>

#include "core/utils/point.h"
#include "core/utils/vector2.h"
#include "game/board/model/merge_item.h"

namespace bw {

class MergeGameRunner;

// The first cell of the running board, in the board's order, that holds the item free to use.
std::optional<Point> findOnBoard(MergeGameRunner& gameRunner, const MergeItem& item);

// The cell nearest to `target` (in board units) whose content can be dragged (not webbed, not under a cloud)
// and can go into the inventory; the first in the board's order on a tie.
std::optional<Point> findNearestStorableCell(MergeGameRunner& gameRunner, Vector2 target);

}  // namespace bw
