/*
 * Builds the retired groups, giving every item the group id and level of the item that stands in
 * for it. Each itemGroup() passes its own id, name, level count and target to replacedGroup, which
 * does all the work.
 */
#include "game/content/catalogue/obsolete_groups.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/content/catalogue/item_definitions.h"

namespace bw {

namespace {

using namespace item_definitions;

// levels items, level n replaced by level min(n, highestLevel) of the replacement group.
MergeItemGroupPtr replacedGroup(std::string id, const std::string& displayName, int levels,
                                const std::string& replacementGroupId, std::int32_t highestLevel) {
    std::vector<MergeItemPtr> items = sameNamedItems(displayName, levels);
    for (std::size_t level = 0; level < items.size(); ++level) {
        items[level]->replaceWithGroupId = replacementGroupId;
        // Levels count from 0, so highestLevel is an index and not a count. The tree group has 8
        // levels and a cap of 6: levels 0 to 6 keep their number and level 7 becomes 6.
        items[level]->replaceWithLevel = std::min(static_cast<std::int32_t>(level), highestLevel);
    }
    return makeGroup(std::move(id), displayName, std::move(items));
}

}  // namespace

MergeItemGroupPtr TreeItem::itemGroup() {
    return replacedGroup("tree", "Tree", 8, "toy", 6);
}

MergeItemGroupPtr TreeCreator::itemGroup() {
    return replacedGroup("tree-creator", "Seedling Pot", 7, "toy-creator", 5);
}

MergeItemGroupPtr TreeSeedItem::itemGroup() {
    return replacedGroup("tree-seed", "Tree Seeds", 3, "toy-pile", 2);
}

MergeItemGroupPtr WebChestSeeds::itemGroup() {
    return replacedGroup("chest-web-seeds", "Web Seeds Chest", 1, "chest-web-toys", 0);
}

MergeItemGroupPtr PotGiftChest::itemGroup() {
    return replacedGroup("pot-gift-chest", "Pot Chest", 3, "toy-gift-chest", 2);
}

}  // namespace bw
