/*
 * Turns the items that board tasks name into a demand per item, grouped by merge chain.
 * getTasksRequirements sums the named items over the tasks; createWithLowerLevels and
 * createWithHigherLevels then walk the same chain down or up and work out the matching amounts at
 * other levels. getCurrentDemand feeds the named items and their lower levels through appendDemand
 * into one MergeDemand, while getFutureDemand feeds in the higher levels alone. Board counts are
 * recorded beside the demand and are not subtracted from it.
 */
#include "game/board/tables/merge_demand.h"

#include "game/board/model/merge_items_catalogue.h"

namespace bw {

namespace {

// The whole mask must be present: a mode with one of two required bits fails. A required mode with
// no bits set is met by any mode.
bool holdsEveryBit(DemandMode mode, DemandMode required) {
    const auto bits = static_cast<std::int32_t>(required);
    return (static_cast<std::int32_t>(mode) & bits) == bits;
}

// An item that may be advertised gets both bits whatever its allowBubble says; that flag decides
// only for items that prohibit advertising.
DemandMode demandModeOf(const MergeItem& item) {
    if (!item.prohibitAdvertising) return DemandMode::AllowAdvertising | DemandMode::AllowBubble;
    return item.allowBubble ? DemandMode::AllowBubble : DemandMode::None;
}

// A level of -1 is not given and never unsets a stored one.
void keepSmallerLevel(std::int32_t& stored, std::int32_t level) {
    // The nearest requirement wins: with 2 stored, a level of 1 replaces it and 3 does not. A
    // stored -1 needs its own test, since it is smaller than any real level and would otherwise
    // never be replaced.
    if (level >= 0 && (stored == -1 || level < stored)) stored = level;
}

}  // namespace

MergeItemDemand& MergeGroupDemand::getItemDemand(const std::string& serializeId) {
    // The catalogue is asked only when the entry is new. Later insertions into a std::map leave
    // references valid, so the returned one stays usable while more items are added.
    const auto [found, added] = itemDemands.try_emplace(serializeId);
    if (added) found->second.item = MergeItemsCatalogue::current().getItemBySerializationId(serializeId);
    return found->second;
}

MergeGroupDemand& MergeDemand::getGroupDemand(const std::string& groupId) {
    return groupDemands[groupId];
}

// The pointers lead into groupDemands, so they are good only while this object and its entries
// exist. They come in map key order, not by demand or level.
std::vector<const MergeItemDemand*> MergeDemand::getItems(const std::function<bool(const MergeItemDemand&)>& condition,
                                                          DemandMode demandMode) const {
    std::vector<const MergeItemDemand*> items;
    for (const auto& [groupId, group] : groupDemands) {
        for (const auto& [id, itemDemand] : group.itemDemands) {
            if (condition(itemDemand) && holdsEveryBit(itemDemand.demandMode, demandMode)) items.push_back(&itemDemand);
        }
    }
    return items;
}

// Uses find at both steps so that a query leaves the maps unchanged; getGroupDemand and
// getItemDemand would create the missing entries.
const MergeItemDemand* MergeDemand::getExistingItemDemand(const MergeItem& item, DemandMode demandMode) const {
    const auto group = groupDemands.find(item.groupId);
    if (group == groupDemands.end()) return nullptr;
    const auto found = group->second.itemDemands.find(item.serializeId());
    if (found == group->second.itemDemands.end() || !holdsEveryBit(found->second.demandMode, demandMode))
        return nullptr;
    return &found->second;
}

void MergeDemand::appendDemand(const std::string& itemId, std::int32_t quantity, std::int32_t levelsTillTask,
                               std::int32_t levelsBehindTask, std::int32_t existingCount, DemandMode demandMode) {
    const MergeItemPtr item = MergeItemsCatalogue::current().getItemBySerializationId(itemId);
    // Checked before the group is touched, so an id without a catalogue item leaves no empty group
    // behind.
    if (!item) return;
    MergeGroupDemand& group = getGroupDemand(item->groupId);
    if (existingCount > 0 && item->level > group.maxLevelInPossession) group.maxLevelInPossession = item->level;
    MergeItemDemand& itemDemand = group.getItemDemand(itemId);
    itemDemand.demandMode = itemDemand.demandMode | demandMode;
    itemDemand.demand += quantity;
    // Assigned, not added: the caller passes the board's whole count, and an item that is both
    // named and a lower level of another named item arrives here twice.
    itemDemand.inPossession = existingCount;
    if (item->rarity > maxTaskRequirementRarity) maxTaskRequirementRarity = item->rarity;
    keepSmallerLevel(itemDemand.levelsTillRequiredForTask, levelsTillTask);
    keepSmallerLevel(itemDemand.levelsBehindRequiredForTask, levelsBehindTask);
}

MergeTaskRequirements getTasksRequirements(const std::vector<std::vector<MergeItemQuantity>>& tasks) {
    MergeTaskRequirements requirements;
    for (const auto& task : tasks) {
        for (const MergeItemQuantity& quantity : task) {
            const MergeItemPtr item = quantity.item();
            if (!item) continue;
            MergeTaskRequirementInfo& requirement = requirements[quantity.mergeItemSerializationId];
            requirement.itemsRequired += quantity.amount;
            requirement.setLowerLevel(0);
            requirement.demandMode = requirement.demandMode | demandModeOf(*item);
        }
    }
    return requirements;
}

// Two items make one of the next level, so two items of level 3 stand for 4 of level 2, 8 of level
// 1 and 16 of level 0.
MergeTaskRequirements createWithLowerLevels(const MergeTaskRequirements& requirements) {
    const IMergeItemsCatalogue& catalogue = MergeItemsCatalogue::current();
    MergeTaskRequirements lower;
    for (const auto& [id, requirement] : requirements) {
        const MergeItemPtr item = catalogue.getItemBySerializationId(id);
        if (!item || item->mergeAbility != MergeAbility::Mergeable) continue;
        std::int32_t quantity = requirement.itemsRequired;
        for (std::int32_t k = 1; k <= item->level; ++k) {
            // Doubled before the checks below, so a level that is left out still counts in the
            // amounts beneath it.
            quantity *= 2;
            const MergeItemPtr lowerItem = catalogue.getItem(item->groupId, item->level - k);
            if (!lowerItem || lowerItem->prohibitAdvertising) continue;
            MergeTaskRequirementInfo& entry = lower[lowerItem->serializeId()];
            // Several named items of one chain can reach the same level: one of level 2 and one of
            // level 1 give 4 + 2 = 6 at level 0.
            entry.itemsRequired += quantity;
            entry.setLowerLevel(k);
            entry.demandMode = entry.demandMode | requirement.demandMode;
        }
    }
    return lower;
}

MergeTaskRequirements createWithHigherLevels(const MergeTaskRequirements& requirements) {
    const IMergeItemsCatalogue& catalogue = MergeItemsCatalogue::current();
    MergeTaskRequirements higher;
    for (const auto& [id, requirement] : requirements) {
        const MergeItemPtr item = catalogue.getItemBySerializationId(id);
        if (!item || item->mergeAbility != MergeAbility::Mergeable) continue;
        const MergeItemGroupPtr group = catalogue.getGroup(item->groupId);
        if (!group) continue;
        std::int32_t quantity = requirement.itemsRequired;
        for (std::int32_t k = 1; item->level + k <= group->getMaxLevel(); ++k) {
            // The remainder is lost at each level: 5 named items give 2 one level up and 1 two
            // levels up. Beyond that the amount is 0, and the level still gets an entry.
            quantity /= 2;
            const MergeItemPtr higherItem = catalogue.getItem(item->groupId, item->level + k);
            if (!higherItem || higherItem->prohibitAdvertising) continue;
            MergeTaskRequirementInfo& entry = higher[higherItem->serializeId()];
            entry.itemsRequired += quantity;
            entry.setHigherLevel(k);
            entry.demandMode = entry.demandMode | requirement.demandMode;
        }
    }
    return higher;
}

MergeDemand getCurrentDemand(const std::vector<std::vector<MergeItemQuantity>>& tasks,
                             const std::function<std::int32_t(const std::string&)>& countOnBoard) {
    const MergeTaskRequirements requirements = getTasksRequirements(tasks);
    const MergeTaskRequirements lower = createWithLowerLevels(requirements);
    MergeDemand demand;
    for (const auto& [id, requirement] : requirements) {
        demand.appendDemand(id, requirement.itemsRequired, 0, 0, countOnBoard(id), requirement.demandMode);
    }
    // An item can be in both maps. If tasks name one item of level 2 and one of level 1 in a
    // chain, level 1 ends with a demand of 1 + 2 = 3, and its levels till and behind both stay 0,
    // because the 1 passed here is larger and -1 changes nothing.
    for (const auto& [id, requirement] : lower) {
        demand.appendDemand(id, requirement.itemsRequired, requirement.levelLowerThanTaskRequired, -1, countOnBoard(id),
                            requirement.demandMode);
    }
    return demand;
}

MergeDemand getFutureDemand(const std::vector<std::vector<MergeItemQuantity>>& tasks,
                            const std::function<std::int32_t(const std::string&)>& countOnBoard) {
    MergeDemand demand;
    for (const auto& [id, requirement] : createWithHigherLevels(getTasksRequirements(tasks))) {
        demand.appendDemand(id, requirement.itemsRequired, -1, requirement.levelHigherThanTaskRequired,
                            countOnBoard(id), requirement.demandMode);
    }
    return demand;
}

}  // namespace bw
