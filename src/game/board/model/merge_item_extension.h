#pragma once

#include <vector>

#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_item.h"

namespace bw {

struct MergeItemExtension {
    // By group id (text order), then by level; missing items first.
    static std::vector<MergeItemPtr> toMergeItemsOrderedList(std::vector<MergeItemPtr> items);
    // The same for contents, by their items.
    static std::vector<MergeCellContentPtr> toMergeItemsOrderedList(std::vector<MergeCellContentPtr> contents);
    // Without missing items, keeping the first item of each serialize id, in order.
    static std::vector<MergeItemPtr> getUniqueMergeItems(const std::vector<MergeItemPtr>& items);
    // A clone of each content, in order.
    static std::vector<MergeCellContentPtr> clone(const std::vector<MergeCellContentPtr>& contents);
};

}  // namespace bw
