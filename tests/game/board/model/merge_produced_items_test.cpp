/*
 * Checks how a producer chooses its next item, and how items, quantities and benefits are written
 * and compared. A producer is given weighted groups, a fixed list or a sequence of weighted
 * choices, then prepared against a catalogue by generateProbabilityPairs, and asked through
 * getNext with an index and an optional preferred item. Weighted producers ignore the index and
 * draw from the shared random source, which tests seed or script to know the result. Preparing
 * weighted groups also takes one draw from that source, so the moment a script is installed
 * matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/u_random.h"
#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_item_id.h"
#include "game/board/model/merge_item_quantity.h"
#include "game/board/model/merge_produced_items.h"
#include "support/board/board_fixture.h"

namespace bw {
namespace {

using test::FixtureCatalogue;
using test::ScopedCatalogue;

class MergeProducedItemsTest : public ::testing::Test {
protected:
    MergeProducedItemsTest() {
        catalogue.addChain("toy", 7);
        catalogue.addChain("tool", 12);
        catalogue.addChain("paint", 10);
    }
    // The random source is shared by the whole process, so a script left installed would feed its
    // numbers to later tests.
    ~MergeProducedItemsTest() override { test::seedSharedRandom(1); }

    static ProducedGroup group(std::string id, LevelProbabilityMap weights,
                               MergeContentPostProcessorPtr postProcessor = nullptr) {
        return ProducedGroup{std::move(id), std::move(postProcessor), std::move(weights)};
    }

    // Prepares the pairs before returning, which consumes one random draw for the shuffle. A
    // caller that scripts the source first has to supply that number too.
    MergeProducedItems weighted(std::vector<ProducedGroup> groups) {
        MergeProducedItems produced;
        produced.producedGroups = std::move(groups);
        produced.generateProbabilityPairs(catalogue);
        return produced;
    }

    void script(std::deque<std::int32_t> targets) {
        URandom::setSharedSource(std::make_shared<test::ScriptedRandomSource>(std::move(targets)));
    }

    FixtureCatalogue catalogue;
    // Declared after the catalogue it refers to, so it is destroyed first and never points at a
    // dead catalogue.
    ScopedCatalogue installed{catalogue};
};

TEST_F(MergeProducedItemsTest, SingleWeightAlwaysGivesItsLevel) {
    test::seedSharedRandom(7);
    const MergeProducedItems produced = weighted({group("toy", {{0, 100}})});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(produced.getNext(i, nullptr).item, catalogue.item("toy", 0));
}

TEST_F(MergeProducedItemsTest, WeightIntervalsFollowThePairOrder) {
    const std::vector<ItemProbabilityPair> pairs = {{catalogue.item("toy", 0), 60, nullptr},
                                                    {catalogue.item("toy", 1), 30, nullptr},
                                                    {catalogue.item("toy", 2), 10, nullptr}};
    const struct {
        std::int32_t target;
        std::int32_t level;
    } cases[] = {{0, 0}, {59, 0}, {60, 1}, {89, 1}, {90, 2}, {99, 2}, {100, 0}, {-1, 0}};
    // The weights 60, 30 and 10 cover the targets 0 to 59, 60 to 89 and 90 to 99. Targets outside
    // that range, here 100 and -1, fall back to the first pair.
    for (const auto& c : cases) {
        const ItemProbabilityPair* pair = ProbabilityManager::getRandomElement(pairs, 100, c.target);
        ASSERT_NE(pair, nullptr);
        // The pair holds its item weakly, so lock() gives an item only while the catalogue still
        // owns it.
        EXPECT_EQ(pair->item.lock()->level, c.level) << "target " << c.target;
    }
    EXPECT_EQ(ProbabilityManager::getRandomElement({}, 0, 0), nullptr);
}

TEST_F(MergeProducedItemsTest, ShuffledPairsKeepTheirIntervalSizes) {
    const MergeProducedItems produced = weighted({group("toy", {{0, 60}, {1, 30}, {2, 10}})});
    ASSERT_EQ(produced.totalProbability, 100);
    std::deque<std::int32_t> everyTarget;
    for (std::int32_t target = 0; target < 100; ++target) everyTarget.push_back(target);
    // The script is installed after the preparation. Earlier, the shuffle would use up the first
    // target and leave 99 for the 100 picks below.
    script(everyTarget);

    std::map<std::int32_t, int> byLevel;
    for (int i = 0; i < 100; ++i) ++byLevel[produced.getNext(0, nullptr).item->level];
    // Each target from 0 to 99 is drawn once, so the counts equal the weights however the pairs
    // were shuffled.
    EXPECT_EQ(byLevel, (std::map<std::int32_t, int>{{0, 60}, {1, 30}, {2, 10}}));
}

TEST_F(MergeProducedItemsTest, SeededDrawsFollowTheWeightsOverSeveralGroups) {
    test::seedSharedRandom(20240601);
    const MergeProducedItems produced = weighted({group("tool", {{0, 70}, {1, 10}}), group("paint", {{0, 20}})});
    std::map<std::string, int> counts;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) ++counts[produced.getNext(0, nullptr).item->serializeId()];
    // The weights of both groups share one total of 100. At 100000 draws the standard deviation
    // for 0.70 is about 0.0015, so the margin of 0.01 is nearly seven of them wide.
    EXPECT_NEAR(counts["tool:0"] / double(kDraws), 0.70, 0.01);
    EXPECT_NEAR(counts["tool:1"] / double(kDraws), 0.10, 0.01);
    EXPECT_NEAR(counts["paint:0"] / double(kDraws), 0.20, 0.01);
    EXPECT_EQ(counts.size(), 3u);
}

TEST_F(MergeProducedItemsTest, FixedSequenceIsIndexedAndClamped) {
    MergeProducedItems produced;
    produced.fixedItems =
        std::vector<ProducedFixedItem>{{"toy", 1, nullptr}, {"toy", 2, nullptr}, {"tool", 3, nullptr}};
    produced.generateProbabilityPairs(catalogue);

    EXPECT_TRUE(produced.fixedItemsMode);
    // In a fixed list each entry counts as one, so the total is the number of entries.
    EXPECT_EQ(produced.totalProbability, 3);
    EXPECT_EQ(produced.getFixedItemsCount(), 3);
    const struct {
        std::int32_t index;
        // An index past the end repeats the last entry, so 7 gives tool:3, and a negative one
        // gives the first.
        const char* id;
    } cases[] = {{0, "toy:1"}, {1, "toy:2"}, {2, "tool:3"}, {7, "tool:3"}, {-1, "toy:1"}};
    for (const auto& c : cases) EXPECT_EQ(produced.getNext(c.index, nullptr).item->serializeId(), c.id) << c.index;
    EXPECT_EQ(produced.getNext(0, catalogue.item("tool", 3).get()).item->serializeId(), "toy:1")
        << "a fixed sequence ignores the preferred item";
}

TEST_F(MergeProducedItemsTest, PreferredItemReplacesTheDrawOnlyWhenItCanBeMade) {
    script({0, 0});
    const MergeProducedItems produced = weighted({group("toy", {{0, 1}, {1, 1}})});
    const MergeItemPtr cannotMake = catalogue.item("tool", 0);
    const MergeItemPtr drawn = produced.getNext(0, nullptr).item;
    EXPECT_EQ(produced.getNext(0, cannotMake.get()).item, drawn);

    // Which of the two toys was drawn depends on the shuffle, so the test prefers whichever one
    // was not drawn. That way the result can only come from the preference.
    const MergeItemPtr other = drawn->level == 0 ? catalogue.item("toy", 1) : catalogue.item("toy", 0);
    EXPECT_EQ(produced.getNext(0, other.get()).item, other);
}

TEST_F(MergeProducedItemsTest, SequenceOfWeightedChoicesDrawsFromTheEntryAtTheIndex) {
    const MergeContentPostProcessorPtr& webbed = MergeProducedItems::switchToBlockedItem();
    MergeProducedItems produced;
    produced.setFixedRandomItems({group("toy", {{0, 100}}, webbed), group("toy", {{0, 100}}, webbed),
                                  group("tool", {{0, 80}, {1, 20}}, webbed)});
    produced.generateProbabilityPairs(catalogue);

    EXPECT_TRUE(produced.fixedItemsMode);
    EXPECT_EQ(produced.getFixedItemsCount(), 3);
    ASSERT_TRUE(produced.getFixedItems().has_value());
    EXPECT_EQ(produced.getNext(0, nullptr).item->serializeId(), "toy:0");
    EXPECT_EQ(produced.getNext(1, nullptr).item->serializeId(), "toy:0");
    // Index 9 is clamped to the last entry. Just the group is compared, because the 80 to 20 draw
    // may give either level.
    for (std::int32_t index : {2, 9}) EXPECT_EQ(produced.getNext(index, nullptr).item->groupId, "tool");
    // Unlike a plain fixed list, a weighted entry honours the preferred item, provided that entry
    // can make it: tool:1 is among the choices at index 2.
    EXPECT_EQ(produced.getNext(2, catalogue.item("tool", 1).get()).item->serializeId(), "tool:1");

    const NewMergeItem result = produced.getNext(0, nullptr);
    EXPECT_EQ(result.postProcessor, webbed);
    MergeCellContent content(result.item);
    // getNext hands the post-processor back beside the item, and the blocking layer appears once
    // it is run on the content built from that item.
    result.postProcessor->process(content);
    EXPECT_EQ(content.blockingLayers, BlockingLayerType::BlockedVisible);
}

TEST_F(MergeProducedItemsTest, SequenceChancesHalveTheWeightOfEarlierEntries) {
    MergeProducedItems produced;
    produced.setFixedRandomItems({group("toy", {{0, 100}}), group("toy", {{1, 100}}), group("tool", {{0, 100}})});
    produced.generateProbabilityPairs(catalogue);

    const std::map<std::string, float> chances = produced.getProducedProbabilities();
    ASSERT_EQ(chances.size(), 3u);
    // Each further entry takes half and halves what came before: toy:0 starts at 1, drops to 0.5
    // when toy:1 joins with 0.5, and both drop to 0.25 when tool:0 takes 0.5. The chances still
    // add up to 1.
    EXPECT_FLOAT_EQ(chances.at("toy:0"), 0.25f);
    EXPECT_FLOAT_EQ(chances.at("toy:1"), 0.25f);
    EXPECT_FLOAT_EQ(chances.at("tool:0"), 0.5f);
}

TEST_F(MergeProducedItemsTest, WeightedChancesAndProducedItems) {
    const MergeProducedItems produced = weighted({group("tool", {{0, 70}, {1, 10}}), group("paint", {{0, 20}})});
    const std::map<std::string, float> chances = produced.getProducedProbabilities();
    EXPECT_FLOAT_EQ(chances.at("tool:0"), 0.7f);
    EXPECT_FLOAT_EQ(chances.at("tool:1"), 0.1f);
    EXPECT_FLOAT_EQ(chances.at("paint:0"), 0.2f);

    MergeProducedItems repeated;
    repeated.fixedItems = std::vector<ProducedFixedItem>{{"toy", 0, nullptr}, {"toy", 1, nullptr}, {"toy", 0, nullptr}};
    repeated.generateProbabilityPairs(catalogue);
    std::vector<std::string> ids;
    for (const MergeItemPtr& item : repeated.getProducedItems()) ids.push_back(item->serializeId());
    // toy:0 stands twice in the sequence but is listed once.
    EXPECT_EQ(ids, (std::vector<std::string>{"toy:0", "toy:1"}));
}

TEST_F(MergeProducedItemsTest, UnknownGroupStopsThePreparation) {
    MergeProducedItems produced;
    produced.producedGroups = std::vector<ProducedGroup>{group("toy", {{0, 1}}), group("piggy", {{0, 1}})};
    try {
        produced.generateProbabilityPairs(catalogue);
        // FAIL records the failure and returns from the test, so it is reached only when the
        // preparation did not throw.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "GroupId: piggy is not found");
    }
}

TEST_F(MergeProducedItemsTest, DebugSwitchLogsEveryPick) {
    test::LogCapture log;
    script({0, 42});  // the seed of the pairs' shuffle, then the pick
    const MergeProducedItems produced = weighted({group("toy", {{3, 100}})});
    MergeProducedItems::debugProbabilities = true;
    produced.getNext(0, nullptr);
    // The switch is static, so leaving it on would make later tests log their picks as well.
    MergeProducedItems::debugProbabilities = false;
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"New item 42/100(42.00%) toy:3"}));
}

TEST(MergeItemRecordsTest, QuantityAndBenefitRoundTrip) {
    const MergeItemQuantity quantity("toy:3", 3);
    EXPECT_EQ(quantity.toJSON().ToString(), R"({"m":"toy:3","a":3})");
    EXPECT_EQ(JSONObject::read<MergeItemQuantity>(quantity.toJSON()), quantity);

    const MergeItemBenefit benefit("tool:1", 2, "main");
    EXPECT_EQ(benefit.toJSON().ToString(), R"({"m":"tool:1","a":2,"tableId":"main"})");
    EXPECT_EQ(JSONObject::read<MergeItemBenefit>(benefit.toJSON()), benefit);
    // Item and amount are the same here; the differing table alone makes the benefits unequal.
    EXPECT_FALSE(JSONObject::read<MergeItemBenefit>(benefit.toJSON()) == MergeItemBenefit("tool:1", 2, "event"));
}

TEST(MergeItemRecordsTest, ItemIdsAndDerivedValues) {
    const MergeItemId id{"toy", 3};
    EXPECT_EQ(id.serializeId(), "toy:3");
    EXPECT_EQ(id, (MergeItemId{"toy", 3}));
    EXPECT_EQ(MergeItemId({"", 5}).hashCode(), 5u);

    MergeItem item;
    item.groupId = "toolbox-creator";
    item.level = 3;
    item.productionItemsInBatch = 33;
    item.productionBatchRespawn = MergeItem::hours(1) + MergeItem::minutes(30);
    EXPECT_EQ(item.serializeId(), "toolbox-creator:3");
    // Levels count from 0 inside the game and from 1 on display.
    EXPECT_EQ(item.displayLevel(), 4);
    // One hour and thirty minutes are 5400000 milliseconds; shared among 33 items that is
    // 163636.36, cut to a whole number.
    EXPECT_EQ(item.itemRespawnTime(), 163636);
    item.productionItemsInBatch = 0;
    // An empty batch gives 0 instead of dividing by zero.
    EXPECT_EQ(item.itemRespawnTime(), 0);
    EXPECT_FLOAT_EQ(MergeItem::dollarRarity(0.2f), 10.0f);
    EXPECT_EQ(item.highlightColor, (ItemHighlightColor{1, 1, 1, 1}));
}

}  // namespace
}  // namespace bw
