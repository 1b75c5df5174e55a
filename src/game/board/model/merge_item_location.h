#pragma once

#include "core/utils/point.h"
#include "game/board/model/merge_item.h"

namespace bw {

// Where an item stands on a board.
struct MergeItemLocation {
    Point coordinates;
    MergeItemPtr item;
};

}  // namespace bw
