#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/board/model/merge_item.h"

namespace bw {

// One merge chain: its items indexed by level.
struct MergeItemGroup {
    std::string id;
    std::string displayName;
    // Set by the catalogue when an item of the group produces for energy.
    bool isGeneratorGroup = false;
    std::vector<MergeItemPtr> items;
    // The items as defined, taken when the catalogue is finished, before obsolete items are replaced.
    std::vector<MergeItemPtr> originalItems;

    std::int32_t getMaxLevel() const { return static_cast<std::int32_t>(items.size()) - 1; }
    // None below 0 or past the last level.
    MergeItemPtr getItemWithLevel(std::int32_t level) const;
    // Does nothing for a level out of range or no item.
    void replaceElement(std::int32_t level, MergeItemPtr item);
};

using MergeItemGroupPtr = std::shared_ptr<MergeItemGroup>;

}  // namespace bw
