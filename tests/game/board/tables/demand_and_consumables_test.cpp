/*
 * Tests how task demand is counted down a merge chain, which defaults sparse offer and
 * monetization JSON gets, and how collected consumables and offer saves reach the player's
 * balances and record. The demand tests hand tasks and a count function straight to
 * getCurrentDemand, so they need the item list but no managers or queue. The consumables tests
 * derive from a fixture that starts the managers, and they compare balances before and after or
 * drain them first. ItemsList is a shared instance, so the test that changes one of its items puts
 * it back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/board/tables/main_table_consumables_actions.h"
#include "game/board/tables/merge_demand.h"
#include "game/board/tables/merge_monetization_status.h"
#include "game/board/tables/merge_store_offer.h"
#include "game/board/tables/store_offer_save_action.h"
#include "game/content/catalogue/items_list.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "support/board/tables_fixture.h"

namespace bw {
namespace {

// Stands for a player who holds nothing, so the expected numbers come from the tasks alone.
std::int32_t countNone(const std::string&) {
    return 0;
}

TEST(MergeDemandTest, TwoOfALevelThreeItemAskDoublingAmountsDownTheChain) {
    ItemsList::Instance();
    const MergeDemand demand = getCurrentDemand({{{"tool:3", 2}}}, countNone);
    const MergeGroupDemand& tools = demand.groupDemands.at("tool");
    // Each level down doubles the amount: 2 of tool:3 ask 4 of tool:2, 8 of tool:1 and 16 of
    // tool:0. The second number is the distance in levels up to the named item.
    const std::pair<const char*, std::pair<std::int32_t, std::int32_t>> expected[] = {
        {"tool:3", {2, 0}}, {"tool:2", {4, 1}}, {"tool:1", {8, 2}}, {"tool:0", {16, 3}}};
    for (const auto& [id, demandAndLevels] : expected) {
        SCOPED_TRACE(id);
        const MergeItemDemand& item = tools.itemDemands.at(id);
        EXPECT_EQ(item.demand, demandAndLevels.first);
        EXPECT_EQ(item.levelsTillRequiredForTask, demandAndLevels.second);
        EXPECT_EQ(item.demandMode, DemandMode::AllowAdvertising | DemandMode::AllowBubble);
    }
    EXPECT_EQ(tools.itemDemands.size(), 4u);
    EXPECT_EQ(tools.maxLevelInPossession, 0);
}

TEST(MergeDemandTest, ALevelThatProhibitsAdvertisingIsLeftOutAndTheDoublingGoesOn) {
    // The item belongs to the shared list, so the flag goes back right after the call, before at()
    // can throw or a check can fail.
    const MergeItemPtr level1 = ItemsList::Instance().getItem("tool", 1);
    const bool before = level1->prohibitAdvertising;
    level1->prohibitAdvertising = true;
    const MergeDemand demand = getCurrentDemand({{{"tool:3", 2}}}, countNone);
    level1->prohibitAdvertising = before;
    const MergeGroupDemand& tools = demand.groupDemands.at("tool");
    EXPECT_FALSE(tools.itemDemands.contains("tool:1"));
    // tool:1 would have asked for 8. It has no entry, yet tool:0 still gets 2 x 8 = 16.
    EXPECT_EQ(tools.itemDemands.at("tool:0").demand, 16);
}

TEST(MergeDemandTest, TasksAddUpANamedItemKeepsLevelsTillZeroAndHeldLevelsRaiseTheChainsTop) {
    ItemsList::Instance();
    // tool:3 is asked for 1 + 1 = 2. tool:2 gets 1 by name plus 2 x 2 from tool:3, so 5; the three
    // held ones are reported beside the demand and not subtracted from it.
    const MergeDemand demand = getCurrentDemand({{{"tool:3", 1}}, {{"tool:2", 1}, {"tool:3", 1}}},
                                                [](const std::string& id) { return id == "tool:2" ? 3 : 0; });
    const MergeGroupDemand& tools = demand.groupDemands.at("tool");
    EXPECT_EQ(tools.itemDemands.at("tool:3").demand, 2);
    EXPECT_EQ(tools.itemDemands.at("tool:2").demand, 1 + 4) << "named once and twice below tool:3";
    // Being named in a task wins over the distance of 1 that tool:3 alone would give.
    EXPECT_EQ(tools.itemDemands.at("tool:2").levelsTillRequiredForTask, 0);
    EXPECT_EQ(tools.itemDemands.at("tool:2").inPossession, 3);
    // The top held level comes from the count function: tool:2 is the one item with a count above
    // zero.
    EXPECT_EQ(tools.maxLevelInPossession, 2);
}

TEST(BoardOfferRecordsTest, AnOfferItemWithoutPlacementReportsFromTheFlashSale) {
    const auto item = JSONObject::read<MergeOfferItem>(JSONObject::createFromString(R"({"price": 7})"));
    EXPECT_EQ(item.placement, RefererCategory::GameStoreFlashSale);
    EXPECT_EQ(item.itemQuantity, MergeItemQuantity());
    EXPECT_EQ(static_cast<std::int32_t>(item.currency), 0);
    // Comparing the JSON of both sides checks that an empty object reads as the default status.
    const auto status = JSONObject::read<MergeMonetizationStatus>(JSONObject::createFromString("{}"));
    EXPECT_EQ(status.toJSON().ToString(), MergeMonetizationStatus().toJSON().ToString());
}

class BoardConsumablesTest : public test::TablesFixture {
protected:
    BoardConsumablesTest() { startManagers(); }
    MainTableConsumablesActions actions{nullptr, std::nullopt};
};

TEST_F(BoardConsumablesTest, CollectedConsumablesReachTheirBalances) {
    struct Case {
        MergeConsumableType type;
        // A function and not a number, because the balance is read both before and after the
        // collection.
        std::function<std::int32_t()> balance;
        std::int32_t credited;
    };
    // The two booster rows expect 0: collecting 5 boosters must not leak into the coin or crystal
    // balance they are paired with.
    const Case cases[] = {
        {MergeConsumableType::Coins, [] { return CoinsManager::Instance().coinsQuantity(); }, 5},
        {MergeConsumableType::Crystals, [] { return CrystalsManager::Instance().crystalsQuantity(); }, 5},
        {MergeConsumableType::Experience, [] { return ExperienceManager::Instance().experience().value(); }, 5},
        {MergeConsumableType::SplitBooster, [] { return CoinsManager::Instance().coinsQuantity(); }, 0},
        {MergeConsumableType::SuperchargerBooster, [] { return CrystalsManager::Instance().crystalsQuantity(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Balances may not start at zero, so the difference is compared.
        const std::int32_t before = c.balance();
        actions.collectConsumables("x:0", c.type, MergeConsumableSource::PickFromBoard, 5, std::nullopt);
        EXPECT_EQ(c.balance() - before, c.credited);
    }
}

TEST_F(BoardConsumablesTest, TakingBackCoinsThatWereSpentIsRefused) {
    actions.collectConsumables("tool:0", MergeConsumableType::Coins, MergeConsumableSource::Sell, 4, std::nullopt);
    const std::int32_t held = CoinsManager::Instance().coinsQuantity();
    // Spending the whole balance leaves less than the 4 coins the undo asks for, which is what
    // forces the refusal.
    ASSERT_TRUE(CoinsManager::Instance().subtractCoins("spent", held, RefererCategory::Unknown, std::nullopt));
    EXPECT_FALSE(actions.subtractConsumables("tool:0", MergeConsumableType::Coins, MergeConsumableSource::SellUndo, 4));
    EXPECT_FALSE(actions.subtractConsumables("tool:0", MergeConsumableType::Energy, MergeConsumableSource::SellUndo, 1))
        << "energy cannot be taken back";
    EXPECT_EQ(MainTableConsumablesActions::getReferer(MergeConsumableSource::SellUndo), RefererCategory::MergeSellUndo);
}

TEST_F(BoardConsumablesTest, ANewOfferSaveReplacesTheQueuedOneAndTheRecordTakesIt) {
    MergeStoreOffer first;
    first.validUntil = 1000;
    MergeStoreOffer second = first;
    second.validUntil = 2000;
    // Both saves have the same action id, and that is what lets the second take the place of the
    // first in the queue.
    queue.pending.addAction(std::make_shared<StoreOfferSaveAction>(first), PendingActionMode::SaveLater);
    queue.pending.addAction(std::make_shared<StoreOfferSaveAction>(second), PendingActionMode::SaveLater);
    EXPECT_EQ(queuedOf(StoreOfferSaveAction::kActionId).size(), 1u);
    ASSERT_TRUE(record().mergeData->storeOffer);
    EXPECT_EQ(record().mergeData->storeOffer->json().getLong("validUntil"), 2000);
}

}  // namespace
}  // namespace bw
