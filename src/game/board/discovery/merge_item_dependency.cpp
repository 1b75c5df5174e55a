/*
 * Lists a graph node's neighbours in a fixed order and settles its rarity on the lowest value
 * offered.
 */
#include "game/board/discovery/merge_item_dependency.h"

#include "game/board/model/merge_item_extension.h"

namespace bw {

namespace {

std::vector<MergeItemPtr> orderedValues(const std::map<std::string, MergeItemPtr>& dictionary) {
    std::vector<MergeItemPtr> items;
    items.reserve(dictionary.size());
    for (const auto& [id, item] : dictionary) items.push_back(item);
    return MergeItemExtension::toMergeItemsOrderedList(std::move(items));
}

}  // namespace

std::vector<MergeItemPtr> MergeItemDependency::createdFrom() const {
    return orderedValues(createdFromDictionary);
}

std::vector<MergeItemPtr> MergeItemDependency::canCreate() const {
    return orderedValues(canCreateDictionary);
}

// Starting from 0, an offer of 5 is stored, a later 7 or a second 5 is refused, and 3 replaces the
// 5.
bool MergeItemDependency::setRarity(float newRarity) {
    if (newRarity == rarity || (hasRarity() && newRarity > rarity)) return false;
    rarity = newRarity;
    return true;
}

}  // namespace bw
