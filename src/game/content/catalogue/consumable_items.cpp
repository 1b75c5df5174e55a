/*
 * Builds four merge chains whose items pay out credits of one kind, with larger amounts at higher
 * levels. Each itemGroup() passes its names and credits through consumables() and then adjusts the
 * built group where its chain needs something extra. The items get their group id and level later,
 * when ItemListBuilder::addGroup registers the group.
 */
#include "game/content/catalogue/consumable_items.h"

#include <cstddef>
#include <string>
#include <vector>

#include "game/content/catalogue/item_definitions.h"

namespace bw {

namespace {

using namespace item_definitions;

// Credits by level; a credit of 0 leaves the level without a consumable kind.
MergeItemGroupPtr consumables(std::string id, std::string displayName, std::vector<MergeItemPtr> items,
                              MergeConsumableType type, const std::vector<std::int32_t>& credits) {
    // credits is indexed by level, so it needs at least one entry for each item.
    for (std::size_t level = 0; level < items.size(); ++level) {
        MergeItem& item = *items[level];
        item.prohibitAdvertising = true;
        if (credits[level] == 0) continue;
        item.mergeConsumableType = type;
        item.consumableAmount = credits[level];
    }
    return makeGroup(std::move(id), std::move(displayName), std::move(items));
}

void prohibitSellingEverywhere(const MergeItemGroupPtr& group) {
    // Covers levels with a credit of 0 too. finishItem leaves a flag that is already true as it
    // is.
    for (const MergeItemPtr& item : group->items) item->prohibitSelling = true;
}

}  // namespace

MergeItemGroupPtr EnergyItem::itemGroup() {
    return consumables("energy", "Energy", sameNamedItems("Energy Bubble", 5), MergeConsumableType::Energy,
                       {1, 3, 8, 20, 50});
}

MergeItemGroupPtr XPItem::itemGroup() {
    MergeItemGroupPtr group =
        consumables("xp-item", "Experience", namedItems({"XP 1", "XP 3", "XP 8", "XP 20", "XP 50"}),
                    MergeConsumableType::Experience, {1, 3, 8, 20, 50});
    group->items.front()->rarity = MergeItem::dollarRarity(0.2f);
    return group;
}

MergeItemGroupPtr CrystalItem::itemGroup() {
    // Levels 0 and 1 have a credit of 0 and get no consumable kind; the first credit, 1, comes at
    // level 2 and the largest, 20, at level 5.
    MergeItemGroupPtr group =
        consumables("crystal", "Crystals",
                    namedItems({"Crystal Piece", "Half of Crystal", "Crystal", "Crystals", "Crystals", "Crystals"}),
                    MergeConsumableType::Crystals, {0, 0, 1, 3, 8, 20});
    prohibitSellingEverywhere(group);
    return group;
}

MergeItemGroupPtr CoinsItem::itemGroup() {
    MergeItemGroupPtr group = consumables("coins", "Coins", namedItems({"Coin", "Coins", "Coins", "Coins", "Coins"}),
                                          MergeConsumableType::Coins, {1, 2, 5, 20, 50});
    prohibitSellingEverywhere(group);
    return group;
}

}  // namespace bw
