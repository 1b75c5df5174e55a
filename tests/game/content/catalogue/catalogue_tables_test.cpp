/*
 * Pins the contents of the item catalogue to tables written out here: groups and their order,
 * names, rarities, consumable credits, production settings, chest contents and selling or
 * advertising flags. Each test walks its rows, fetches the live group or item from the shared
 * ItemsList instance and compares field by field. Production is written in the compact notation,
 * and both sides are reduced to weight tables or id lists before comparison. The tests only read
 * the catalogue, so they do not depend on the order in which they run. A deliberate change to the
 * catalogue has to be repeated in the matching rows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <string>
#include <vector>

#include "game/board/model/merge_produced_items.h"
#include "game/content/catalogue/catalogue_notation.h"
#include "game/content/catalogue/items_list.h"

namespace bw {
namespace {

using test::parseEntries;
using test::parseIds;
using test::WeightTable;

// Durations are in milliseconds, the unit in which productionBatchRespawn is compared: 2 * kHour +
// 30 * kMinute is 9'000'000.
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;

const ItemsList& catalogue() {
    return ItemsList::Instance();
}

// Throws for an unknown item because the fatal gtest assertions can only be used in functions
// returning void; the exception fails the running test and names the item, as in "toy:9". The
// returned reference does not keep the item alive, so it relies on the catalogue holding it beyond
// the local pointer.
const MergeItem& itemAt(const char* groupId, int level) {
    const MergeItemPtr item = catalogue().getItem(groupId, level);
    if (!item) throw std::out_of_range(std::string(groupId) + ":" + std::to_string(level));
    return *item;
}

// Shortens rows whose levels share one name. The count must not be negative, since the cast would
// turn it into a huge size.
std::vector<std::string> repeated(const std::string& name, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), name);
}

// Concatenates the parts in argument order, which matters because a name's position is its level:
// {"Log", "Plank"} followed by four times "Planks" gives the six names of levels 0 to 5.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The order is part of the contract, not just the set of ids. The tests on selling flags and
// advertising collect ids in this same iteration order and compare them with ordered lists, so
// moving a group means changing those lists too.
TEST(CatalogueTablesTest, FortyOneGroupsInRegistrationOrderHolding197Items) {
    const std::vector<std::string> expected = {"coins",
                                               "tree",
                                               "tree-creator",
                                               "tree-seed",
                                               "chest-web-seeds",
                                               "pot-gift-chest",
                                               "tool",
                                               "toy",
                                               "toy-pile",
                                               "toy-creator",
                                               "flowerbed",
                                               "paint",
                                               "furniture-creator",
                                               "furniture",
                                               "toolbox-creator",
                                               "planks",
                                               "clothes-creator",
                                               "clothes",
                                               "fastfood",
                                               "fastfoodpastry-creator",
                                               "pastry",
                                               "vegetables",
                                               "vegetables-creator",
                                               "energy",
                                               "xp-item",
                                               "crystal",
                                               "chest-energy",
                                               "chest-levelup",
                                               "chest-crystals",
                                               "tools-gift-chest",
                                               "furniture-gift-chest",
                                               "toy-gift-chest",
                                               "clothes-gift-chest",
                                               "pastry-gift-chest",
                                               "vegetables-gift-chest",
                                               "chest-web-tools",
                                               "chest-web-furniture",
                                               "chest-web-toys",
                                               "chest-web-pastry",
                                               "chest-web-vegetables",
                                               "chest-web-clothes"};
    std::vector<std::string> ids;
    std::size_t itemCount = 0;
    for (const auto& [id, group] : catalogue().itemGroups()) {
        ids.push_back(id);
        EXPECT_EQ(group->id, id);
        // Checks that iterating the catalogue and looking up by id lead to the same group object,
        // since comparing the pointers compares identity and not contents.
        EXPECT_EQ(catalogue().getGroup(id), group) << "a listed group is found by its id";
        itemCount += group->items.size();
    }
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(itemCount, 197u);
    // The flat item list must be as long as all the group lists added together, so a change in the
    // number of items touches both expectations.
    EXPECT_EQ(catalogue().items().size(), 197u);
}

// One group's expected names. The index in itemNames is the item's level, so the length of the
// list also fixes how many levels the group has.
struct GroupRow {
    const char* id;
    const char* displayName;
    std::vector<std::string> itemNames;
};

// Works in two passes: first it proves that the table covers the catalogue, then it compares each
// row. The 36 rows name 175 items, so 22 of the 197 belong to the five groups listed as having no
// row. Names need not be unique within a group: levels 3 and 4 of "paint" are both "Roller".
TEST(CatalogueTablesTest, GroupAndItemDisplayNames) {
    const std::vector<GroupRow> rows = {
        {"tool",
         "Tools",
         {"Screwdriver", "Hammer", "Pliers", "Stationery knife", "Saw", "Wooden hammer", "Tape measure", "Ax",
          "Big hammer", "Hand drill", "Level", "Angle grinder"}},
        {"toy", "Toys", {"Toy box", "Unicorn", "Owl", "Robot dog", "Doll", "Car", "Bear"}},
        {"flowerbed", "Flowerbed", repeated("Flowerbed", 7)},
        {"paint",
         "Paint",
         {"Brush", "Closed Jar", "Opened Jar", "Roller", "Roller", "Tape", "Scissors", "Spray", "Gloves", "Ladder"}},
        {"furniture",
         "Furniture",
         {"Stool", "Chair", "Armchair", "Nightstand", "Bed", "Table", "Bookcase", "Sofa", "Double Bed", "King Bed"}},
        {"planks", "Planks", joined({{"Log", "Plank"}, repeated("Planks", 4)})},
        {"clothes", "Clothes", {"T-Shirt", "Sneakers", "Skirt", "Hoodie", "Jeans", "Dress", "Cap"}},
        {"fastfood", "Fast Food", {"Taco", "French Fries", "Pizza", "Hot Dog", "Burger", "Noodles", "Grilled Chicken"}},
        {"pastry",
         "Pastry",
         {"Croissant", "Bagel", "Baguette", "Toast Bread", "Sandwich", "Pretzel", "Baps", "Waffles", "Cracker",
          "Fortune Cookie"}},
        {"vegetables", "Vegetables", {"Tomato", "Cucumber", "Corn", "Eggplant", "Pepper", "Cabbage"}},
        {"energy", "Energy", repeated("Energy Bubble", 5)},
        {"xp-item", "Experience", {"XP 1", "XP 3", "XP 8", "XP 20", "XP 50"}},
        {"crystal", "Crystals", joined({{"Crystal Piece", "Half of Crystal", "Crystal"}, repeated("Crystals", 3)})},
        {"coins", "Coins", joined({{"Coin"}, repeated("Coins", 4)})},
        {"toy-pile", "Toy Piles", repeated("Toy pile", 3)},
        {"toy-creator", "Toy Shop", repeated("Toy Shop", 6)},
        {"furniture-creator", "Furniture Creator", joined({{"Furniture Parts"}, repeated("Furniture Box", 8)})},
        {"toolbox-creator", "Tools Creator", repeated("Toolbox", 6)},
        {"clothes-creator", "Clothes Creator",
         joined({{"Needles", "Sewing santimeter", "Threads"}, repeated("Sewing machine", 3)})},
        {"fastfoodpastry-creator", "Fast Food Creator", joined({repeated("Tires", 2), repeated("Food truck", 4)})},
        {"vegetables-creator", "Vegetables Creator", repeated("Vegetable Box", 6)},
        {"chest-energy", "Energy Chest", repeated("Energy Chest", 3)},
        {"chest-crystals", "Crystals Chest", repeated("Crystals Chest", 3)},
        {"chest-levelup", "Level Up Chest", {"Small Level Up Chest", "Big Level Up Chest"}},
        {"tools-gift-chest", "Tools Chest", repeated("Tools Chest", 3)},
        {"furniture-gift-chest", "Furniture Chest", {"Furniture Chest"}},
        {"toy-gift-chest", "Toys Chest", repeated("Toys Chest", 3)},
        {"clothes-gift-chest", "Sewing Machine Chest", repeated("Sewing Machine Chest", 3)},
        {"pastry-gift-chest", "Pastry Chest", repeated("Pastry Chest", 3)},
        {"vegetables-gift-chest", "Vegetables Chest", {"Vegetables Chest"}},
        {"chest-web-tools", "Web Tools Chest", {"Web Tools Chest"}},
        {"chest-web-furniture", "Web Furniture Chest", repeated("Web Furniture Chest", 3)},
        {"chest-web-toys", "Web Toys Chest", {"Web Toys Chest"}},
        {"chest-web-pastry", "Web Pastry Chest", {"Web Pastry Chest"}},
        {"chest-web-vegetables", "Web Vegetables Chest", {"Web Vegetables Chest"}},
        {"chest-web-clothes", "Web Clothes Chest", {"Web Clothes Chest"}},
    };
    // Collects the catalogue groups that the table forgot. Without this pass a newly registered
    // group would go unnoticed here, because the loop over the rows visits only the groups they
    // name.
    std::vector<std::string> withoutRow;
    for (const auto& [id, group] : catalogue().itemGroups()) {
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const GroupRow& row) { return row.id == id; });
        if (!listed) withoutRow.push_back(id);
    }
    // Sorting makes the comparison independent of registration order, so the expected list below
    // has to stay alphabetical.
    std::sort(withoutRow.begin(), withoutRow.end());
    // The expected vector sits in parentheses because the preprocessor would otherwise take the
    // commas inside its braces as separators between macro arguments.
    EXPECT_EQ(withoutRow,
              (std::vector<std::string>{"chest-web-seeds", "pot-gift-chest", "tree", "tree-creator", "tree-seed"}))
        << "the table names every current group and the coins; only the other obsolete groups are left out";
    for (const GroupRow& row : rows) {
        // Adds the row's id to the failures reported until the end of this iteration; without it a
        // mismatch in the shared loop body would not tell which group it came from.
        SCOPED_TRACE(row.id);
        const MergeItemGroupPtr group = catalogue().getGroup(row.id);
        // Fatal on purpose, as the lines below dereference the group. A failure here ends the
        // whole test, so the remaining rows are not checked in that run.
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->displayName, row.displayName);
        std::vector<std::string> names;
        for (std::size_t level = 0; level < group->items.size(); ++level) {
            const MergeItem& item = *group->items[level];
            names.push_back(item.displayName);
            // An item in these groups must carry the group's own id, and its level must equal its
            // position. Other tests rely on this when they index items by level or skip groups
            // whose items belong elsewhere.
            EXPECT_EQ(item.groupId, row.id);
            EXPECT_EQ(item.level, static_cast<std::int32_t>(level));
        }
        // Comparing whole vectors catches a missing or an extra level as well as a wrong name.
        EXPECT_EQ(names, row.itemNames);
    }
}

// In an ordinary chain only level 0 has a rarity of its own in the catalogue, while in the chest
// groups every level has one. That is why there are two tables: 21 chains with a single number
// each and 15 chest groups with a list. Together they cover the same 36 groups as the table of
// display names.
TEST(CatalogueTablesTest, RarityOfTheBaseLevels) {
    const struct {
        const char* id;
        float rarity;
    } rows[] = {{"tool", 0.15f},
                {"toy", 27.78f},
                {"flowerbed", 9.14f},
                {"paint", 0.5f},
                {"furniture", 0.6f},
                {"planks", 11.4f},
                {"clothes", 0.0f},
                {"fastfood", 0.3f},
                {"pastry", 0.15f},
                {"vegetables", 0.15f},
                {"energy", 0.0f},
                {"xp-item", 10.0f},
                {"crystal", 0.0f},
                {"coins", 0.0f},
                {"toy-pile", 71.11f},
                {"toy-creator", 45.8f},
                {"furniture-creator", 32.7f},
                {"toolbox-creator", 19.75f},
                {"clothes-creator", 0.0f},
                {"fastfoodpastry-creator", 0.0f},
                {"vegetables-creator", 0.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const MergeItemGroupPtr group = catalogue().getGroup(row.id);
        // Values such as 27.78 have no exact binary form, so this comparison allows a few units in
        // the last place. The zeros below are exact and use plain equality.
        EXPECT_FLOAT_EQ(group->items[0]->rarity, row.rarity);
        for (std::size_t level = 1; level < group->items.size(); ++level) {
            EXPECT_EQ(group->items[level]->rarity, 0.0f) << "level " << level << " gets its rarity later";
        }
    }
    // The position in the list is the chest's level, so "chest-levelup" expects 50 at level 0 and
    // 250 at level 1. The numbers are whole and exactly representable as floats, which lets the
    // vectors be compared directly.
    const struct {
        const char* id;
        std::vector<float> rarities;
    } chests[] = {{"chest-energy", {50, 50, 50}},
                  {"chest-crystals", {50, 50, 50}},
                  {"chest-levelup", {50, 250}},
                  {"tools-gift-chest", {100, 100, 100}},
                  {"furniture-gift-chest", {50}},
                  {"toy-gift-chest", {50, 50, 50}},
                  {"clothes-gift-chest", {50, 50, 50}},
                  {"pastry-gift-chest", {50, 50, 50}},
                  {"vegetables-gift-chest", {50}},
                  {"chest-web-tools", {50}},
                  {"chest-web-furniture", {50, 50, 50}},
                  {"chest-web-toys", {50}},
                  {"chest-web-pastry", {50}},
                  {"chest-web-vegetables", {50}},
                  {"chest-web-clothes", {50}}};
    for (const auto& chest : chests) {
        std::vector<float> rarities;
        for (const MergeItemPtr& item : catalogue().getGroup(chest.id)->items) rarities.push_back(item->rarity);
        EXPECT_EQ(rarities, chest.rarities) << chest.id;
    }
}

// The credits are listed by level. An item that credits nothing must not have a consumable type
// either: the first two levels of "crystal" credit 0 and are expected to be None, and from level 2
// on the type is Crystals with amounts 1, 3, 8 and 20.
TEST(CatalogueTablesTest, Consumables) {
    const struct {
        const char* id;
        MergeConsumableType type;
        std::vector<std::int32_t> credits;
    } rows[] = {{"energy", MergeConsumableType::Energy, {1, 3, 8, 20, 50}},
                {"xp-item", MergeConsumableType::Experience, {1, 3, 8, 20, 50}},
                {"crystal", MergeConsumableType::Crystals, {0, 0, 1, 3, 8, 20}},
                {"coins", MergeConsumableType::Coins, {1, 2, 5, 20, 50}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const MergeItemGroupPtr group = catalogue().getGroup(row.id);
        // Must be fatal and come before the loop, which indexes the group's items by positions
        // taken from the row.
        ASSERT_EQ(group->items.size(), row.credits.size());
        for (std::size_t level = 0; level < row.credits.size(); ++level) {
            const MergeItem& item = *group->items[level];
            EXPECT_EQ(item.consumableAmount, row.credits[level]);
            // The expected type is derived from the amount, so a row needs no separate type for
            // each level: "energy" level 0 credits 1 and expects Energy, "crystal" level 0 credits
            // 0 and expects None.
            EXPECT_EQ(item.mergeConsumableType, row.credits[level] > 0 ? row.type : MergeConsumableType::None);
            EXPECT_TRUE(item.prohibitAdvertising);
            // A consumable produces nothing, so its production settings stay at zero.
            EXPECT_EQ(item.minBatchSize, 0);
            EXPECT_EQ(item.productionLimit, 0);
            EXPECT_FALSE(item.allowSellingIfNotLast);
            EXPECT_EQ(item.mergeAbility, MergeAbility::Mergeable);
        }
    }
}

// One producing level of a creator chain. batch is compared with productionItemsInBatch, refill
// with productionBatchRespawn in milliseconds, and makes holds the weights in the notation of
// parseEntries. Designated initializers have to follow the order of these fields, so reordering
// them breaks the rows.
struct ProducerRow {
    const char* id;
    int level;
    std::int32_t batch;
    std::int64_t refill;
    std::int32_t minBatch;
    const char* makes;
};

// In these rows minBatch is a quarter of batch rounded to the nearest whole number, but at least
// 3: 21 gives 5, 15 gives 4, 11 gives 3, and 5 is raised from 1 to 3. The sizes and minimum
// batches in the chest tables follow the same pattern. The 20 rows cover every level that
// ProducingLevelsOfEachChain expects to produce, apart from the toy pile, which is checked after
// the loop.
TEST(CatalogueTablesTest, ProducerChainLevels) {
    const std::vector<ProducerRow> rows = {
        {.id = "toy-creator", .level = 3, .batch = 5, .refill = 3 * kHour, .minBatch = 3, .makes = "toy-pile{0:10}"},
        {.id = "toy-creator",
         .level = 4,
         .batch = 11,
         .refill = 2 * kHour + 30 * kMinute,
         .minBatch = 3,
         .makes = "toy-pile{0:10}"},
        {.id = "toy-creator",
         .level = 5,
         .batch = 21,
         .refill = kHour + 30 * kMinute,
         .minBatch = 5,
         .makes = "toy-pile{0:10}"},
        {.id = "furniture-creator",
         .level = 4,
         .batch = 15,
         .refill = 2 * kHour + 40 * kMinute,
         .minBatch = 4,
         .makes = "furniture{0:80,1:10} planks{0:10}"},
        {.id = "furniture-creator",
         .level = 5,
         .batch = 29,
         .refill = 2 * kHour + 20 * kMinute,
         .minBatch = 7,
         .makes = "furniture{0:70,1:15,2:5} planks{0:10}"},
        {.id = "furniture-creator",
         .level = 6,
         .batch = 39,
         .refill = 2 * kHour,
         .minBatch = 10,
         .makes = "furniture{0:70,1:15,2:5} planks{0:10}"},
        {.id = "furniture-creator",
         .level = 7,
         .batch = 49,
         .refill = kHour + 40 * kMinute,
         .minBatch = 12,
         .makes = "furniture{0:70,1:10,2:10} planks{0:10}"},
        {.id = "furniture-creator",
         .level = 8,
         .batch = 59,
         .refill = kHour + 20 * kMinute,
         .minBatch = 15,
         .makes = "furniture{0:70,1:10,2:10} planks{0:10}"},
        {.id = "toolbox-creator",
         .level = 3,
         .batch = 33,
         .refill = kHour + 30 * kMinute,
         .minBatch = 8,
         .makes = "tool{0:70,1:10} paint{0:20}"},
        {.id = "toolbox-creator",
         .level = 4,
         .batch = 43,
         .refill = kHour + 15 * kMinute,
         .minBatch = 11,
         .makes = "tool{0:65,1:10} paint{0:25}"},
        {.id = "toolbox-creator",
         .level = 5,
         .batch = 53,
         .refill = kHour,
         .minBatch = 13,
         .makes = "tool{0:55,1:10,2:5} paint{0:30}"},
        {.id = "clothes-creator",
         .level = 3,
         .batch = 19,
         .refill = 3 * kHour,
         .minBatch = 5,
         .makes = "clothes{0:100}"},
        {.id = "clothes-creator",
         .level = 4,
         .batch = 25,
         .refill = 2 * kHour + 30 * kMinute,
         .minBatch = 6,
         .makes = "clothes{0:90,1:10}"},
        {.id = "clothes-creator",
         .level = 5,
         .batch = 31,
         .refill = 2 * kHour,
         .minBatch = 8,
         .makes = "clothes{0:80,1:20}"},
        {.id = "fastfoodpastry-creator",
         .level = 3,
         .batch = 31,
         .refill = kHour + 30 * kMinute,
         .minBatch = 8,
         .makes = "pastry{0:75} fastfood{0:25}"},
        {.id = "fastfoodpastry-creator",
         .level = 4,
         .batch = 45,
         .refill = kHour + 15 * kMinute,
         .minBatch = 11,
         .makes = "pastry{0:60,1:5} fastfood{0:35}"},
        {.id = "fastfoodpastry-creator",
         .level = 5,
         .batch = 57,
         .refill = kHour,
         .minBatch = 14,
         .makes = "pastry{0:45,1:15} fastfood{0:35,1:5}"},
        {.id = "vegetables-creator",
         .level = 3,
         .batch = 15,
         .refill = 2 * kHour + 30 * kMinute,
         .minBatch = 4,
         .makes = "vegetables{0:95,1:5}"},
        {.id = "vegetables-creator",
         .level = 4,
         .batch = 29,
         .refill = 2 * kHour,
         .minBatch = 7,
         .makes = "vegetables{0:85,1:15}"},
        {.id = "vegetables-creator",
         .level = 5,
         .batch = 45,
         .refill = kHour + 30 * kMinute,
         .minBatch = 11,
         .makes = "vegetables{0:70,1:30}"},
    };
    for (const ProducerRow& row : rows) {
        SCOPED_TRACE(std::string(row.id) + ":" + std::to_string(row.level));
        const MergeItem& item = itemAt(row.id, row.level);
        EXPECT_EQ(item.productionMode, ProductionMode::EnergyProduction);
        EXPECT_EQ(item.productionRenewals, ProductionRenewals::TimeConstrained);
        EXPECT_EQ(item.productionItemsInBatch, row.batch);
        EXPECT_EQ(item.productionBatchRespawn, row.refill);
        EXPECT_EQ(item.minBatchSize, row.minBatch);
        EXPECT_EQ(item.productionLimit, 0);
        // Fatal, because the checks that follow read through this pointer.
        ASSERT_NE(item.producedItems, nullptr);
        EXPECT_FALSE(item.producedItems->fixedItemsMode);
        // The catalogue keeps one weighted choice across several item groups, while the notation
        // needs one entry for each group, so the entries are merged into one table.
        // "furniture{0:80,1:10} planks{0:10}" becomes furniture:0 = 80, furniture:1 = 10 and
        // planks:0 = 10. insert keeps the first weight of a repeated id, so a row must name each
        // id only once.
        WeightTable expected;
        for (const WeightTable& entry : parseEntries(row.makes)) expected.insert(entry.begin(), entry.end());
        EXPECT_EQ(test::preparedWeights(*item.producedItems), expected);
        // Weights are relative and need not add up to 100: the toy creators have a single choice
        // of weight 10 and so a total of 10. Wrapping the literal in std::string makes this a
        // comparison of text; two plain character pointers would be compared by address.
        EXPECT_EQ(item.producedItems->totalProbability, row.id == std::string("toy-creator") ? 10 : 100);
    }

    // The last toy pile level is checked on its own because it follows another scheme than the
    // creators: no time constraint, batch or refill, but a production limit of 5, where the
    // creators have a limit of 0 and work with timed batches.
    const MergeItem& pile = itemAt("toy-pile", 2);
    EXPECT_EQ(pile.productionMode, ProductionMode::EnergyProduction);
    EXPECT_EQ(pile.productionRenewals, ProductionRenewals::NoConstrains);
    EXPECT_EQ(pile.productionItemsInBatch, 0);
    EXPECT_EQ(pile.productionBatchRespawn, 0);
    EXPECT_EQ(pile.minBatchSize, 0);
    EXPECT_EQ(pile.productionLimit, 5);
    EXPECT_EQ(test::preparedWeights(*pile.producedItems), (WeightTable{{"toy:0", 10}}));
}

// Fixes where production begins in each chain. Levels below firstProducingLevel must have neither
// produced items nor a production mode, and all levels from there to the top must have both. For
// "furniture-creator" with its nine levels, 0 to 3 produce nothing and 4 to 8 do.
TEST(CatalogueTablesTest, ProducingLevelsOfEachChain) {
    const struct {
        const char* id;
        int firstProducingLevel;
    } chains[] = {{"toy-pile", 2},          {"toy-creator", 3},     {"furniture-creator", 4},
                  {"toolbox-creator", 3},   {"clothes-creator", 3}, {"fastfoodpastry-creator", 3},
                  {"vegetables-creator", 3}};
    for (const auto& chain : chains) {
        const MergeItemGroupPtr group = catalogue().getGroup(chain.id);
        EXPECT_TRUE(group->isGeneratorGroup) << chain.id;
        for (const MergeItemPtr& item : group->items) {
            const bool produces = item->level >= chain.firstProducingLevel;
            // Checked together with the mode, so an item cannot have a production mode without
            // contents, or contents without a mode.
            EXPECT_EQ(item->producedItems != nullptr, produces) << item->serializeId();
            EXPECT_EQ(item->productionMode, produces ? ProductionMode::EnergyProduction : ProductionMode::NoProduction)
                << item->serializeId();
            // Expected on every level, including those that do not produce yet: the flag goes with
            // the generator group and not with the single item.
            EXPECT_TRUE(item->allowSellingIfNotLast) << item->serializeId();
        }
    }
}

// A chest that draws from one weighted choice. size is expected both as the production limit and
// as the batch, so the whole content is available as one batch. total is written out separately
// because the weights do not always add up to 100.
struct OpenChestRow {
    const char* id;
    int level;
    std::int32_t size;
    std::int32_t minBatch;
    ItemHighlightColor color;
    const char* makes;
    std::int32_t total;
};

// The first energy chest is the odd one: its weights 50, 25, 10 and 5 add up to 90, whereas the
// other five rows reach 100. The totals are checked as they stand, without scaling.
TEST(CatalogueTablesTest, EnergyAndCrystalChests) {
    // The expected colors are built with the same fromBytes call that the other chest tests use,
    // so equality does not depend on how a color stores its channels.
    const ItemHighlightColor energy = ItemHighlightColor::fromBytes(255, 189, 125, 255);
    const ItemHighlightColor crystals = ItemHighlightColor::fromBytes(253, 253, 125, 255);
    const std::vector<OpenChestRow> rows = {
        {.id = "chest-energy",
         .level = 0,
         .size = 5,
         .minBatch = 3,
         .color = energy,
         .makes = "energy{0:50,1:25,2:10,3:5}",
         .total = 90},
        {.id = "chest-energy",
         .level = 1,
         .size = 11,
         .minBatch = 3,
         .color = energy,
         .makes = "energy{0:45,1:40,2:10,3:5}",
         .total = 100},
        {.id = "chest-energy",
         .level = 2,
         .size = 23,
         .minBatch = 6,
         .color = energy,
         .makes = "energy{0:50,1:35,2:10,3:5}",
         .total = 100},
        {.id = "chest-crystals",
         .level = 0,
         .size = 5,
         .minBatch = 3,
         .color = crystals,
         .makes = "crystal{0:75,1:20,2:5}",
         .total = 100},
        {.id = "chest-crystals",
         .level = 1,
         .size = 11,
         .minBatch = 3,
         .color = crystals,
         .makes = "crystal{0:63,1:30,2:5,3:2}",
         .total = 100},
        {.id = "chest-crystals",
         .level = 2,
         .size = 23,
         .minBatch = 6,
         .color = crystals,
         .makes = "crystal{0:50,1:40,2:5,3:5}",
         .total = 100},
    };
    for (const OpenChestRow& row : rows) {
        SCOPED_TRACE(std::string(row.id) + ":" + std::to_string(row.level));
        const MergeItem& chest = itemAt(row.id, row.level);
        EXPECT_EQ(chest.productionMode, ProductionMode::FreeProduction);
        EXPECT_EQ(chest.productionRenewals, ProductionRenewals::NoConstrains);
        EXPECT_EQ(chest.productionLimit, row.size);
        EXPECT_EQ(chest.productionItemsInBatch, row.size);
        EXPECT_EQ(chest.minBatchSize, row.minBatch);
        EXPECT_EQ(chest.highlightColor, row.color);
        EXPECT_TRUE(chest.prohibitAdvertising);
        // Each row describes a single choice within one item group, so the notation yields exactly
        // one entry and front() is the whole expectation.
        EXPECT_EQ(test::preparedWeights(*chest.producedItems), parseEntries(row.makes).front());
        EXPECT_EQ(chest.producedItems->totalProbability, row.total);
    }
}

// A chest whose contents come in a set order. contents must expand to exactly size entries, with
// "*N" counted N times: "furniture-creator:0*2 furniture-creator:1 furniture-creator:0*2" gives 2
// + 1 + 2 = 5. refill is in milliseconds, and 0 stands for a chest without a time constraint.
struct LockedChestRow {
    const char* id;
    int level;
    std::int32_t size;
    std::int64_t refill;
    std::int32_t minBatch;
    const char* contents;
};

// Chests in which every position names one definite item, so parseIds can read them; a braced
// choice with several levels would make it throw. Order counts, and neighboring repeats are
// written separately when another item stands between them. The second level-up chest expands to 2
// + 1 + 1 + 2 + 1 + 3 + 1 = 11 entries, its size.
const std::vector<LockedChestRow> kFixedListChests = {
    {.id = "chest-levelup",
     .level = 0,
     .size = 5,
     .refill = 45 * kMinute,
     .minBatch = 3,
     .contents = "fastfoodpastry-creator:0 energy:1*2 toolbox-creator:0 energy:1"},
    {.id = "chest-levelup",
     .level = 1,
     .size = 11,
     .refill = kHour,
     .minBatch = 3,
     .contents = "fastfoodpastry-creator:0*2 toolbox-creator:0 fastfoodpastry-creator:0 toolbox-creator:0*2 "
                 "vegetables-creator:0 furniture-creator:0*3 toolbox-creator:0"},
    {.id = "furniture-gift-chest",
     .level = 0,
     .size = 5,
     .refill = 25 * kMinute,
     .minBatch = 3,
     .contents = "furniture-creator:0*2 furniture-creator:1 furniture-creator:0*2"},
    {.id = "toy-gift-chest",
     .level = 0,
     .size = 5,
     .refill = 25 * kMinute,
     .minBatch = 3,
     .contents = "toy-creator:0*2 toy-creator:1 toy-creator:0*2"},
    {.id = "toy-gift-chest",
     .level = 1,
     .size = 11,
     .refill = kHour,
     .minBatch = 3,
     .contents = "toy-creator:0*2 toy-pile:0 toy-creator:0*7 toy-creator:1"},
    {.id = "toy-gift-chest",
     .level = 2,
     .size = 23,
     .refill = 3 * kHour,
     .minBatch = 6,
     .contents = "toy-creator:0*2 toy-pile:0 toy-creator:0*7 toy-creator:1 toy-creator:0*4 toy-creator:1 toy-pile:0 "
                 "toy-creator:0*4 toy-pile:0 toy-creator:1"},
    {.id = "clothes-gift-chest",
     .level = 0,
     .size = 5,
     .refill = 25 * kMinute,
     .minBatch = 3,
     .contents = "clothes-creator:0*4 clothes-creator:1"},
    {.id = "clothes-gift-chest",
     .level = 1,
     .size = 11,
     .refill = kHour,
     .minBatch = 3,
     .contents = "clothes-creator:0*4 clothes-creator:1 clothes-creator:0*4 clothes:0 clothes-creator:0"},
    {.id = "clothes-gift-chest",
     .level = 2,
     .size = 23,
     .refill = 3 * kHour,
     .minBatch = 6,
     .contents =
         "clothes-creator:0*2 clothes:0 clothes-creator:0*7 clothes-creator:1 clothes-creator:0*4 clothes-creator:1 "
         "clothes:0 clothes-creator:0*4 clothes:0 clothes-creator:1"},
    {.id = "pastry-gift-chest",
     .level = 0,
     .size = 5,
     .refill = 5 * kMinute,
     .minBatch = 3,
     .contents = "fastfoodpastry-creator:0*2 fastfoodpastry-creator:1 fastfoodpastry-creator:0*2"},
    {.id = "pastry-gift-chest",
     .level = 1,
     .size = 11,
     .refill = kHour,
     .minBatch = 3,
     .contents = "fastfoodpastry-creator:0*2 fastfoodpastry-creator:1 fastfoodpastry-creator:0*2 pastry:0 "
                 "fastfoodpastry-creator:0*5"},
    {.id = "pastry-gift-chest",
     .level = 2,
     .size = 23,
     .refill = 3 * kHour,
     .minBatch = 6,
     .contents =
         "fastfoodpastry-creator:0*2 pastry:0 fastfoodpastry-creator:0*2 pastry:0 fastfoodpastry-creator:0*6 pastry:0 "
         "fastfoodpastry-creator:0*7 fastfood:0*2 fastfoodpastry-creator:1"},
    {.id = "vegetables-gift-chest",
     .level = 0,
     .size = 5,
     .refill = 25 * kMinute,
     .minBatch = 3,
     .contents = "vegetables-creator:0*2 vegetables-creator:1 vegetables-creator:0*2"},
};

// Chests in which some positions are weighted draws. They are kept apart from the fixed lists
// because the catalogue stores them differently, as nested descriptions with one for each
// position. In the first row "tool{0:70,1:30}*2" stands for two separate positions, each with the
// same weights, which brings the chest to 3 + 2 = 5.
const std::vector<LockedChestRow> kSequenceChests = {
    {.id = "tools-gift-chest",
     .level = 0,
     .size = 5,
     .refill = 0,
     .minBatch = 3,
     .contents = "toolbox-creator:0 toolbox-creator:1 toolbox-creator:0 tool{0:70,1:30}*2"},
    {.id = "tools-gift-chest",
     .level = 1,
     .size = 11,
     .refill = kHour,
     .minBatch = 3,
     .contents = "toolbox-creator:0*3 tool{0:70,1:30}*2 toolbox-creator:0*2 tool{0:70,1:30}*3 toolbox-creator:1"},
    {.id = "tools-gift-chest",
     .level = 2,
     .size = 23,
     .refill = 3 * kHour,
     .minBatch = 6,
     .contents =
         "toolbox-creator:0 toolbox-creator:1 toolbox-creator:0 tool{0:70,1:30}*2 toolbox-creator:0*2 "
         "tool{0:70,1:30}*3 toolbox-creator:1 toolbox-creator:0*3 toolbox-creator:1 tool{0:70,1:30} toolbox-creator:0 "
         "tool{0:70,1:30}*4 toolbox-creator:0 tool{0:70,1:30}"},
};

// Checks what the fixed-list and the sequence chests have in common. The renewal rule is a
// parameter because the lowest tools chest differs from the others. Failures here carry the row's
// id only through the SCOPED_TRACE that the caller sets first.
void expectLockedChest(const LockedChestRow& row, ProductionRenewals renewals) {
    const MergeItem& chest = itemAt(row.id, row.level);
    EXPECT_EQ(chest.productionMode, ProductionMode::FreeProduction);
    EXPECT_EQ(chest.productionRenewals, renewals);
    // Limit and batch are both the chest's size, so a single batch uses up everything the chest
    // may give.
    EXPECT_EQ(chest.productionLimit, row.size);
    EXPECT_EQ(chest.productionItemsInBatch, row.size);
    EXPECT_EQ(chest.productionBatchRespawn, row.refill);
    EXPECT_EQ(chest.minBatchSize, row.minBatch);
    EXPECT_TRUE(chest.prohibitAdvertising);
    EXPECT_EQ(chest.highlightColor, ItemHighlightColor::fromBytes(200, 255, 125, 255));
}

// For these chests the fixed mode is on but the optional nested list is absent: the items stand
// directly in probabilityPairs, and their order there is the order of the contents. The weights of
// the pairs are not compared, because fixedListIds reads only the ids.
TEST(CatalogueTablesTest, LockedChestsWithFixedContents) {
    for (const LockedChestRow& row : kFixedListChests) {
        SCOPED_TRACE(std::string(row.id) + ":" + std::to_string(row.level));
        expectLockedChest(row, ProductionRenewals::TimeConstrainedLockedChest);
        const MergeProducedItems& contents = *itemAt(row.id, row.level).producedItems;
        EXPECT_TRUE(contents.fixedItemsMode);
        // This separates a plain fixed list from the sequences of weighted choices, which also
        // have fixedItemsMode set but do hold nested entries.
        EXPECT_FALSE(contents.getFixedItems().has_value());
        EXPECT_EQ(test::fixedListIds(contents), parseIds(row.contents));
    }
    // Settings that only the level-up chests need: neither can be merged, and only the bigger one
    // is hidden from the created-from information. Both levels are checked, so the flag cannot
    // silently spread to the small chest.
    EXPECT_EQ(itemAt("chest-levelup", 0).mergeAbility, MergeAbility::NonMergeable);
    EXPECT_EQ(itemAt("chest-levelup", 1).mergeAbility, MergeAbility::NonMergeable);
    EXPECT_FALSE(itemAt("chest-levelup", 0).hideInCreatedFrom);
    EXPECT_TRUE(itemAt("chest-levelup", 1).hideInCreatedFrom);
}

// Compares the sequence position by position, each as a full weight table. A plain entry such as
// "toolbox-creator:0" is parsed as the single weight 100, so the catalogue's nested description
// for that position must carry 100 as well.
TEST(CatalogueTablesTest, ToolsGiftChestsDrawTheirSequence) {
    for (const LockedChestRow& row : kSequenceChests) {
        SCOPED_TRACE(std::string(row.id) + ":" + std::to_string(row.level));
        // The lowest level has no time constraint, in line with the refill of 0 in its row; the
        // two higher levels are locked chests with refills of one and three hours.
        expectLockedChest(
            row, row.level == 0 ? ProductionRenewals::NoConstrains : ProductionRenewals::TimeConstrainedLockedChest);
        const MergeProducedItems& contents = *itemAt(row.id, row.level).producedItems;
        EXPECT_TRUE(contents.fixedItemsMode);
        EXPECT_EQ(test::sequenceWeights(contents), parseEntries(row.contents));
        // Only level 0 may not be sold. The same exception appears as "tools-gift-chest:0" in the
        // list of SellingFlags, so both places change together.
        EXPECT_EQ(itemAt(row.id, row.level).prohibitSelling, row.level == 0);
    }
}

// Like LockedChestRow, but without a refill, since these chests have no time constraint, and with
// the expected hideInCreatedFrom flag, which varies between the levels of one group.
struct WebChestRow {
    const char* id;
    int level;
    std::int32_t size;
    std::int32_t minBatch;
    bool hideInCreatedFrom;
    const char* contents;
};

// The furniture chest is the only one here with three levels, and only its levels 1 and 2 are
// hidden from the created-from information. Each row's contents expand to its size; the largest
// gives 2 + 1 + 2 + 4 + 2 + 3 + 2 + 5 + 1 + 1 = 23.
TEST(CatalogueTablesTest, WebChestsGiveWebbedItemsInSequence) {
    const std::vector<WebChestRow> rows = {
        {.id = "chest-web-tools",
         .level = 0,
         .size = 5,
         .minBatch = 3,
         .hideInCreatedFrom = false,
         .contents = "tool:0*2 paint:0 tool{0:70,1:20,2:10}*2"},
        {.id = "chest-web-furniture",
         .level = 0,
         .size = 5,
         .minBatch = 3,
         .hideInCreatedFrom = false,
         .contents = "furniture:0*2 furniture{0:80,1:20} planks:0*2"},
        {.id = "chest-web-furniture",
         .level = 1,
         .size = 11,
         .minBatch = 3,
         .hideInCreatedFrom = true,
         .contents = "furniture:0*2 furniture{0:80,1:20} planks:0*2 furniture:0*4 furniture{0:80,1:20}*2"},
        {.id = "chest-web-furniture",
         .level = 2,
         .size = 23,
         .minBatch = 6,
         .hideInCreatedFrom = true,
         .contents = "furniture:0*2 furniture{0:80,1:20} planks:0*2 furniture:0*4 furniture{0:80,1:20}*2 furniture:0*3 "
                     "furniture{0:80,1:20}*2 furniture:0*5 furniture{0:80,1:20} planks:0"},
        {.id = "chest-web-toys",
         .level = 0,
         .size = 5,
         .minBatch = 3,
         .hideInCreatedFrom = false,
         .contents = "toy:0*5"},
        {.id = "chest-web-pastry",
         .level = 0,
         .size = 5,
         .minBatch = 3,
         .hideInCreatedFrom = false,
         .contents = "pastry:0*2 pastry{0:80,1:20} fastfood:0*2"},
        {.id = "chest-web-vegetables",
         .level = 0,
         .size = 5,
         .minBatch = 3,
         .hideInCreatedFrom = false,
         .contents = "vegetables:0*2 vegetables{0:80,1:20} vegetables:0*2"},
        {.id = "chest-web-clothes",
         .level = 0,
         .size = 5,
         .minBatch = 3,
         .hideInCreatedFrom = false,
         .contents = "clothes:0*3 clothes{0:70,1:20,2:10}*2"},
    };
    for (const WebChestRow& row : rows) {
        SCOPED_TRACE(std::string(row.id) + ":" + std::to_string(row.level));
        const MergeItem& chest = itemAt(row.id, row.level);
        EXPECT_EQ(chest.productionMode, ProductionMode::FreeProduction);
        EXPECT_EQ(chest.productionRenewals, ProductionRenewals::NoConstrains);
        EXPECT_EQ(chest.productionLimit, row.size);
        EXPECT_EQ(chest.productionItemsInBatch, row.size);
        EXPECT_EQ(chest.minBatchSize, row.minBatch);
        EXPECT_EQ(chest.hideInCreatedFrom, row.hideInCreatedFrom);
        EXPECT_TRUE(chest.allowSelling);
        EXPECT_TRUE(chest.prohibitAdvertising);
        EXPECT_EQ(chest.highlightColor, ItemHighlightColor::fromBytes(125, 232, 255, 255));
        // Certain items and draws are compared in the same way: "toy:0*5" expects five nested
        // entries, each of them toy:0 with weight 100.
        EXPECT_EQ(test::sequenceWeights(*chest.producedItems), parseEntries(row.contents));
        // The weight tables above drop the post-processor, so it is checked separately on the raw
        // pairs. Every possible outcome of every position must have it, not just the first, or a
        // draw could yield an item without the blocked state.
        for (const auto& entry : *chest.producedItems->getFixedItems()) {
            for (const ItemProbabilityPair& pair : entry->probabilityPairs) {
                EXPECT_EQ(pair.postProcessor, MergeProducedItems::switchToBlockedItem());
            }
        }
    }
}

// prohibitSelling and allowSelling are two separate flags and are collected differently: the first
// by item, the second by group. Both expected lists follow registration order and then level,
// which is why the coins come first.
TEST(CatalogueTablesTest, SellingFlags) {
    std::vector<std::string> prohibited;
    std::vector<std::string> allowedGroups;
    for (const auto& [id, group] : catalogue().itemGroups()) {
        // Replaced groups hold other groups' items.
        if (group->items.front()->groupId != id) continue;
        // A group counts as allowed only if all of its levels are, so one level without the flag
        // keeps the whole group out of the list.
        bool everyAllowed = true;
        for (const MergeItemPtr& item : group->items) {
            if (item->prohibitSelling) prohibited.push_back(item->serializeId());
            everyAllowed = everyAllowed && item->allowSelling;
            // No item in the groups visited here is marked as gift-only, and the message names the
            // first level that breaks this by its serialize id.
            EXPECT_FALSE(item->giftOnly) << item->serializeId();
        }
        if (everyAllowed) allowedGroups.push_back(id);
    }
    EXPECT_EQ(prohibited,
              (std::vector<std::string>{"coins:0", "coins:1", "coins:2", "coins:3", "coins:4", "crystal:0", "crystal:1",
                                        "crystal:2", "crystal:3", "crystal:4", "crystal:5", "tools-gift-chest:0"}));
    EXPECT_EQ(allowedGroups,
              (std::vector<std::string>{"toy-pile", "chest-web-tools", "chest-web-furniture", "chest-web-toys",
                                        "chest-web-pastry", "chest-web-vegetables", "chest-web-clothes"}));
}

// Ties the item flag to the group flag in both directions: items of generator groups must have it
// and items of other groups must not.
TEST(CatalogueTablesTest, OnlyGeneratorGroupsMaySellWhileNotLast) {
    for (const auto& [id, group] : catalogue().itemGroups()) {
        for (const MergeItemPtr& item : group->items) {
            // The comparison is with the group being visited, so an item that belongs to another
            // group is passed over here; the flag of this group says nothing about it.
            if (item->groupId != id) continue;
            EXPECT_EQ(item->allowSellingIfNotLast, group->isGeneratorGroup) << item->serializeId();
        }
    }
    // Without these samples the loop above would still pass if both flags were set everywhere.
    // ProducingLevelsOfEachChain covers the opposite case, groups that must be generators.
    for (const char* id : {"tool", "xp-item", "chest-energy", "chest-levelup", "chest-web-toys", "coins"}) {
        EXPECT_FALSE(catalogue().getGroup(id)->isGeneratorGroup) << id;
    }
}

// Looks at the lowest level of each group only. The other levels of the 19 listed groups are
// covered by the consumable and chest tests, which check the flag on every level. The value of
// this test lies in the groups that are not listed: a ban on the lowest level of any other group
// that holds its own items adds an id and fails the comparison.
TEST(CatalogueTablesTest, AdvertisingIsBannedForConsumablesAndChestsOnly) {
    std::vector<std::string> banned;
    for (const auto& [id, group] : catalogue().itemGroups()) {
        if (group->items.front()->groupId != id) continue;
        if (group->items.front()->prohibitAdvertising) banned.push_back(id);
    }
    // The ids are collected while walking the catalogue and are not sorted, so this list has to
    // keep registration order.
    EXPECT_EQ(banned, (std::vector<std::string>{
                          "coins", "energy", "xp-item", "crystal", "chest-energy", "chest-levelup", "chest-crystals",
                          "tools-gift-chest", "furniture-gift-chest", "toy-gift-chest", "clothes-gift-chest",
                          "pastry-gift-chest", "vegetables-gift-chest", "chest-web-tools", "chest-web-furniture",
                          "chest-web-toys", "chest-web-pastry", "chest-web-vegetables", "chest-web-clothes"}));
}

}  // namespace
}  // namespace bw
