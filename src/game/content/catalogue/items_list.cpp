/*
 * Assembles the game's item catalogue and serves lookups on it. The constructor registers the
 * obsolete groups, then the current ones, and finishes the list only when both are in, so
 * definitions may refer to groups in any order. Instance() builds the list once and offers it to
 * the board as its catalogue. The lookups by id or level pass through ItemListBuilder, while the
 * listing methods walk the maps in registration order.
 */
#include "game/content/catalogue/items_list.h"

#include <initializer_list>

#include "game/content/catalogue/chain_items.h"
#include "game/content/catalogue/consumable_items.h"
#include "game/content/catalogue/item_list_builder.h"
#include "game/content/catalogue/locked_chests.h"
#include "game/content/catalogue/obsolete_groups.h"
#include "game/content/catalogue/open_chests.h"
#include "game/content/catalogue/producer_chains.h"
#include "game/content/catalogue/web_chests.h"

namespace bw {

namespace {

using GroupDefinition = MergeItemGroupPtr (*)();

void addGroups(ItemsList& list, std::initializer_list<GroupDefinition> definitions) {
    // Each definition is called here and builds a fresh group, so a function listed twice would
    // register a second group under the same id and replace the first.
    for (const GroupDefinition definition : definitions) ItemListBuilder::addGroup(list, definition());
}

// These groups stay registered so that their ids still resolve, and finish can redirect those
// items that name a replacement.
void addObsoleteGroups(ItemsList& list) {
    addGroups(list, {&CoinsItem::itemGroup, &TreeItem::itemGroup, &TreeCreator::itemGroup, &TreeSeedItem::itemGroup,
                     &WebChestSeeds::itemGroup, &PotGiftChest::itemGroup});
}

// The order of this list is the order in which groupsInOrder() and getAllItems() report the
// groups, after the obsolete ones.
void fillInList(ItemsList& list) {
    addGroups(list, {&ToolItem::itemGroup,
                     &ToyItem::itemGroup,
                     &ToyPileItem::itemGroup,
                     &ToyCreator::itemGroup,
                     &FlowerbedItem::itemGroup,
                     &PaintItem::itemGroup,
                     &FurnitureCreator::itemGroup,
                     &FurnitureItem::itemGroup,
                     &ToolboxCreator::itemGroup,
                     &PlanksItem::itemGroup,
                     &ClothesCreator::itemGroup,
                     &ClothesItem::itemGroup,
                     &FastFoodItem::itemGroup,
                     &FastFoodPastryCreator::itemGroup,
                     &PastryItem::itemGroup,
                     &VegetablesItem::itemGroup,
                     &VegetablesCreator::itemGroup,
                     &EnergyItem::itemGroup,
                     &XPItem::itemGroup,
                     &CrystalItem::itemGroup,
                     &ChestEnergy::itemGroup,
                     &ChestLevelUp::itemGroup,
                     &ChestCrystals::itemGroup,
                     &ToolsGiftChest::itemGroup,
                     &FurnitureGiftChest::itemGroup,
                     &ToyGiftChest::itemGroup,
                     &ClothesGiftChest::itemGroup,
                     &PastryGiftChest::itemGroup,
                     &VegetablesGiftChest::itemGroup,
                     &WebChestTools::itemGroup,
                     &WebChestFurniture::itemGroup,
                     &WebChestToys::itemGroup,
                     &WebChestPastry::itemGroup,
                     &WebChestVegetables::itemGroup,
                     &WebChestClothes::itemGroup});
}

}  // namespace

ItemsList::ItemsList() {
    addObsoleteGroups(*this);
    fillInList(*this);
    // Must come last: it resolves draws against this list itself, so it does not depend on an
    // installed catalogue.
    ItemListBuilder::finish(*this);
}

ItemsList& ItemsList::Instance() {
    ItemsList& list = Singleton<ItemsList>::Instance();
    // Checked on each call, so a catalogue installed earlier by someone else is kept. Going
    // through Singleton<ItemsList>::Instance() directly would skip this step.
    if (!MergeItemsCatalogue::isInstalled()) MergeItemsCatalogue::install(&list);
    return list;
}

MergeItemGroupPtr ItemsList::getGroup(std::string_view groupId) const {
    return ItemListBuilder::getGroup(*this, groupId);
}

MergeItemPtr ItemsList::getItem(std::string_view groupId, std::int32_t level) const {
    return ItemListBuilder::getItem(*this, groupId, level);
}

std::vector<MergeItemPtr> ItemsList::getAllItems() const {
    std::vector<MergeItemPtr> all;
    for (const auto& [groupId, group] : itemGroups_) {
        if (!group) continue;
        for (const MergeItemPtr& item : group->items) {
            // After a replacement, a slot can hold an item of another group. Its groupId then
            // differs from the key, so it is skipped here and listed under its own group.
            if (item && item->groupId == groupId) all.push_back(item);
        }
    }
    return all;
}

MergeItemPtr ItemsList::getItemBySerializationId(std::string_view serializationId) const {
    return ItemListBuilder::getItemBySerializationId(*this, serializationId);
}

std::vector<MergeItemGroupPtr> ItemsList::groupsInOrder() const {
    std::vector<MergeItemGroupPtr> groups;
    groups.reserve(itemGroups_.size());
    for (const auto& [id, group] : itemGroups_) groups.push_back(group);
    return groups;
}

// Holds one entry per serialize id, so a replacement appears under its own id and again for each
// obsolete id that maps to it. getAllItems() goes by groups instead.
std::vector<MergeItemPtr> ItemsList::indexedItems() const {
    std::vector<MergeItemPtr> items;
    items.reserve(items_.size());
    for (const auto& [id, item] : items_) items.push_back(item);
    return items;
}

}  // namespace bw
