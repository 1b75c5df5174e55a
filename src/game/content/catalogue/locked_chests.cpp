/*
 * Defines the chests that give out a prepared batch of items and, apart from the first tools
 * chest, refill behind a lock. Each itemGroup() lists the contents in the order they come out, and
 * lockedChest() turns such a list into an item with the settings the chests share. Contents built
 * with FixedList are fully determined, while the tools chests use DrawSequence to mix certain
 * items with random ones. The finished groups go to ItemListBuilder, whose finish step derives the
 * remaining limits from the contents.
 */
#include "game/content/catalogue/locked_chests.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/content/catalogue/item_definitions.h"

namespace bw {

namespace {

using namespace item_definitions;

constexpr ItemHighlightColor kLockedChestColor = ItemHighlightColor::fromBytes(200, 255, 125, 255);
constexpr float kGiftChestRarity = 50.0f;

// These ids are matched as text when the catalogue is finished, so each must equal the id of a
// registered group.
const char* const kFastFoodCreator = "fastfoodpastry-creator";
const char* const kToolboxCreator = "toolbox-creator";
const char* const kToyCreator = "toy-creator";
const char* const kClothesCreator = "clothes-creator";
const char* const kFurnitureCreator = "furniture-creator";
const char* const kVegetablesCreator = "vegetables-creator";
// The weights add up to 100, so a draw gives level 0 in 70 of 100 cases and level 1 in 30.
const LevelProbabilityMap kToolDraw = {{0, 70}, {1, 30}};

// A batch of one item per entry of the contents.
MergeItemPtr lockedChest(const std::string& displayName, float rarity, std::int64_t refillTime,
                         std::shared_ptr<MergeProducedItems> contents) {
    MergeItemPtr chest = namedItem(displayName);
    chest->productionMode = ProductionMode::FreeProduction;
    // This renewal kind makes finishItem raise the batch to the production limit if it is smaller,
    // so one refill covers the whole contents.
    chest->productionRenewals = ProductionRenewals::TimeConstrainedLockedChest;
    chest->prohibitAdvertising = true;
    chest->highlightColor = kLockedChestColor;
    chest->rarity = rarity;
    chest->productionBatchRespawn = refillTime;
    // Has to be read before the next line moves contents away, which leaves the pointer null.
    // Taking the count from the contents keeps the batch in step when entries are added or
    // removed.
    chest->productionItemsInBatch = contents->getFixedItemsCount();
    chest->producedItems = std::move(contents);
    return chest;
}

}  // namespace

// Two separate chests in one group, not steps of a merge. The small one has 1 + 2 + 1 + 1 = 5
// entries and the big one 2 + 1 + 1 + 2 + 1 + 3 + 1 = 11.
MergeItemGroupPtr ChestLevelUp::itemGroup() {
    MergeItemPtr small = lockedChest(
        "Small Level Up Chest", 50.0f, MergeItem::minutes(45),
        FixedList().then(kFastFoodCreator, 0).then("energy", 1, 2).then(kToolboxCreator, 0).then("energy", 1).build());
    MergeItemPtr big = lockedChest("Big Level Up Chest", 250.0f, MergeItem::hours(1),
                                   FixedList()
                                       .then(kFastFoodCreator, 0, 2)
                                       .then(kToolboxCreator, 0)
                                       .then(kFastFoodCreator, 0)
                                       .then(kToolboxCreator, 0, 2)
                                       .then(kVegetablesCreator, 0)
                                       .then(kFurnitureCreator, 0, 3)
                                       .then(kToolboxCreator, 0)
                                       .build());
    big->hideInCreatedFrom = true;
    // Being neighbouring levels of one group, the chests need this setting so that two small ones
    // do not merge into a big one.
    for (MergeItem* chest : {small.get(), big.get()}) chest->mergeAbility = MergeAbility::NonMergeable;
    return makeGroup("chest-levelup", "Level Up Chest", {small, big});
}

// The three levels hold 5, 11 and 23 entries. Creators and tool draws split as 3 and 2, then 6 and
// 5, then 12 and 11, so only the tool part varies between chests of the same level.
MergeItemGroupPtr ToolsGiftChest::itemGroup() {
    // The refill time of 0 goes with the renewal kind set below, which replaces the locked one
    // from lockedChest(). The batch of 5 entries stays as lockedChest() set it, because finishItem
    // raises the batch only for locked chests.
    MergeItemPtr first = lockedChest("Tools Chest", 100.0f, 0,
                                     DrawSequence()
                                         .then(kToolboxCreator, 0)
                                         .then(kToolboxCreator, 1)
                                         .then(kToolboxCreator, 0)
                                         .thenDraw("tool", kToolDraw, 2)
                                         .build());
    // The first gift: no lock, no refill, never sold.
    first->productionRenewals = ProductionRenewals::NoConstrains;
    // finishItem never clears this flag, so the ban holds whatever allowSelling or giftOnly say.
    first->prohibitSelling = true;
    // Entries 1 to 3 are level 0 creators, 4 and 5 are tool draws, 6 and 7 are creators again, 8
    // to 10 are draws, and entry 11 is the only level 1 creator.
    MergeItemPtr second = lockedChest("Tools Chest", 100.0f, MergeItem::hours(1),
                                      DrawSequence()
                                          .then(kToolboxCreator, 0, 3)
                                          .thenDraw("tool", kToolDraw, 2)
                                          .then(kToolboxCreator, 0, 2)
                                          .thenDraw("tool", kToolDraw, 3)
                                          .then(kToolboxCreator, 1)
                                          .build());
    // The first 11 entries hold two level 1 creators, at places 2 and 11, and a third comes at
    // place 15. Each repeated draw is rolled separately, so the four draws in a row can give a mix
    // of levels.
    MergeItemPtr third = lockedChest("Tools Chest", 100.0f, MergeItem::hours(3),
                                     DrawSequence()
                                         .then(kToolboxCreator, 0)
                                         .then(kToolboxCreator, 1)
                                         .then(kToolboxCreator, 0)
                                         .thenDraw("tool", kToolDraw, 2)
                                         .then(kToolboxCreator, 0, 2)
                                         .thenDraw("tool", kToolDraw, 3)
                                         .then(kToolboxCreator, 1)
                                         .then(kToolboxCreator, 0, 3)
                                         .then(kToolboxCreator, 1)
                                         .thenDraw("tool", kToolDraw)
                                         .then(kToolboxCreator, 0)
                                         .thenDraw("tool", kToolDraw, 4)
                                         .then(kToolboxCreator, 0)
                                         .thenDraw("tool", kToolDraw)
                                         .build());
    // The order in the braces sets the levels, so moving a chest would change its serialize id as
    // well as what merges into what.
    return makeGroup("tools-gift-chest", "Tools Chest", {first, second, third});
}

// A group with a single level, so there is no higher chest to merge into. Its 2 + 1 + 2 = 5
// entries put the level 1 creator in the middle, at place 3.
MergeItemGroupPtr FurnitureGiftChest::itemGroup() {
    return makeGroup("furniture-gift-chest", "Furniture Chest",
                     {lockedChest("Furniture Chest", kGiftChestRarity, MergeItem::minutes(25),
                                  FixedList()
                                      .then(kFurnitureCreator, 0, 2)
                                      .then(kFurnitureCreator, 1)
                                      .then(kFurnitureCreator, 0, 2)
                                      .build())});
}

// The levels hold 5, 11 and 23 entries, the same sizes as the tools chests. With the default
// minimum batch that makes 3, 3 and 6 items. The toy pile is at place 3 of the second chest, and
// at places 3, 17 and 22 of the third.
MergeItemGroupPtr ToyGiftChest::itemGroup() {
    const std::string name = "Toys Chest";
    return makeGroup(
        "toy-gift-chest", name,
        {lockedChest(name, kGiftChestRarity, MergeItem::minutes(25),
                     FixedList().then(kToyCreator, 0, 2).then(kToyCreator, 1).then(kToyCreator, 0, 2).build()),
         lockedChest(name, kGiftChestRarity, MergeItem::hours(1),
                     FixedList()
                         .then(kToyCreator, 0, 2)
                         .then("toy-pile", 0)
                         .then(kToyCreator, 0, 7)
                         .then(kToyCreator, 1)
                         .build()),
         lockedChest(name, kGiftChestRarity, MergeItem::hours(3),
                     FixedList()
                         .then(kToyCreator, 0, 2)
                         .then("toy-pile", 0)
                         .then(kToyCreator, 0, 7)
                         .then(kToyCreator, 1)
                         .then(kToyCreator, 0, 4)
                         .then(kToyCreator, 1)
                         .then("toy-pile", 0)
                         .then(kToyCreator, 0, 4)
                         .then("toy-pile", 0)
                         .then(kToyCreator, 1)
                         .build())});
}

// Again 5, 11 and 23 entries. The third chest follows the pattern of the third toys chest, with a
// clothes item where that one has a toy pile, so a change of the pattern in one does not carry
// over to the other.
MergeItemGroupPtr ClothesGiftChest::itemGroup() {
    const std::string name = "Sewing Machine Chest";
    return makeGroup("clothes-gift-chest", name,
                     {lockedChest(name, kGiftChestRarity, MergeItem::minutes(25),
                                  FixedList().then(kClothesCreator, 0, 4).then(kClothesCreator, 1).build()),
                      lockedChest(name, kGiftChestRarity, MergeItem::hours(1),
                                  FixedList()
                                      .then(kClothesCreator, 0, 4)
                                      .then(kClothesCreator, 1)
                                      .then(kClothesCreator, 0, 4)
                                      .then("clothes", 0)
                                      .then(kClothesCreator, 0)
                                      .build()),
                      lockedChest(name, kGiftChestRarity, MergeItem::hours(3),
                                  FixedList()
                                      .then(kClothesCreator, 0, 2)
                                      .then("clothes", 0)
                                      .then(kClothesCreator, 0, 7)
                                      .then(kClothesCreator, 1)
                                      .then(kClothesCreator, 0, 4)
                                      .then(kClothesCreator, 1)
                                      .then("clothes", 0)
                                      .then(kClothesCreator, 0, 4)
                                      .then("clothes", 0)
                                      .then(kClothesCreator, 1)
                                      .build())});
}

// Holds 5, 11 and 23 entries too, but the first chest refills in 5 minutes, where the first toys
// and clothes chests take 25. In the third, the pastry items are at places 3, 6 and 13, two fast
// food items follow at 21 and 22, and the single level 1 creator comes last.
MergeItemGroupPtr PastryGiftChest::itemGroup() {
    const std::string name = "Pastry Chest";
    return makeGroup(
        "pastry-gift-chest", name,
        {lockedChest(
             name, kGiftChestRarity, MergeItem::minutes(5),
             FixedList().then(kFastFoodCreator, 0, 2).then(kFastFoodCreator, 1).then(kFastFoodCreator, 0, 2).build()),
         lockedChest(name, kGiftChestRarity, MergeItem::hours(1),
                     FixedList()
                         .then(kFastFoodCreator, 0, 2)
                         .then(kFastFoodCreator, 1)
                         .then(kFastFoodCreator, 0, 2)
                         .then("pastry", 0)
                         .then(kFastFoodCreator, 0, 5)
                         .build()),
         lockedChest(name, kGiftChestRarity, MergeItem::hours(3),
                     FixedList()
                         .then(kFastFoodCreator, 0, 2)
                         .then("pastry", 0)
                         .then(kFastFoodCreator, 0, 2)
                         .then("pastry", 0)
                         .then(kFastFoodCreator, 0, 6)
                         .then("pastry", 0)
                         .then(kFastFoodCreator, 0, 7)
                         .then("fastfood", 0, 2)
                         .then(kFastFoodCreator, 1)
                         .build())});
}

// One level with the same 5-entry pattern as the furniture chest: two level 0 creators, one of
// level 1, then two more of level 0. All of them come from one group, so the contents can be
// merged with each other.
MergeItemGroupPtr VegetablesGiftChest::itemGroup() {
    return makeGroup("vegetables-gift-chest", "Vegetables Chest",
                     {lockedChest("Vegetables Chest", kGiftChestRarity, MergeItem::minutes(25),
                                  FixedList()
                                      .then(kVegetablesCreator, 0, 2)
                                      .then(kVegetablesCreator, 1)
                                      .then(kVegetablesCreator, 0, 2)
                                      .build())});
}

}  // namespace bw
