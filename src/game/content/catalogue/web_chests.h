#pragma once

#include "game/board/model/merge_item_group.h"

// Web chests: every item they give is web-covered.
namespace bw {

struct WebChestTools {
    static MergeItemGroupPtr itemGroup();
};
struct WebChestFurniture {
    static MergeItemGroupPtr itemGroup();
};
struct WebChestToys {
    static MergeItemGroupPtr itemGroup();
};
struct WebChestPastry {
    static MergeItemGroupPtr itemGroup();
};
struct WebChestVegetables {
    static MergeItemGroupPtr itemGroup();
};
struct WebChestClothes {
    static MergeItemGroupPtr itemGroup();
};

}  // namespace bw
