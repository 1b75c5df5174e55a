#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/board/model/merge_item.h"

namespace bw {

// One node of the production graph, normally one merge chain: its items, the producers that make any of
// them and the items they can make.
struct MergeItemDependency {
    std::int32_t dependencyId = 0;
    // 0 is none.
    float rarity = 0.0f;
    // Ordered by group id, then level.
    std::vector<MergeItemPtr> mergeSiblings;
    // Serialize id -> producer whose production includes an item of this node.
    std::map<std::string, MergeItemPtr> createdFromDictionary;
    // Serialize id -> item that an item of this node can produce.
    std::map<std::string, MergeItemPtr> canCreateDictionary;

    bool hasRarity() const { return rarity > 0.0f; }
    bool hasInfo() const { return !mergeSiblings.empty(); }
    // The dictionaries' items ordered by group id, then level.
    std::vector<MergeItemPtr> createdFrom() const;
    std::vector<MergeItemPtr> canCreate() const;
    // Takes the rarity when the node has none or it is lower; true when it changed.
    bool setRarity(float newRarity);
};

using MergeItemDependencyPtr = std::shared_ptr<MergeItemDependency>;

}  // namespace bw
