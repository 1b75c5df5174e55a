/*
 * Checks the piggy item groups once they are laid over the game's own item list. The fixture
 * installs the combined catalogue for the length of a test, so PiggyTableEvent, which is handed no
 * catalogue, finds its producer there too. The tests cover the bank items, the producer that makes
 * them and the free prize chest.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "events/framework/event_groups_catalogue.h"
#include "events/piggy/piggy_item_groups.h"
#include "events/piggy/piggy_table_event.h"
#include "game/board/model/merge_produced_items.h"
#include "game/content/catalogue/items_list.h"
#include "support/board/board_fixture.h"

namespace bw {
namespace {

// The piggy groups as a development run lays them over the game's catalogue.
class PiggyItemGroupsTest : public ::testing::Test {
protected:
    EventGroupsCatalogue catalogue{ItemsList::Instance(), piggyItemGroups()};
    // Must stay below catalogue: members are built in order of declaration and destroyed in
    // reverse, so the catalogue outlives its installation.
    test::ScopedCatalogue installed{catalogue};
};

TEST_F(PiggyItemGroupsTest, TheBankItemsFillTheBankAndGrowWithTheirLevel) {
    std::int32_t previous = 0;
    for (std::int32_t level = 0; level < 3; ++level) {
        const MergeItemPtr item = catalogue.getItem("piggy", level);
        ASSERT_TRUE(item) << level;
        EXPECT_EQ(item->mergeConsumableType, MergeConsumableType::PiggyBank) << level;
        EXPECT_GT(item->consumableAmount, previous) << level;
        previous = item->consumableAmount;
    }
    // Levels run from 0 to 2, so level 3 is the first past the end and yields a null item.
    EXPECT_FALSE(catalogue.getItem("piggy", 3));
}

TEST_F(PiggyItemGroupsTest, TheTableEventsProducerMakesOnlyBankItems) {
    const PiggyTableEvent event;
    ASSERT_EQ(event.eventGenerators().size(), 1u);
    const MergeItemPtr producer = event.eventGenerators().front();
    ASSERT_TRUE(producer && producer->producedItems);
    EXPECT_EQ(producer->serializeId(), "piggy-creator:0");
    std::set<std::string> made;
    for (const MergeItemPtr& item : producer->producedItems->getProducedItems()) made.insert(item->serializeId());
    EXPECT_EQ(made, (std::set<std::string>{"piggy:0", "piggy:1", "piggy:2"}));
}

TEST_F(PiggyItemGroupsTest, TheFreePrizeIsAChestThatGivesItsContents) {
    const MergeItemPtr chest = catalogue.getItem("piggy-gift-chest", 0);
    ASSERT_TRUE(chest && chest->producedItems);
    // The batch size has to follow the number of fixed items: a chest that gains an item without a
    // larger batch fails here.
    EXPECT_EQ(chest->productionItemsInBatch, chest->producedItems->getFixedItemsCount());
    EXPECT_GT(chest->productionItemsInBatch, 0);
    for (const MergeItemPtr& item : chest->producedItems->getProducedItems()) EXPECT_TRUE(item) << "resolved";
}

}  // namespace
}  // namespace bw
