/*
 * Registers item groups in a catalogue, completes their items and answers lookups. addGroup must
 * run for each group first, since finish resolves draws and replacements by group id. finish then
 * works in two passes: it derives the missing values of each item, and after that swaps obsolete
 * items for their replacements. Lookups read the same maps, so after finish they return the
 * replacement in place of an obsolete item.
 */
#include "game/content/catalogue/item_list_builder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/utils/rounding.h"
#include "game/board/model/merge_produced_items.h"
#include "game/content/catalogue/items_list.h"

namespace bw {

namespace {

// A quarter of the batch, at least 3 but never more than the batch itself. A batch of 23 gives
// 5.75, rounded to 6; 11 gives 2.75, rounded to 3; 5 gives 1.25, rounded to 1 and raised to 3; a
// batch of 2 stays at 2.
std::int32_t defaultMinBatchSize(std::int32_t itemsInBatch) {
    const float share = static_cast<float>(itemsInBatch) * ItemListBuilder::DEFAULT_MIN_BATCH_SIZE;
    const auto rounded = static_cast<std::int32_t>(roundHalfToEven(share));
    return std::min(itemsInBatch, std::max(ItemListBuilder::BATCH_MIN_SIZE, rounded));
}

// The steps build on each other: the fixed count sets the limit, the limit can raise the batch,
// and the batch gives the minimum batch. Changing the order would derive values from stale ones.
void finishItem(const IMergeItemsCatalogue& draws, const MergeItemGroup& group, MergeItem& item) {
    if (item.producedItems) {
        item.producedItems->generateProbabilityPairs(draws);
        const std::int32_t fixedCount = item.producedItems->getFixedItemsCount();
        // The length of a fixed list overrides a limit set in the definition.
        if (fixedCount > 0) item.productionLimit = fixedCount;
    }
    if (item.productionRenewals == ProductionRenewals::TimeConstrainedLockedChest &&
        item.productionItemsInBatch < item.productionLimit) {
        // A locked chest has to hold its whole limit in one batch; a larger batch is kept.
        item.productionItemsInBatch = item.productionLimit;
    }
    // A minimum of 0 counts as unset, so a value given in the definition survives.
    if (item.productionItemsInBatch > 0 && item.minBatchSize == 0) {
        item.minBatchSize = defaultMinBatchSize(item.productionItemsInBatch);
    }
    // Only ever turns the ban on: a gift-only item becomes unsellable unless allowSelling is set,
    // and an explicit ban stays.
    if (!item.prohibitSelling) item.prohibitSelling = !item.allowSelling && item.giftOnly;
    item.allowSellingIfNotLast = ItemListBuilder::isAllowSellingIfNotLast(item, group);
}

void replaceObsoleteItem(ItemsList& list, const MergeItemPtr& obsolete) {
    const MergeItemPtr replacement =
        ItemListBuilder::getItem(list, obsolete->replaceWithGroupId, obsolete->replaceWithLevel);
    if (!replacement) {
        throw std::runtime_error("Replacement " + obsolete->replaceWithGroupId + ":" +
                                 std::to_string(obsolete->replaceWithLevel) + " of " + obsolete->serializeId() +
                                 " is not found");
    }
    // Lookups by group and level now give the replacement, while originalItems still holds the
    // obsolete item.
    if (const MergeItemGroupPtr group = ItemListBuilder::getGroup(list, obsolete->groupId)) {
        group->replaceElement(obsolete->level, replacement);
    }
    list.items().set(obsolete->serializeId(), replacement);
    // Keeps the link from old id to new id, which the items map no longer shows once its entry
    // points at the replacement.
    list.renamedItems().set(obsolete->serializeId(), replacement->serializeId());
}

}  // namespace

void ItemListBuilder::addGroup(ItemsList& list, const MergeItemGroupPtr& group) {
    bool producesForEnergy = false;
    for (std::size_t level = 0; level < group->items.size(); ++level) {
        MergeItem& item = *group->items[level];
        item.groupId = group->id;
        item.level = static_cast<std::int32_t>(level);
        list.items().set(item.serializeId(), group->items[level]);
        producesForEnergy = producesForEnergy || item.productionMode == ProductionMode::EnergyProduction;
    }
    // One energy producer at any level marks the whole group, and isAllowSellingIfNotLast relies
    // on this mark for the other levels.
    group->isGeneratorGroup = producesForEnergy;
    list.itemGroups().set(group->id, group);
}

void ItemListBuilder::finish(ItemsList& list) {
    finish(list, list);
}

void ItemListBuilder::finish(ItemsList& list, const IMergeItemsCatalogue& draws) {
    std::vector<MergeItemPtr> obsoleteItems;
    for (const auto& [id, group] : list.itemGroups()) {
        // Saved before any replacement. A second finish on the same list would save the replaced
        // items instead.
        group->originalItems = group->items;
        for (const MergeItemPtr& item : group->items) {
            finishItem(draws, *group, *item);
            if (!item->replaceWithGroupId.empty()) obsoleteItems.push_back(item);
        }
    }
    // Waits until the loops above are done, because replacing changes the items of groups and
    // would otherwise let an item be finished as part of a group that is not its own.
    for (const MergeItemPtr& obsolete : obsoleteItems) replaceObsoleteItem(list, obsolete);
}

MergeItemGroupPtr ItemListBuilder::getGroup(const ItemsList& list, std::string_view groupId) {
    const MergeItemGroupPtr* group = list.itemGroups().find(groupId);
    return group ? *group : nullptr;
}

MergeItemPtr ItemListBuilder::getItem(const ItemsList& list, std::string_view groupId, std::int32_t level) {
    const MergeItemGroupPtr* group = list.itemGroups().find(groupId);
    return group ? (*group)->getItemWithLevel(level) : nullptr;
}

MergeItemPtr ItemListBuilder::getItem(const ItemsList& list, const MergeItemId& itemId) {
    return getItem(list, itemId.groupId, itemId.level);
}

MergeItemPtr ItemListBuilder::getItemBySerializationId(const ItemsList& list, std::string_view serializationId) {
    const MergeItemPtr* item = list.items().find(serializationId);
    return item ? *item : nullptr;
}

std::optional<MergeItemQuantity> ItemListBuilder::getItemQuantity(const ItemsList& list, std::string_view groupId,
                                                                  std::int32_t level, std::int32_t quantity) {
    const MergeItemPtr item = getItem(list, groupId, level);
    if (!item) return std::nullopt;
    // The quantity carries the id of the item found, so after finish an obsolete level yields the
    // id of its replacement.
    return getItemQuantity(*item, quantity);
}

MergeItemQuantity ItemListBuilder::getItemQuantity(const MergeItem& item, std::int32_t quantity) {
    return MergeItemQuantity(item.serializeId(), quantity);
}

bool ItemListBuilder::isAllowSellingIfNotLast(const MergeItem& item, const MergeItemGroup& itemGroup) {
    return item.productionMode == ProductionMode::EnergyProduction || itemGroup.isGeneratorGroup;
}

}  // namespace bw
