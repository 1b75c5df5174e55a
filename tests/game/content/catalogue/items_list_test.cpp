/*
 * Checks the merge item catalogue through its lookups: by group and level, by serialized id and by
 * quantity. The tests read one shared instance and leave it unchanged, so their order does not
 * matter. The later ones follow obsolete ids from the rename table, through a replaced group that
 * holds another group's items, to a stored board that is read with old ids and written with new
 * ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/board/model/merge_items_catalogue.h"
#include "game/board/model/merge_table.h"
#include "game/content/catalogue/item_list_builder.h"
#include "game/content/catalogue/items_list.h"

namespace bw {
namespace {

const ItemsList& catalogue() {
    return ItemsList::Instance();
}

TEST(ItemsListTest, IsBuiltOnceAndInstalledAsTheBoardsCatalogue) {
    const ItemsList& first = ItemsList::Instance();
    EXPECT_EQ(&first, &ItemsList::Instance());
    EXPECT_EQ(&MergeItemsCatalogue::current(), &first);
}

TEST(ItemsListTest, LookupsByGroupAndLevel) {
    const MergeItemPtr grinder = ItemListBuilder::getItem(catalogue(), "tool", 11);
    ASSERT_NE(grinder, nullptr);
    EXPECT_EQ(grinder->displayName, "Angle grinder");
    // Levels count from zero and the top tool level is 11, so 12 is the first miss above and -1
    // the first below. Both answer null; neither is clamped to the nearest level.
    EXPECT_EQ(ItemListBuilder::getItem(catalogue(), "tool", 12), nullptr);
    EXPECT_EQ(ItemListBuilder::getItem(catalogue(), "tool", -1), nullptr);
    EXPECT_EQ(ItemListBuilder::getItem(catalogue(), MergeItemId{"tool", 11}), grinder);
    EXPECT_EQ(catalogue().getGroup("tool")->getMaxLevel(), 11);
}

TEST(ItemsListTest, SerializeIdsAreMatchedExactly) {
    EXPECT_NE(ItemListBuilder::getItemBySerializationId(catalogue(), "toy:3"), nullptr);
    // Ids are compared as text, not parsed: a leading zero or a space makes a different id, even
    // though the number would read the same.
    EXPECT_EQ(ItemListBuilder::getItemBySerializationId(catalogue(), "toy:03"), nullptr);
    EXPECT_EQ(ItemListBuilder::getItemBySerializationId(catalogue(), "toy: 3"), nullptr);
    EXPECT_EQ(ItemListBuilder::getItemBySerializationId(catalogue(), "toy:3")->serializeId(), "toy:3");
}

TEST(ItemsListTest, GroupsNamedElsewhereButNotRegisteredAnswerNone) {
    for (const char* id : {"piggy", "piggy-creator", "piggy-gift-chest", "split-booster", "supercharger-booster",
                           "long-term-1-sheep-creator", "event-france-1"}) {
        EXPECT_EQ(catalogue().getGroup(id), nullptr) << id;
        EXPECT_EQ(catalogue().getItem(id, 0), nullptr) << id;
    }
}

TEST(ItemsListTest, ObsoleteIdsYieldTheirReplacements) {
    // An old level keeps its number where it can, and a surplus top level falls back to the one
    // before: tree:6 and tree:7 both give toy:6, and tree-creator:6 gives toy-creator:5.
    const struct {
        const char* obsolete;
        const char* replacement;
    } cases[] = {{"tree:0", "toy:0"},
                 {"tree:6", "toy:6"},
                 {"tree:7", "toy:6"},
                 {"tree-creator:4", "toy-creator:4"},
                 {"tree-creator:5", "toy-creator:5"},
                 {"tree-creator:6", "toy-creator:5"},
                 {"tree-seed:2", "toy-pile:2"},
                 {"chest-web-seeds:0", "chest-web-toys:0"},
                 {"pot-gift-chest:2", "toy-gift-chest:2"}};
    for (const auto& c : cases) {
        const MergeItemPtr item = ItemListBuilder::getItemBySerializationId(catalogue(), c.obsolete);
        ASSERT_NE(item, nullptr) << c.obsolete;
        // Pointers are compared, so both ids must lead to the very same item object and not to an
        // equal copy.
        EXPECT_EQ(item, ItemListBuilder::getItemBySerializationId(catalogue(), c.replacement)) << c.obsolete;
        const std::string* renamed = catalogue().renamedItems().find(c.obsolete);
        ASSERT_NE(renamed, nullptr) << c.obsolete;
        EXPECT_EQ(*renamed, c.replacement);
    }
    // One entry for each level of the replaced groups: tree 8, tree-creator 7, tree-seed 3,
    // chest-web-seeds 1, pot-gift-chest 3, which makes 22. Replacing a further group or adding a
    // level to one of these changes the sum.
    EXPECT_EQ(catalogue().renamedItems().size(), 8u + 7u + 3u + 1u + 3u);
    EXPECT_EQ(ItemListBuilder::getItem(catalogue(), "tree", 7), ItemListBuilder::getItem(catalogue(), "toy", 6));
}

TEST(ItemsListTest, ReplacedGroupKeepsItsOwnNameAndHoldsTheReplacements) {
    const MergeItemGroupPtr tree = catalogue().getGroup("tree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->displayName, "Tree");
    ASSERT_EQ(tree->items.size(), 8u);
    // Lookups see items, where each slot holds a toy; originalItems keeps the tree definitions
    // that were replaced.
    for (const MergeItemPtr& item : tree->items) EXPECT_EQ(item->groupId, "toy");
    EXPECT_EQ(tree->items[6], tree->items[7]);
    ASSERT_EQ(tree->originalItems.size(), 8u);
    EXPECT_EQ(tree->originalItems[7]->groupId, "tree") << "the items as defined";
    EXPECT_EQ(tree->originalItems[7]->replaceWithGroupId, "toy");
}

TEST(ItemsListTest, CoinsStayAsTheyAre) {
    const MergeItemPtr coins = ItemListBuilder::getItemBySerializationId(catalogue(), "coins:4");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->serializeId(), "coins:4");
    EXPECT_EQ(coins->mergeConsumableType, MergeConsumableType::Coins);
    EXPECT_EQ(coins->consumableAmount, 50);
    EXPECT_EQ(catalogue().renamedItems().find("coins:4"), nullptr);
}

TEST(ItemsListTest, ItemQuantities) {
    const std::optional<MergeItemQuantity> quantity = ItemListBuilder::getItemQuantity(catalogue(), "tool", 4, 3);
    ASSERT_TRUE(quantity.has_value());
    EXPECT_EQ(*quantity, MergeItemQuantity("tool:4", 3));
    EXPECT_EQ(quantity->item(), catalogue().getItem("tool", 4));
    // A missing item gives an empty optional rather than a quantity whose item is null.
    EXPECT_FALSE(ItemListBuilder::getItemQuantity(catalogue(), "tool", 12, 3).has_value());
    // The quantity takes its id from the item passed in. Tree level 7 already is the toy:6 object,
    // so the old id cannot get in this way.
    EXPECT_EQ(ItemListBuilder::getItemQuantity(*catalogue().getItem("tree", 7), 2), MergeItemQuantity("toy:6", 2));
}

TEST(ItemsListTest, StoredBoardWithObsoleteItemsLoadsAndSavesTheNewIds) {
    // This test may run alone, so the catalogue is asked for before the board's ids are resolved.
    ItemsList::Instance();
    const JSONObject stored(R"({"width":2,"height":1,"cells":[{"content":{"item":"tree-creator:6",)"
                            R"("remainingItems":4}},{"content":{"item":"pot-gift-chest:1","tag":1}}]})");
    const MergeTable table = JSONObject::read<MergeTable>(stored);
    // Only the ids change; the remaining count of 4 and the tag of 1 must survive the trip.
    EXPECT_EQ(table.toJSON().getArray("cells")->ToString(),
              R"([{"content":{"item":"toy-creator:5","remainingItems":4}},)"
              R"({"content":{"item":"toy-gift-chest:1","tag":1}}])");
}

}  // namespace
}  // namespace bw
