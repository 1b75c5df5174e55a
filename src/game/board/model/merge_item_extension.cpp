/*
 * Sorts, deduplicates and copies lists of items and cell contents. Both sorts take their list by
 * value, order it with the same comparison and return it, so a caller that passes a copy keeps its
 * own order. Deduplication goes by serialize id, so two instances with the same group and level
 * count as one.
 */
#include "game/board/model/merge_item_extension.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_set>

namespace bw {

namespace {

bool isOrderedBefore(const MergeItem* a, const MergeItem* b) {
    // A missing entry precedes a present one and two missing ones are equivalent, which keeps the
    // strict weak ordering std::stable_sort requires. Levels compare as numbers: "toy:2" comes
    // before "toy:10".
    if (!a || !b) return !a && b;
    return std::tie(a->groupId, a->level) < std::tie(b->groupId, b->level);
}

}  // namespace

std::vector<MergeItemPtr> MergeItemExtension::toMergeItemsOrderedList(std::vector<MergeItemPtr> items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const MergeItemPtr& a, const MergeItemPtr& b) { return isOrderedBefore(a.get(), b.get()); });
    return items;
}

std::vector<MergeCellContentPtr> MergeItemExtension::toMergeItemsOrderedList(
    std::vector<MergeCellContentPtr> contents) {
    std::stable_sort(contents.begin(), contents.end(), [](const MergeCellContentPtr& a, const MergeCellContentPtr& b) {
        return isOrderedBefore(a ? a->item.get() : nullptr, b ? b->item.get() : nullptr);
    });
    return contents;
}

std::vector<MergeItemPtr> MergeItemExtension::getUniqueMergeItems(const std::vector<MergeItemPtr>& items) {
    std::vector<MergeItemPtr> unique;
    std::unordered_set<std::string> seen;
    for (const MergeItemPtr& item : items) {
        if (item && seen.insert(item->serializeId()).second) unique.push_back(item);
    }
    return unique;
}

std::vector<MergeCellContentPtr> MergeItemExtension::clone(const std::vector<MergeCellContentPtr>& contents) {
    std::vector<MergeCellContentPtr> clones;
    clones.reserve(contents.size());
    // Unlike in the sorts, no entry may be missing here.
    for (const MergeCellContentPtr& content : contents) clones.push_back(content->clone());
    return clones;
}

}  // namespace bw
