#pragma once

#include "game/board/model/merge_item_group.h"

// Chests without a lock: each free tap draws one item until the chest is spent.
namespace bw {

struct ChestEnergy {
    static MergeItemGroupPtr itemGroup();
};
struct ChestCrystals {
    static MergeItemGroupPtr itemGroup();
};

}  // namespace bw
