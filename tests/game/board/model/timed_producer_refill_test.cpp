/*
 * Checks how producers with a timed batch earn their items back and when they work again. The
 * first fixture adds a made-up producer with round numbers to the catalogue, sets its last respawn
 * time back and recalculates its timer; the second starts a board with emptied shops from the real
 * catalogue and reads the timers that result. The exact time comparisons need a board clock that
 * stands still while a case runs.
 */
#include <gtest/gtest.h>

#include "game/board/model/board_clock.h"
#include "game/board/model/merge_produced_items.h"
#include "game/content/catalogue/items_list.h"
#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

using test::contentOf;

// The item catalogue with one more chain: a tap producer refilling 10 items per minute, producing again only once
// 5 of them are back.
class WellCatalogue : public IMergeItemsCatalogue {
public:
    // One item takes a tenth of the batch time: 60000 ms / 10 items = 6000 ms. Both constants must
    // change along with productionItemsInBatch or each other.
    static constexpr std::int64_t kBatchRespawn = 60000;
    static constexpr std::int64_t kPerItem = 6000;

    WellCatalogue() {
        well_->id = "well";
        auto item = std::make_shared<MergeItem>();
        item->groupId = "well";
        item->mergeAbility = MergeAbility::NonMergeable;
        item->productionMode = ProductionMode::FreeProduction;
        item->productionRenewals = ProductionRenewals::TimeConstrained;
        item->productionItemsInBatch = 10;
        item->productionBatchRespawn = kBatchRespawn;
        item->minBatchSize = 5;
        item->producedItems = std::make_shared<MergeProducedItems>();
        item->producedItems->fixedItems = std::vector<ProducedFixedItem>{{"tool", 0, nullptr}};
        well_->items = {item};
        // Comes last so that a lookup made through this half-built catalogue already finds the
        // well's item. well_ exists by now because its initialiser runs before the constructor
        // body, and virtual calls made during construction reach the overrides of this class.
        item->producedItems->generateProbabilityPairs(*this);
    }
    MergeItemGroupPtr getGroup(std::string_view groupId) const override {
        return groupId == "well" ? well_ : ItemsList::Instance().getGroup(groupId);
    }
    MergeItemPtr getItem(std::string_view groupId, std::int32_t level) const override {
        return groupId == "well" ? well_->getItemWithLevel(level) : ItemsList::Instance().getItem(groupId, level);
    }
    MergeItemPtr getItemBySerializationId(std::string_view id) const override {
        return id == "well:0" ? well_->items.front() : ItemsList::Instance().getItemBySerializationId(id);
    }
    std::vector<MergeItemPtr> getAllItems() const override {
        std::vector<MergeItemPtr> all = ItemsList::Instance().getAllItems();
        all.push_back(well_->items.front());
        return all;
    }

private:
    MergeItemGroupPtr well_ = std::make_shared<MergeItemGroup>();
};

class TimedProducerRefillTest : public test::BoardGameFixture {
protected:
    static constexpr Point kWell{3, 3};

    TimedProducerRefillTest() {
        // The catalogue members are initialised before this body runs, so the well can already be
        // looked up.
        auto well = contentOf("well", 0);
        well->remainingItems = 0;
        startWith({{kWell, well}});
    }
    MergeCell& wellCell() { return *harness.mechanics().getCell(kWell); }
    // Empties the well as if its last item had been taken `elapsed` ms ago, then recalculates its timer twice, as
    // the frame whose wait ends and the next one do: the first earns the items, the second lifts the wait for the
    // minimum batch.
    MergeCellContent& emptiedFor(std::int64_t elapsed) {
        MergeCellContent& well = *wellCell().content;
        // The cases reuse one cell, so what the last one left in these three fields is
        // overwritten. timeConstraintInfo is not touched here; the recalculations must set or
        // clear it.
        well.remainingItems = 0;
        well.tag = MergeCellContentTag::None;
        well.lastItemRespawn = BoardClock::backendNow() - elapsed;
        harness.mechanics().recalculateTimeConstraint(wellCell());
        harness.mechanics().recalculateTimeConstraint(wellCell());
        return well;
    }

    WellCatalogue catalogue;
    test::ScopedCatalogue installed{catalogue};
};

TEST_F(TimedProducerRefillTest, AnEmptiedProducerEarnsOneItemEverySixSecondsAndWaitsForFive) {
    struct Case {
        std::int64_t elapsed;
        std::int32_t items;
        bool waiting;  // a timer record is shown and the producer does not produce
    };
    // Items are elapsed / 6000 rounded down and capped at 10: 29999 ms gives 4 and still waits,
    // 30000 ms gives 5 and ends the wait, 600000 ms gives 10, not 100.
    const Case cases[] = {
        {0, 0, true},      {5999, 0, true},   {6000, 1, true},   {12000, 2, true},   {29999, 4, true},
        {30000, 5, false}, {36000, 6, false}, {59999, 9, false}, {60000, 10, false}, {600000, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        const std::int64_t start = BoardClock::backendNow() - c.elapsed;
        const MergeCellContent& well = emptiedFor(c.elapsed);
        EXPECT_EQ(well.remainingItems, c.items);
        EXPECT_EQ(well.timeConstraintInfo.has_value(), c.waiting);
        EXPECT_EQ(harness.game().mergeRules().canProduceFromContent(&wellCell()) == MergeProducedByInteraction::Click,
                  !c.waiting);
        if (c.waiting) {
            EXPECT_EQ(well.tag, MergeCellContentTag::NeedsMinBatchRespawned);
            // The timer covers the whole wait for five items, not the next item alone. After 12000
            // ms lastItemRespawn has moved on to start + 12000, yet the record still runs from
            // start to start + 30000.
            EXPECT_EQ(well.timeConstraintInfo->timeFrom, start);
            EXPECT_EQ(well.timeConstraintInfo->timeTo, start + 5 * WellCatalogue::kPerItem);
        } else {
            EXPECT_EQ(well.tag, MergeCellContentTag::None);
        }
        if (c.items == 10) {
            EXPECT_EQ(well.lastItemRespawn, BoardClock::backendNow()) << "a full batch refills from now on";
        } else if (c.items > 0) {
            // After 29999 ms four items are earned and lastItemRespawn is start + 24000, which
            // leaves 5999 ms counted towards the fifth.
            EXPECT_EQ(well.lastItemRespawn, start + c.items * WellCatalogue::kPerItem)
                << "the part of an item already under way is kept";
        }
    }
}

TEST_F(TimedProducerRefillTest, ATapProducesNothingBeforeTheFifthItemIsBackAndOneItemAfter) {
    emptiedFor(29999);
    harness.tap(kWell);
    harness.tap(kWell);
    EXPECT_EQ(harness.itemAt({2, 3}), "");
    EXPECT_EQ(harness.itemAt({4, 3}), "");
    EXPECT_EQ(wellCell().content->remainingItems, 4);

    // Sets the well back to empty first, so the 4 items from the first half do not count.
    emptiedFor(30000);
    harness.tap(kWell);
    harness.tap(kWell);
    std::int32_t tools = 0;
    for (const MergeCell& cell : harness.game().currentTable()) {
        if (cell.content && cell.content->item->serializeId() == "tool:0") ++tools;
    }
    // How many of the two taps produce is left open. The setup places nothing but the well, so a
    // tool:0 found here came from it, and the stock must have dropped from 5 by exactly that
    // number.
    EXPECT_GE(tools, 1);
    EXPECT_EQ(wellCell().content->remainingItems, 5 - tools);
    EXPECT_FALSE(wellCell().content->timeConstraintInfo.has_value()) << "it works while the batch refills";
}

// The Toy Shop of the catalogue, emptied: it waits until the items of its minimum batch are back, not for its whole
// batch; at level 3 that is 3 of 5 toy piles of a 3 h batch, 1 h 48 min.
class ToyShopTimerTest : public test::BoardGameFixture {
protected:
    struct Shop {
        std::int32_t level;
        Point cell;
        std::int32_t batch;
        std::int64_t refill;
        std::int32_t minBatch;
    };
    static constexpr std::int64_t kMinute = 60000;
    static constexpr Shop kShops[] = {
        {3, {1, 3}, 5, 180 * kMinute, 3},
        {4, {3, 3}, 11, 150 * kMinute, 3},
        {5, {5, 3}, 21, 90 * kMinute, 5},
    };

    ToyShopTimerTest() {
        test::BoardContents shops;
        for (const Shop& shop : kShops) {
            auto content = contentOf("toy-creator", shop.level);
            content->remainingItems = 0;
            content->lastItemRespawn = BoardClock::backendNow();
            shops.emplace_back(shop.cell, content);
        }
        startWith(shops);
    }
};

TEST_F(ToyShopTimerTest, AnEmptiedToyShopWaitsForItsMinimumBatch) {
    for (const Shop& shop : kShops) {
        SCOPED_TRACE(shop.level);
        const MergeCellContent& content = *harness.mechanics().getCell(shop.cell)->content;
        ASSERT_EQ(content.item->productionItemsInBatch, shop.batch);
        ASSERT_EQ(content.item->productionBatchRespawn, shop.refill);
        ASSERT_EQ(content.item->minBatchSize, shop.minBatch);
        ASSERT_TRUE(content.timeConstraintInfo.has_value());
        const std::int64_t wait = content.timeConstraintInfo->timeTo - content.timeConstraintInfo->timeFrom;
        // Divides before multiplying, and the order matters because the division drops the
        // remainder: at level 4, 9000000 / 11 = 818181 ms per item and three take 2454543 ms,
        // while multiplying first would give 2454545.
        EXPECT_EQ(wait, shop.refill / shop.batch * shop.minBatch);
        EXPECT_LT(wait, shop.refill);
    }
    // Checks the end of the wait against the clock as well as its length: 180 min / 5 * 3 = 108
    // min, counted from the lastItemRespawn that the constructor set to now.
    EXPECT_EQ(
        harness.mechanics().getCell(kShops[0].cell)->content->timeConstraintInfo->timeTo - BoardClock::backendNow(),
        108 * kMinute);
}

}  // namespace
}  // namespace bw
