#pragma once

#include "game/board/model/merge_item_group.h"

// Groups that are no longer in play. They stay registered so that stored boards naming their items load:
// every item names the current item that replaces it.
namespace bw {

struct TreeItem {
    static MergeItemGroupPtr itemGroup();
};
struct TreeCreator {
    static MergeItemGroupPtr itemGroup();
};
struct TreeSeedItem {
    static MergeItemGroupPtr itemGroup();
};
struct WebChestSeeds {
    static MergeItemGroupPtr itemGroup();
};
struct PotGiftChest {
    static MergeItemGroupPtr itemGroup();
};

}  // namespace bw
