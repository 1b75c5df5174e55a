/*
 * Checks what the catalogue's producers make, both by sampling getNext and by reading the computed
 * chances. The production index passed to getNext selects the step of a producer's list, and the
 * second argument may name a preferred item. Sampled shares are compared within a tolerance, which
 * works reliably because the fixture seeds the shared random source before each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/utils/random_source.h"
#include "core/utils/u_random.h"
#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_produced_items.h"
#include "game/content/catalogue/items_list.h"

namespace bw {
namespace {

class ProducerDrawsTest : public ::testing::Test {
protected:
    // GoogleTest constructs a new fixture for each test, so each one starts from the same seed
    // whatever ran before it. With a varying seed the tolerance checks could fail by chance.
    ProducerDrawsTest() { URandom::setSharedSource(std::make_shared<MersenneRandomSource>(20240607u)); }

    // Dereferences both the item and its producedItems, so the group and level must exist and must
    // produce something.
    static const MergeProducedItems& producedBy(const char* groupId, int level) {
        return *ItemsList::Instance().getItem(groupId, level)->producedItems;
    }

    // Shares of each made item over many productions at one index.
    static std::map<std::string, double> shares(const MergeProducedItems& produced, std::int32_t index, int draws) {
        // The index stays fixed over the loop, so this samples one step of the producer and not a
        // sequence. An item that was not drawn has no entry, and at() on it throws and fails the
        // test.
        std::map<std::string, double> counts;
        for (int i = 0; i < draws; ++i) counts[produced.getNext(index, nullptr).item->serializeId()] += 1.0;
        for (auto& [id, count] : counts) count /= draws;
        return counts;
    }
};

TEST_F(ProducerDrawsTest, ToolboxLevelThreeDrawsSeventyTenTwenty) {
    const MergeProducedItems& toolbox = producedBy("toolbox-creator", 3);
    const std::map<std::string, double> drawn = shares(toolbox, 0, 100000);
    ASSERT_EQ(drawn.size(), 3u);
    // Over 100000 draws a share of 0.70 has a standard deviation of about 0.0015, so the tolerance
    // of 0.01 is wide enough for chance but not for a wrong weight.
    EXPECT_NEAR(drawn.at("tool:0"), 0.70, 0.01);
    EXPECT_NEAR(drawn.at("tool:1"), 0.10, 0.01);
    EXPECT_NEAR(drawn.at("paint:0"), 0.20, 0.01);

    const std::map<std::string, float> chances = toolbox.getProducedProbabilities();
    EXPECT_FLOAT_EQ(chances.at("tool:0"), 0.70f);
    EXPECT_FLOAT_EQ(chances.at("tool:1"), 0.10f);
    EXPECT_FLOAT_EQ(chances.at("paint:0"), 0.20f);

    const MergeItem& item = *ItemsList::Instance().getItem("toolbox-creator", 3);
    EXPECT_EQ(item.itemRespawnTime(), 163636);
    EXPECT_EQ(item.minBatchSize, 8);
}

TEST_F(ProducerDrawsTest, EnergyChestLevelZeroChances) {
    const std::map<std::string, float> chances = producedBy("chest-energy", 0).getProducedProbabilities();
    // Each chance is a weight over the sum of the weights, 50 + 25 + 10 + 5 = 90, so energy:0
    // comes to about 0.556.
    EXPECT_FLOAT_EQ(chances.at("energy:0"), 50.0f / 90.0f);
    EXPECT_FLOAT_EQ(chances.at("energy:1"), 25.0f / 90.0f);
    EXPECT_FLOAT_EQ(chances.at("energy:2"), 10.0f / 90.0f);
    EXPECT_FLOAT_EQ(chances.at("energy:3"), 5.0f / 90.0f);
}

TEST_F(ProducerDrawsTest, WebFurnitureChestGivesWebbedItemsInItsOrder) {
    const MergeProducedItems& chest = producedBy("chest-web-furniture", 0);
    for (std::int32_t index : {0, 1}) {
        const NewMergeItem made = chest.getNext(index, nullptr);
        EXPECT_EQ(made.item->serializeId(), "furniture:0") << index;
        // The web comes from the post processor, which changes the cell content and not the shared
        // catalogue item. It has to run after the content is built from the item.
        MergeCellContent content(made.item);
        made.postProcessor->process(content);
        EXPECT_EQ(content.blockingLayers, BlockingLayerType::BlockedVisible);
    }
    const std::map<std::string, double> third = shares(chest, 2, 20000);
    EXPECT_NEAR(third.at("furniture:0"), 0.8, 0.02);
    EXPECT_NEAR(third.at("furniture:1"), 0.2, 0.02);
    EXPECT_EQ(chest.getNext(3, nullptr).item->serializeId(), "planks:0");
}

TEST_F(ProducerDrawsTest, ToyPileGivesFiveToys) {
    const MergeItem& pile = *ItemsList::Instance().getItem("toy-pile", 2);
    EXPECT_EQ(pile.productionLimit, 5);
    for (std::int32_t made = 0; made < pile.productionLimit; ++made) {
        EXPECT_EQ(pile.producedItems->getNext(made, nullptr).item->serializeId(), "toy:0");
    }
    // The lower levels have null producedItems, so a caller must check the pointer before drawing.
    EXPECT_EQ(ItemsList::Instance().getItem("toy-pile", 0)->producedItems, nullptr);
    EXPECT_EQ(ItemsList::Instance().getItem("toy-pile", 1)->producedItems, nullptr);
}

TEST_F(ProducerDrawsTest, LevelUpChestGivesItsListInOrder) {
    const MergeProducedItems& chest = producedBy("chest-levelup", 0);
    std::vector<std::string> made;
    for (std::int32_t index = 0; index < 6; ++index) made.push_back(chest.getNext(index, nullptr).item->serializeId());
    EXPECT_EQ(made, (std::vector<std::string>{"fastfoodpastry-creator:0", "energy:1", "energy:1", "toolbox-creator:0",
                                              "energy:1", "energy:1"}));
}

TEST_F(ProducerDrawsTest, PreferredItemIsMadeWhenTheProducerCanMakeIt) {
    const MergeProducedItems& toolbox = producedBy("toolbox-creator", 4);
    const MergeItemPtr paint = ItemsList::Instance().getItem("paint", 0);
    // Repeated twenty times so that lucky random draws can hardly pass for the preference being
    // followed.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(toolbox.getNext(0, paint.get()).item, paint);
    const MergeItemPtr toy = ItemsList::Instance().getItem("toy", 0);
    // A preferred item that the toolbox cannot make is ignored, and the draw still gives one of
    // its own items.
    EXPECT_NE(toolbox.getNext(0, toy.get()).item, toy);
}

}  // namespace
}  // namespace bw
