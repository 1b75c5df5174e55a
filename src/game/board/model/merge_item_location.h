#pragma once

#include "game/board/model/merge_item.h"
#include "core/utils/point.h"

namespace bw {

// Where an item stands on a board.
struct MergeItemLocation {
    Point coordinates;
    MergeItemPtr item;
};

}  // namespace bw
