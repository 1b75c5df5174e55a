#pragma once

#include <vector>

#include "game/board/model/merge_item_group.h"

namespace bw {

// The piggy bank's item groups, which this build's catalogue lacks; new each call: "piggy" 0..2 (crystals for
// the bank), its producer "piggy-creator" 0 and the free prize "piggy-gift-chest" 0.
std::vector<MergeItemGroupPtr> piggyItemGroups();

}  // namespace bw
