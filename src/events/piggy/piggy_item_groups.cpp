/*
 * Builds the item groups for the piggy bank: mergeable crystals worth 2, 5 or 12 bank crystals, a
 * producer that drops them and a prize chest with a fixed content. The producer refers to the
 * crystals by the group key "piggy", and PiggyTableEvent finds the producer by its own group
 * constant, so these keys must stay in step.
 */
#include "events/piggy/piggy_item_groups.h"

#include <cstddef>
#include <string>

#include "events/piggy/piggy_event_manager.h"
#include "events/piggy/piggy_table_event.h"
#include "game/content/catalogue/item_definitions.h"

namespace bw {

namespace {

using namespace item_definitions;

constexpr const char* kPiggyGroup = "piggy";
// Bank crystals by level.
constexpr std::int32_t kPiggyCrystals[] = {2, 5, 12};

}  // namespace

std::vector<MergeItemGroupPtr> piggyItemGroups() {
    MergeItemGroupPtr piggy =
        makeGroup(kPiggyGroup, "Piggy crystals", namedItems({"Piggy Crystal", "Piggy Crystals", "Piggy Treasure"}));
    // The level indexes kPiggyCrystals, so the group must not have more names than that array has
    // amounts; level 1 gets 5.
    for (std::size_t level = 0; level < piggy->items.size(); ++level) {
        MergeItem* item = piggy->items[level].get();
        item->mergeConsumableType = MergeConsumableType::PiggyBank;
        item->consumableAmount = kPiggyCrystals[level];
        item->prohibitAdvertising = true;
        item->prohibitSelling = true;
    }

    MergeItemPtr bank = namedItem("Piggy Bank");
    bank->productionMode = ProductionMode::FreeProduction;
    bank->productionRenewals = ProductionRenewals::TimeConstrained;
    bank->productionItemsInBatch = 10;
    bank->productionBatchRespawn = MergeItem::hours(1);
    // The weights add up to 100, so a draw averages 0.7 * 2 + 0.25 * 5 + 0.05 * 12 = 3.25 bank
    // crystals, about 32 for a batch of 10.
    bank->producedItems = weighted({draw(kPiggyGroup, {{0, 70}, {1, 25}, {2, 5}})});
    bank->mergeAbility = MergeAbility::NonMergeable;
    bank->prohibitSelling = true;
    MergeItemGroupPtr creator = makeGroup(PiggyTableEvent::kGeneratorGroup, "Piggy Bank", {bank});

    MergeItemPtr chest = namedItem("Piggy Chest");
    chest->productionMode = ProductionMode::FreeProduction;
    chest->productionRenewals = ProductionRenewals::TimeConstrainedLockedChest;
    chest->productionBatchRespawn = MergeItem::minutes(5);
    chest->producedItems = FixedList().then("crystal", 2).then("energy", 1, 2).build();
    // Taken from the list built just above, so the batch size follows a change of the list; the
    // list must be set first.
    chest->productionItemsInBatch = chest->producedItems->getFixedItemsCount();
    chest->mergeAbility = MergeAbility::NonMergeable;
    chest->prohibitAdvertising = true;
    MergeItemGroupPtr gift = makeGroup(std::string(PiggyEventManager::kPrizeGroup), "Piggy Chest", {chest});

    return {piggy, creator, gift};
}

}  // namespace bw
