#pragma once

#include "game/board/model/merge_item_group.h"

// Locked chests: the level-up chest and the gift chests. A new one starts locked and empty; once unlocked
// its contents come back over the refill time and it gives them in a fixed order.
namespace bw {

struct ChestLevelUp {
    static MergeItemGroupPtr itemGroup();
};
struct ToolsGiftChest {
    static MergeItemGroupPtr itemGroup();
};
struct FurnitureGiftChest {
    static MergeItemGroupPtr itemGroup();
};
struct ToyGiftChest {
    static MergeItemGroupPtr itemGroup();
};
struct ClothesGiftChest {
    static MergeItemGroupPtr itemGroup();
};
struct PastryGiftChest {
    static MergeItemGroupPtr itemGroup();
};
struct VegetablesGiftChest {
    static MergeItemGroupPtr itemGroup();
};

}  // namespace bw
