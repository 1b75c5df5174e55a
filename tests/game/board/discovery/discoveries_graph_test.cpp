/*
 * Checks what building the discovery database writes onto catalogue items (rarity, prices, whether
 * selling is prohibited) and the graph of which chain produces which. Most tests put together a
 * small catalogue, seed a rarity or link chains with produces, call build and then read the items
 * back. The results are stored on the items themselves, so every seed and link must be set before
 * the build, and a later build has to tell its inputs from earlier results. The last test does the
 * same with the real catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/board/discovery/discoveries_manager.h"
#include "game/board/model/merge_produced_items.h"
#include "game/content/catalogue/items_list.h"
#include "support/board/board_fixture.h"

namespace bw {
namespace {

using test::FixtureCatalogue;

// Makes `producer` produce level 0 of each group with the given weights.
void produces(FixtureCatalogue& catalogue, const MergeItemPtr& producer,
              const std::vector<std::pair<std::string, std::int32_t>>& groups) {
    auto made = std::make_shared<MergeProducedItems>();
    std::vector<ProducedGroup> produced;
    // Weights are relative to each other: "b" with 1 beside "c" with 3 has a chance of 1/4.
    for (const auto& [group, weight] : groups) produced.push_back({group, nullptr, {{0, weight}}});
    made->producedGroups = produced;
    // Has to follow the assignment of the groups, from which the probabilities are worked out.
    made->generateProbabilityPairs(catalogue);
    producer->producedItems = made;
}

class DiscoveriesGraphTest : public ::testing::Test {
protected:
    MergeItemPtr item(const std::string& group, int level) { return catalogue.item(group, level); }
    void build() { discoveries.buildDatabase(); }

    test::LogCapture log;
    FixtureCatalogue catalogue;
    // Declared after the catalogue it installs, so it is destroyed before that catalogue is.
    test::ScopedCatalogue installed{catalogue};
    // A manager of its own instead of the singleton, so no state passes from one test to the next.
    DiscoveriesManager discoveries;
};

TEST_F(DiscoveriesGraphTest, ASeededChainGrowsAlmostTwiceAsRarePerLevel) {
    catalogue.addChain("a", 4);
    item("a", 0)->rarity = 100.0f;
    build();
    EXPECT_FLOAT_EQ(item("a", 0)->rarity, 100.0f);
    // The factor starts at 1.99 and drops by 0.01 per level: 100 * 1.99 = 199, 199 * 1.98 =
    // 394.02, then * 1.97.
    EXPECT_FLOAT_EQ(item("a", 1)->rarity, 199.0f);
    EXPECT_FLOAT_EQ(item("a", 2)->rarity, 394.02f);
    EXPECT_FLOAT_EQ(item("a", 3)->rarity, 394.02f * 1.97f);
    EXPECT_TRUE(item("a", 2)->forbidRarityOverride);
}

struct PassOnCase {
    const char* name;
    // Zero means no limit, as in the row where only the batch counts.
    std::int32_t productionLimit;
    std::int32_t batch;
    std::int32_t otherWeight;  // a second produced group's weight beside weight 1 of "b"
    float expected;            // of b:0, the producer's rarity being 40
};

class RarityPassOnTest : public DiscoveriesGraphTest, public ::testing::WithParamInterface<PassOnCase> {};

TEST_P(RarityPassOnTest, TheProducedChainGetsThePassedOnRarity) {
    catalogue.addChain("p", 1);
    catalogue.addChain("b", 2);
    catalogue.addChain("c", 1);
    item("p", 0)->rarity = 40.0f;
    item("p", 0)->productionLimit = GetParam().productionLimit;
    item("p", 0)->productionItemsInBatch = GetParam().batch;
    // A weight of 0 leaves "c" out altogether, which makes "b" certain.
    if (GetParam().otherWeight > 0) {
        produces(catalogue, item("p", 0), {{"b", 1}, {"c", GetParam().otherWeight}});
    } else {
        produces(catalogue, item("p", 0), {{"b", 1}});
    }
    build();
    EXPECT_FLOAT_EQ(item("b", 0)->rarity, GetParam().expected);
    EXPECT_FLOAT_EQ(item("b", 1)->rarity, GetParam().expected * 1.99f);
}

// All rows start from 40. A limit of 10 halves it to 20, and the batch of 4 in that row plays no
// part, as it would give 10. A chance of 1/4 passes on the remaining 3/4, which is 30, yet a
// certain product gets the full 40 and not nothing.
INSTANTIATE_TEST_SUITE_P(Producers, RarityPassOnTest,
                         ::testing::Values(PassOnCase{"ChanceOneGivesTheProducersRarity", 0, 0, 0, 40.0f},
                                           PassOnCase{"ALimitOfTenPassesOnHalf", 10, 4, 0, 20.0f},
                                           PassOnCase{"ABatchOfFourWithoutLimitPassesOnAQuarter", 0, 4, 0, 10.0f},
                                           PassOnCase{"AChanceOfAQuarterPassesOnThreeQuarters", 0, 0, 3, 30.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiscoveriesGraphTest, PricesRiseStrictlyAlongAChainWhenRaritiesRoundAlike) {
    catalogue.addChain("a", 3);
    item("a", 0)->rarity = 5.0f;  // sell 0.5 rounds to 0 (half to even), 0.995 to 1
    build();
    // The raw values 0.5, 0.995 and 1.9701 round to 0, 1 and 2. Level 0 is lifted to the minimum
    // of 1, and each level must then exceed the one below, which pushes the others to 2 and 3.
    EXPECT_EQ(item("a", 0)->sellPrice, 1);
    EXPECT_EQ(item("a", 1)->sellPrice, 2);
    EXPECT_EQ(item("a", 2)->sellPrice, 3);
    EXPECT_EQ(item("a", 0)->purchasePrice, 5);
    // From the rarity 5 * 1.99 = 9.95, rounded.
    EXPECT_EQ(item("a", 1)->purchasePrice, 10);
    EXPECT_GT(item("a", 2)->purchasePrice, item("a", 1)->purchasePrice);
}

TEST_F(DiscoveriesGraphTest, SellingFollowsWhetherOnlyGiftsProduceAChain) {
    catalogue.addChain("chest", 1);
    catalogue.addChain("maker", 1);
    catalogue.addChain("gifted", 1);
    catalogue.addChain("mixed", 1);
    catalogue.addChain("alone", 1);
    catalogue.addChain("allowed", 1);
    item("chest", 0)->giftOnly = true;
    item("allowed", 0)->allowSelling = true;
    produces(catalogue, item("chest", 0), {{"gifted", 1}, {"mixed", 1}});
    produces(catalogue, item("maker", 0), {{"mixed", 1}});
    build();
    EXPECT_TRUE(item("gifted", 0)->prohibitSelling);
    // "mixed" comes from the gift chest too, but one ordinary producer is enough to keep it
    // sellable.
    EXPECT_FALSE(item("mixed", 0)->prohibitSelling);
    EXPECT_TRUE(item("alone", 0)->prohibitSelling) << "nothing produces it";
    // Nothing produces this one either; allowSelling is what sets it apart from "alone".
    EXPECT_FALSE(item("allowed", 0)->prohibitSelling);
}

TEST_F(DiscoveriesGraphTest, NodesListTheirProducersAndProducts) {
    catalogue.addChain("p", 2);
    catalogue.addChain("b", 2);
    produces(catalogue, item("p", 1), {{"b", 1}});
    build();
    const MergeItemDependencyPtr made = discoveries.getItemDependency(item("b", 1));
    ASSERT_TRUE(made);
    // A chain shares one node, so both levels of "b" lead to the same object.
    EXPECT_EQ(made, discoveries.getItemDependency(item("b", 0)));
    ASSERT_EQ(made->createdFrom().size(), 1u);
    // The node names the exact producing item, level 1 of "p", although the node itself stands for
    // the whole chain.
    EXPECT_EQ(made->createdFrom()[0], item("p", 1));
    const MergeItemDependencyPtr maker = discoveries.getItemDependency(item("p", 0));
    ASSERT_EQ(maker->canCreate().size(), 1u);
    EXPECT_EQ(maker->canCreate()[0], item("b", 0));
    EXPECT_EQ(discoveries.groupedDependencies().size(), 2u);
    // Nothing produces "p", so it is a root; "b" has a producer and is not.
    EXPECT_EQ(discoveries.getRootDependencies(), std::vector<MergeItemDependencyPtr>{maker});
    EXPECT_EQ(discoveries.getOrphanDependencies(), std::vector<MergeItemDependencyPtr>{maker});
}

TEST_F(DiscoveriesGraphTest, AProductionCycleThatKeepsLoweringRaritiesEndsAtTheBound) {
    catalogue.addChain("a", 1);
    catalogue.addChain("b", 1);
    catalogue.addChain("filler", 1);
    item("a", 0)->rarity = 100.0f;
    // Each pass hands on 99 % of the rarity around the cycle a -> b -> a.
    produces(catalogue, item("a", 0), {{"b", 1}, {"filler", 99}});
    produces(catalogue, item("b", 0), {{"a", 1}, {"filler", 99}});
    build();
    // Rarities fall from 100 to 99 to 98.01 and so on, with no early point of rest. That the build
    // returns at all, and logs this line, shows that the bound ended it.
    EXPECT_TRUE(log.contains("[DiscoveriesManager] Rarity propagation stopped after"));
    EXPECT_GT(item("b", 0)->rarity, 0.0f);
    EXPECT_LT(item("b", 0)->rarity, 100.0f);
}

TEST_F(DiscoveriesGraphTest, ARebuildStartsFromTheDefinitions) {
    catalogue.addChain("p", 1);
    catalogue.addChain("b", 2);
    item("p", 0)->rarity = 40.0f;
    produces(catalogue, item("p", 0), {{"b", 1}});
    build();
    const float first = item("b", 1)->rarity;
    item("p", 0)->productionItemsInBatch = 2;  // a change the rebuild must see, not hide behind old results
    DiscoveriesManager rebuilt;
    rebuilt.buildDatabase();
    // A batch of 2 passes on half of 40. Had the rebuild taken the earlier 40 on "b:0" as a seed,
    // the value would not have moved.
    EXPECT_FLOAT_EQ(item("b", 0)->rarity, 20.0f);
    EXPECT_FLOAT_EQ(item("b", 1)->rarity, first / 2.0f);
    EXPECT_FALSE(item("b", 0)->forbidRarityOverride);
}

struct DerivedValues {
    float rarity;
    std::int32_t sellPrice;
    std::int32_t purchasePrice;
    bool prohibitSelling;
    bool forbidRarityOverride;
    // Compares the rarity exactly, so a rebuild has to reproduce the same float and not just a
    // close one.
    friend bool operator==(const DerivedValues&, const DerivedValues&) = default;
};

std::vector<std::pair<std::string, DerivedValues>> derivedValues(const ItemsList& catalogue) {
    std::vector<std::pair<std::string, DerivedValues>> values;
    std::set<const MergeItem*> seen;
    for (const MergeItemGroupPtr& group : catalogue.groupsInOrder()) {
        for (const MergeItemPtr& item : group->items) {
            // Skips empty slots, and counts an item once even if it is met again in another group.
            if (!item || !seen.insert(item.get()).second) continue;
            values.emplace_back(item->serializeId(), DerivedValues{item->rarity, item->sellPrice, item->purchasePrice,
                                                                   item->prohibitSelling, item->forbidRarityOverride});
        }
    }
    return values;
}

TEST(DiscoveriesCatalogueTest, TheRealCatalogueBuildsAndARebuildAfterReLoginGivesTheSameValues) {
    test::LogCapture log;
    ItemsList& catalogue = ItemsList::Instance();
    test::ScopedCatalogue installed{catalogue};
    DiscoveriesManager first;
    first.buildDatabase();
    // Copied out before the second build, which writes to the same catalogue items.
    const auto built = derivedValues(catalogue);
    // Every live item of the 36 groups; the obsolete groups are replaced on read and carry no values.
    EXPECT_EQ(built.size(), 175u);
    EXPECT_FALSE(log.contains("Rarity propagation stopped"));

    DiscoveriesManager afterReLogin;
    afterReLogin.buildDatabase();
    const auto rebuilt = derivedValues(catalogue);
    // Must be fatal, since the loop below indexes both lists by the size of the first.
    ASSERT_EQ(rebuilt.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(rebuilt[i].first, built[i].first);
        EXPECT_TRUE(rebuilt[i].second == built[i].second) << built[i].first;
    }
    for (const auto& [id, values] : built) {
        EXPECT_GE(values.sellPrice, 1) << id;
        EXPECT_GE(values.purchasePrice, 1) << id;
    }
}

}  // namespace
}  // namespace bw
