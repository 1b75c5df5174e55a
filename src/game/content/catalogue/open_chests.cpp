/*
 * Builds the energy and crystal chests, three sizes each, through one shared helper. The number of
 * weight tables decides how many levels a group gets, and the level index then picks both the size
 * and the table.
 */
#include "game/content/catalogue/open_chests.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/catalogue/item_definitions.h"

namespace bw {

namespace {

using namespace item_definitions;

// Indexed by level, so a group may pass at most three weight tables; a fourth would read past the
// end.
constexpr std::int32_t kChestSizes[] = {5, 11, 23};

// One level per weight table; each level gives as many items as its batch holds.
MergeItemGroupPtr openChests(std::string id, const std::string& displayName, ItemHighlightColor color,
                             const std::string& contentGroupId, const std::vector<LevelProbabilityMap>& weights) {
    std::vector<MergeItemPtr> items = sameNamedItems(displayName, static_cast<int>(weights.size()));
    for (std::size_t level = 0; level < items.size(); ++level) {
        MergeItem& chest = *items[level];
        chest.productionMode = ProductionMode::FreeProduction;
        chest.productionItemsInBatch = kChestSizes[level];
        // The limit equals the batch, so the whole chest is a single batch: 5, 11 or 23 items.
        chest.productionLimit = kChestSizes[level];
        chest.prohibitAdvertising = true;
        chest.rarity = MergeItem::dollarRarity(1.0f);
        chest.highlightColor = color;
        chest.producedItems = weighted({draw(contentGroupId, weights[level])});
    }
    return makeGroup(std::move(id), displayName, std::move(items));
}

}  // namespace

MergeItemGroupPtr ChestEnergy::itemGroup() {
    return openChests("chest-energy", "Energy Chest", ItemHighlightColor::fromBytes(255, 189, 125, 255), "energy",
                      {{{0, 50}, {1, 25}, {2, 10}, {3, 5}},
                       {{0, 45}, {1, 40}, {2, 10}, {3, 5}},
                       {{0, 50}, {1, 35}, {2, 10}, {3, 5}}});
}

// Level 3 crystals start with the middle chest: its weights give them 2 in 100 and the large chest
// 5 in 100.
MergeItemGroupPtr ChestCrystals::itemGroup() {
    return openChests(
        "chest-crystals", "Crystals Chest", ItemHighlightColor::fromBytes(253, 253, 125, 255), "crystal",
        {{{0, 75}, {1, 20}, {2, 5}}, {{0, 63}, {1, 30}, {2, 5}, {3, 2}}, {{0, 50}, {1, 40}, {2, 5}, {3, 5}}});
}

}  // namespace bw
