#pragma once

#include "game/board/model/merge_item_group.h"

// Consumables: items that credit energy, experience, crystals or coins when collected.
namespace bw {

struct EnergyItem {
    static MergeItemGroupPtr itemGroup();
};
struct XPItem {
    static MergeItemGroupPtr itemGroup();
};
struct CrystalItem {
    static MergeItemGroupPtr itemGroup();
};
// Obsolete, but registered and not replaced.
struct CoinsItem {
    static MergeItemGroupPtr itemGroup();
};

}  // namespace bw
