/*
 * Drives the static functions of MergeInfoBlocks with items built by hand, so no scene and no
 * catalogue is needed. A MergeItemDependency goes into possibleBlocks, which says which blocks are
 * wanted, and into itemsFor, which lists a block's items. widgetConfigs turns such a list into one
 * configuration per visible item, and hasNextItem then uses the isLastIndexInRow flag of a
 * configuration to decide on an arrow. What the player has discovered comes in as a callback, so
 * each test picks the known states itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_scene/item_info/merge_info_blocks.h"

namespace bw {
namespace {

// Each call makes a new object, so two items of the same group and level differ as pointers and
// match only by what they hold.
MergeItemPtr item(const std::string& group, std::int32_t level,
                  ProductionMode production = ProductionMode::NoProduction) {
    auto made = std::make_shared<MergeItem>();
    made->groupId = group;
    made->level = level;
    made->productionMode = production;
    return made;
}

// Levels start at 0, so an item's index in the chain is also its level: chain("tool", 5) ends at
// level 4.
std::vector<MergeItemPtr> chain(const std::string& group, int levels) {
    std::vector<MergeItemPtr> items;
    for (int level = 0; level < levels; ++level) items.push_back(item(group, level));
    return items;
}

// The bound is inclusive: with level 1 the items of level 0 and 1 are known and level 2 is not.
KnownItemState knownUpTo(const MergeItem& shown, std::int32_t level) {
    return shown.level <= level ? KnownItemState::KnownItem : KnownItemState::NotKnown;
}

// The enumerator's value is the index into the statuses, so the order of the enum and the layout
// of the statuses have to change together.
bool wanted(const MergeInfoBlocks::BlockStatuses& statuses, MergeInfoBlockType type) {
    return statuses[static_cast<std::size_t>(type)];
}

TEST(MergeInfoBlocksTest, TheBlocksWantedFollowTheChainTheProducersAndTheItemsProduction) {
    struct Case {
        const char* name;
        int chainLength;
        bool hasProducer;
        ProductionMode production;
        bool thisElement;
        bool createdFrom;
        bool produces;
    };
    // Each later case changes one input of the first: the chain's length, the producer or the
    // production mode. A wrong flag therefore points at one rule.
    const Case cases[] = {
        {.name = "alone, produces nothing, made by nothing",
         .chainLength = 1,
         .hasProducer = false,
         .production = ProductionMode::NoProduction,
         .thisElement = false,
         .createdFrom = false,
         .produces = false},
        {.name = "a chain of two",
         .chainLength = 2,
         .hasProducer = false,
         .production = ProductionMode::NoProduction,
         .thisElement = true,
         .createdFrom = false,
         .produces = false},
        {.name = "made by a producer",
         .chainLength = 1,
         .hasProducer = true,
         .production = ProductionMode::NoProduction,
         .thisElement = false,
         .createdFrom = true,
         .produces = false},
        {.name = "a producer",
         .chainLength = 1,
         .hasProducer = false,
         .production = ProductionMode::FreeProduction,
         .thisElement = false,
         .createdFrom = false,
         .produces = true},
    };
    for (const Case& c : cases) {
        MergeItemDependency dependency;
        dependency.mergeSiblings = chain("tool", c.chainLength);
        if (c.hasProducer) dependency.createdFromDictionary["box:0"] = item("box", 0, ProductionMode::FreeProduction);
        // This is a separate object from the chain's own level 0 item, which keeps NoProduction.
        // In the last case the produce block can thus be wanted only because of the item passed
        // in.
        const MergeItemPtr shown = item("tool", 0, c.production);
        const MergeInfoBlocks::BlockStatuses statuses = MergeInfoBlocks::possibleBlocks(dependency, *shown);
        EXPECT_EQ(wanted(statuses, MergeInfoBlockType::ThisElement), c.thisElement) << c.name;
        EXPECT_EQ(wanted(statuses, MergeInfoBlockType::CreatedFrom), c.createdFrom) << c.name;
        EXPECT_EQ(wanted(statuses, MergeInfoBlockType::ProduceBlock), c.produces) << c.name;
    }
}

TEST(MergeInfoBlocksTest, AProducerWithAnEmptyListWantsItsBlockWhichThenHasNothingToShow) {
    MergeItemDependency dependency;
    const MergeItemPtr producer = item("box", 0, ProductionMode::FreeProduction);
    dependency.mergeSiblings = {producer};
    // The wish for the block follows the production mode and not the list of products, so whoever
    // shows the blocks must cope with a wanted block that stays empty.
    EXPECT_TRUE(wanted(MergeInfoBlocks::possibleBlocks(dependency, *producer), MergeInfoBlockType::ProduceBlock));
    const std::vector<MergeItemPtr> products = MergeInfoBlocks::itemsFor(MergeInfoBlockType::ProduceBlock, dependency);
    EXPECT_TRUE(products.empty());
    EXPECT_TRUE(
        MergeInfoBlocks::widgetConfigs(MergeInfoBlockType::ProduceBlock, products, *producer, 5, [](const MergeItem&) {
            return KnownItemState::KnownItem;
        }).empty());
}

TEST(MergeInfoBlocksTest, ProducersHiddenInCreatedFromAreSkippedAndAllHiddenLeavesTheBlockEmpty) {
    const MergeItemPtr shown = item("tool", 0);
    std::vector<MergeItemPtr> producers = {item("box", 0, ProductionMode::FreeProduction),
                                           item("box", 1, ProductionMode::FreeProduction)};
    const auto known = [](const MergeItem&) { return KnownItemState::KnownItem; };
    // The vector holds shared pointers, so a mark set here is seen by the later widgetConfigs
    // calls without rebuilding the list.
    producers[0]->hideInCreatedFrom = true;
    // With two columns the hidden box is index 0 and the visible one index 1, which ends the row.
    // Were only visible items counted, the second box would be index 0 and could not be last.
    const auto some = MergeInfoBlocks::widgetConfigs(MergeInfoBlockType::CreatedFrom, producers, *shown, 2, known);
    ASSERT_EQ(some.size(), 1u);
    EXPECT_EQ(some[0].item, producers[1]);
    EXPECT_TRUE(some[0].isLastIndexInRow) << "the skipped item still counts for its row";
    producers[1]->hideInCreatedFrom = true;
    EXPECT_TRUE(MergeInfoBlocks::widgetConfigs(MergeInfoBlockType::CreatedFrom, producers, *shown, 5, known).empty());
    EXPECT_EQ(MergeInfoBlocks::widgetConfigs(MergeInfoBlockType::ProduceBlock, producers, *shown, 5, known).size(), 2u)
        << "the mark counts only among the producers";
}

TEST(MergeInfoBlocksTest, UnknownItemsAreSilhouettesAmongProducersAndForTheItemItselfButHiddenAmongProducts) {
    const MergeItemPtr shown = item("tool", 3);
    // Nothing is known here, so any other state in the configurations was put there by
    // widgetConfigs.
    const auto unknown = [](const MergeItem&) { return KnownItemState::NotKnown; };
    const MergeItemPtr producer = item("box", 2, ProductionMode::FreeProduction);
    const auto createdFrom =
        MergeInfoBlocks::widgetConfigs(MergeInfoBlockType::CreatedFrom, {producer}, *shown, 5, unknown);
    ASSERT_EQ(createdFrom.size(), 1u);
    EXPECT_EQ(createdFrom[0].knownItemState, KnownItemState::NextKnownItem);
    EXPECT_TRUE(createdFrom[0].isNeedToShowInfo);
    EXPECT_TRUE(createdFrom[0].isProductionItem);

    // The product is a producer itself, like the box above. Its isProductionItem is still false,
    // because the mark would give away something about an unknown item.
    const MergeItemPtr product = item("paint", 0, ProductionMode::FreeProduction);
    const auto produces =
        MergeInfoBlocks::widgetConfigs(MergeInfoBlockType::ProduceBlock, {product}, *shown, 5, unknown);
    ASSERT_EQ(produces.size(), 1u);
    EXPECT_EQ(produces[0].knownItemState, KnownItemState::NotKnown);
    EXPECT_FALSE(produces[0].isNeedToShowInfo);
    EXPECT_FALSE(produces[0].isProductionItem);

    const auto chainConfigs =
        MergeInfoBlocks::widgetConfigs(MergeInfoBlockType::ThisElement, chain("tool", 5), *shown, 5, unknown);
    ASSERT_EQ(chainConfigs.size(), 5u);
    // The chain's items are other objects than the shown one, so the active item is found by its
    // group and level and not by its pointer.
    EXPECT_TRUE(chainConfigs[3].isActive);
    EXPECT_EQ(chainConfigs[3].knownItemState, KnownItemState::NextKnownItem) << "the item shown is never hidden";
    EXPECT_EQ(chainConfigs[2].knownItemState, KnownItemState::NotKnown);
    EXPECT_FALSE(chainConfigs[3].isNeedToShowInfo) << "the chain's items have no info buttons";
}

TEST(MergeInfoBlocksTest, KnownStatesComeFromTheDiscoveries) {
    const std::vector<MergeItemPtr> tools = chain("tool", 4);
    // The shown item is level 0 and already known, so its own exception plays no part. The first
    // unknown level, 2, stays NotKnown and is not raised to a silhouette.
    const auto configs = MergeInfoBlocks::widgetConfigs(MergeInfoBlockType::ThisElement, tools, *tools[0], 5,
                                                        [](const MergeItem& shown) { return knownUpTo(shown, 1); });
    ASSERT_EQ(configs.size(), 4u);
    EXPECT_EQ(configs[0].knownItemState, KnownItemState::KnownItem);
    EXPECT_EQ(configs[1].knownItemState, KnownItemState::KnownItem);
    EXPECT_EQ(configs[2].knownItemState, KnownItemState::NotKnown);
}

TEST(MergeInfoBlocksTest, InAChainOfFivePerRowTheArrowIsMissingAfterTheFifthTheTenthAndTheTop) {
    const std::vector<MergeItemPtr> tools = chain("tool", 12);
    // Twelve items in rows of five end their rows at indexes 4 and 9. Index 11 is only the second
    // place of the third row, so its arrow is missing because no item follows.
    const auto configs = MergeInfoBlocks::widgetConfigs(MergeInfoBlockType::ThisElement, tools, *tools[2], 5,
                                                        [](const MergeItem&) { return KnownItemState::KnownItem; });
    ASSERT_EQ(configs.size(), 12u);
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const bool arrow = MergeInfoBlocks::hasNextItem(tools, configs[i].item->serializeId(),
                                                        configs[i].isLastIndexInRow, MergeInfoBlockType::ThisElement);
        EXPECT_EQ(arrow, i != 4 && i != 9 && i != 11) << "item " << i + 1;
    }
    // The same item has an arrow in the loop above, so only the block type makes the difference
    // here.
    EXPECT_FALSE(MergeInfoBlocks::hasNextItem(tools, tools[0]->serializeId(), false, MergeInfoBlockType::CreatedFrom))
        << "only the chain has arrows";
    // An id that is not in the list gives no arrow.
    EXPECT_FALSE(MergeInfoBlocks::hasNextItem(tools, "paint:0", false, MergeInfoBlockType::ThisElement));
}

TEST(MergeInfoBlocksTest, TheLastIndexOfARowNeedsColumnsAndIsNeverTheFirst) {
    struct Case {
        int index;
        int columns;
        bool last;
    };
    // The index is zero-based, so a row ends where index + 1 is a multiple of the columns: 4 of 5
    // gives 5 and ends it, 5 of 5 gives 6 and does not. Index 0 is excluded even with one column,
    // and zero columns must give false without a division.
    for (const Case c : {Case{0, 1, false}, Case{1, 1, true}, Case{4, 5, true}, Case{5, 5, false}, Case{9, 5, true},
                         Case{3, 0, false}}) {
        EXPECT_EQ(MergeInfoBlocks::isLastIndex(c.index, c.columns), c.last) << c.index << " of " << c.columns;
    }
}

}  // namespace
}  // namespace bw
