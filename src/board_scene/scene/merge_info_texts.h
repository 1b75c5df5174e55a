#pragma once

#include <string>

#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_info.h"

namespace bw {

// The information panel's texts for a selected item.
struct MergeInfoTexts {
    std::string title;
    std::string description;

    static constexpr const char* kHowToPlay = "TAP on an item to see information about it.";
    static constexpr const char* kUndo = "Sold item by mistake? You can undo and restore the item.";

    // The name (with its level when the item merges), its state, and what can be done with it.
    static MergeInfoTexts describe(const MergeItem& item, const MergeItemInfo& info);
};

}  // namespace bw
