#pragma once

#include <optional>

#include "board/model/merge_item.h"
#include "core/utils/point.h"

namespace bw {

class MergeGameRunner;

// The first cell of the running board, in the board's order, that holds the item free to use.
std::optional<Point> findOnBoard(MergeGameRunner& gameRunner, const MergeItem& item);

}  // namespace bw
