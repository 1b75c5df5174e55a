/*
 * Checks how a catalogue of merge items is completed after its groups are registered. Each test
 * builds items, passes them to addGroup on its own list, then mostly calls finish, which fills in
 * derived fields or throws on a bad definition. The item pointers stay in the test's hands, so
 * results are read straight from the objects that were registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/board/model/merge_produced_items.h"
#include "game/content/catalogue/item_definitions.h"
#include "game/content/catalogue/item_list_builder.h"
#include "game/content/catalogue/items_list.h"

namespace bw {
namespace {

using namespace item_definitions;

MergeItemPtr batchOf(std::int32_t itemsInBatch) {
    MergeItemPtr item = namedItem("Batch");
    item->productionItemsInBatch = itemsInBatch;
    return item;
}

// The minimum is a quarter of the batch, rounded with ties going to the even number, raised to 3
// and then capped at the batch itself. So 18 gives 4.5 and becomes 4, 30 gives 7.5 and becomes 8,
// 10 gives 2.5 and ends at 3, while 1 stays 1 and 0 stays 0.
TEST(ItemListBuilderTest, MinimumBatchIsAQuarterRoundedHalfToEvenAtLeastThree) {
    const struct {
        std::int32_t batch;
        std::int32_t minBatch;
    } cases[] = {{1, 1},  {3, 3},  {5, 3},  {10, 3}, {11, 3}, {15, 4},  {16, 4},  {18, 4},  {21, 5},
                 {23, 6}, {26, 6}, {29, 7}, {30, 8}, {33, 8}, {42, 10}, {50, 12}, {53, 13}, {0, 0}};
    std::vector<MergeItemPtr> items;
    for (const auto& c : cases) items.push_back(batchOf(c.batch));
    ItemsList list{ItemsList::Empty{}};
    ItemListBuilder::addGroup(list, makeGroup("batches", "Batches", items));
    ItemListBuilder::finish(list);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The index ties an item to its table row, so items must be filled in the same order as
        // cases.
        EXPECT_EQ(items[i]->minBatchSize, cases[i].minBatch) << "batch " << cases[i].batch;
    }
}

TEST(ItemListBuilderTest, GivenMinimumBatchIsKept) {
    MergeItemPtr item = batchOf(40);
    // A quarter of 40 would be 10, and 2 is also below the usual floor of 3, so neither step may
    // touch a minimum that is already set.
    item->minBatchSize = 2;
    ItemsList list{ItemsList::Empty{}};
    ItemListBuilder::addGroup(list, makeGroup("kept", "Kept", {item}));
    ItemListBuilder::finish(list);
    EXPECT_EQ(item->minBatchSize, 2);
}

TEST(ItemListBuilderTest, LockedChestBatchGrowsToItsFixedList) {
    MergeItemPtr chest = namedItem("Chest");
    chest->productionRenewals = ProductionRenewals::TimeConstrainedLockedChest;
    chest->productionItemsInBatch = 5;
    // Deliberately smaller than the 11 entries of the fixed list, so the test shows that finish
    // overrides a limit that was set by hand.
    chest->productionLimit = 2;
    chest->producedItems = FixedList().then("toy", 0, 11).build();
    MergeItemPtr openChest = namedItem("Open chest");
    openChest->productionItemsInBatch = 5;
    openChest->producedItems = FixedList().then("toy", 0, 11).build();

    ItemsList list{ItemsList::Empty{}};
    // The chests draw from this group, and finish throws when a produced group id is not
    // registered.
    ItemListBuilder::addGroup(list, makeGroup("toy", "Toys", {namedItem("Toy")}));
    ItemListBuilder::addGroup(list, makeGroup("chests", "Chests", {chest, openChest}));
    ItemListBuilder::finish(list);

    EXPECT_EQ(chest->productionLimit, 11);
    EXPECT_EQ(chest->productionItemsInBatch, 11);
    // Fits the grown batch: 11 / 4 is 2.75, which rounds to 3.
    EXPECT_EQ(chest->minBatchSize, 3);
    EXPECT_EQ(openChest->productionLimit, 11);
    EXPECT_EQ(openChest->productionItemsInBatch, 5) << "only a locked chest's batch follows its limit";
}

TEST(ItemListBuilderTest, GiftOnlyItemsAreNotSoldUnlessAllowed) {
    MergeItemPtr gift = namedItem("Gift");
    gift->giftOnly = true;
    MergeItemPtr allowedGift = namedItem("Allowed gift");
    allowedGift->giftOnly = true;
    allowedGift->allowSelling = true;
    MergeItemPtr plain = namedItem("Plain");
    ItemsList list{ItemsList::Empty{}};
    ItemListBuilder::addGroup(list, makeGroup("gifts", "Gifts", {gift, allowedGift, plain}));
    ItemListBuilder::finish(list);
    EXPECT_TRUE(gift->prohibitSelling);
    EXPECT_FALSE(allowedGift->prohibitSelling);
    EXPECT_FALSE(plain->prohibitSelling);
}

// One energy producer is enough to mark the whole group, so the parts level, which produces
// nothing, also gets allowSellingIfNotLast. Free production does not count.
TEST(ItemListBuilderTest, GeneratorGroupMarksEveryLevel) {
    MergeItemPtr parts = namedItem("Parts");
    MergeItemPtr machine = namedItem("Machine");
    machine->productionMode = ProductionMode::EnergyProduction;
    MergeItemPtr freeChest = namedItem("Free chest");
    freeChest->productionMode = ProductionMode::FreeProduction;
    ItemsList list{ItemsList::Empty{}};
    ItemListBuilder::addGroup(list, makeGroup("machines", "Machines", {parts, machine}));
    ItemListBuilder::addGroup(list, makeGroup("free", "Free", {freeChest}));
    ItemListBuilder::finish(list);
    EXPECT_TRUE(ItemListBuilder::getGroup(list, "machines")->isGeneratorGroup);
    EXPECT_TRUE(parts->allowSellingIfNotLast);
    EXPECT_TRUE(machine->allowSellingIfNotLast);
    EXPECT_FALSE(ItemListBuilder::getGroup(list, "free")->isGeneratorGroup);
    EXPECT_FALSE(freeChest->allowSellingIfNotLast);
}

TEST(ItemListBuilderTest, RegisteringAnIdAgainReplacesTheEntryInPlace) {
    ItemsList list{ItemsList::Empty{}};
    ItemListBuilder::addGroup(list, makeGroup("a", "First", {namedItem("One")}));
    ItemListBuilder::addGroup(list, makeGroup("b", "Second", {namedItem("Two")}));
    ItemListBuilder::addGroup(list, makeGroup("a", "Again", {namedItem("Three")}));
    ASSERT_EQ(list.itemGroups().size(), 2u);
    // The replaced entry keeps its first position; had it been removed and appended, begin() would
    // give "Second".
    EXPECT_EQ(list.itemGroups().begin()->second->displayName, "Again");
    // The id is the group id, a colon and the zero-based level.
    EXPECT_EQ(ItemListBuilder::getItemBySerializationId(list, "a:0")->displayName, "Three");
}

TEST(ItemListBuilderTest, DefinitionErrorsStopTheBuild) {
    ItemsList unknownGroup{ItemsList::Empty{}};
    MergeItemPtr producer = namedItem("Producer");
    producer->producedItems = weighted({draw("nowhere", {{0, 1}})});
    ItemListBuilder::addGroup(unknownGroup, makeGroup("p", "P", {producer}));
    EXPECT_THROW(ItemListBuilder::finish(unknownGroup), std::runtime_error);

    ItemsList missingReplacement{ItemsList::Empty{}};
    MergeItemPtr obsolete = namedItem("Old");
    obsolete->replaceWithGroupId = "toy";
    // The group exists but has only level 0, so it is the level lookup that fails here, not the
    // group lookup.
    obsolete->replaceWithLevel = 9;
    ItemListBuilder::addGroup(missingReplacement, makeGroup("toy", "Toys", {namedItem("Toy")}));
    ItemListBuilder::addGroup(missingReplacement, makeGroup("old", "Old", {obsolete}));
    try {
        ItemListBuilder::finish(missingReplacement);
        // FAIL records a failure and returns without throwing, so the handler below does not see
        // it.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Replacement toy:9 of old:0 is not found");
    }
}

}  // namespace
}  // namespace bw
