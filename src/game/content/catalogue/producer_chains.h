#pragma once

#include "game/board/model/merge_item_group.h"

// Producer chains: their top levels make items on a tap that costs energy.
namespace bw {

struct ToyPileItem {
    static MergeItemGroupPtr itemGroup();
};
struct ToyCreator {
    static MergeItemGroupPtr itemGroup();
};
struct FurnitureCreator {
    static MergeItemGroupPtr itemGroup();
};
struct ToolboxCreator {
    static MergeItemGroupPtr itemGroup();
};
struct ClothesCreator {
    static MergeItemGroupPtr itemGroup();
};
struct FastFoodPastryCreator {
    static MergeItemGroupPtr itemGroup();
};
struct VegetablesCreator {
    static MergeItemGroupPtr itemGroup();
};

}  // namespace bw
