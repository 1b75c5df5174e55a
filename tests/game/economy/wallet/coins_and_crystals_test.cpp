/*
 * Checks how the coin and crystal managers change the player record, queue an action for the
 * server and report to analytics. A manager call queues an action, applying that action updates
 * the record, and the manager then shows the republished amount, so the tests look at several of
 * these places after one call. The fixture fills the record before both managers run init, which
 * starts its tests at 100 coins and 10 crystals. The CurrencyReplayTest cases leave the managers
 * out and work on the action objects themselves.
 */
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/currency_actions.h"
#include "support/economy/economy_fixture.h"

namespace bw {
namespace {

using Analytics = test::RecordingAnalytics;

class CoinsAndCrystalsTest : public test::EconomyFixture {
protected:
    CoinsAndCrystalsTest() {
        // The amounts must be in the record before init runs, because a manager shows 0 until its
        // init has read them.
        record().coreData->coins = 100;
        record().coreData->crystals = 10;
        CrystalsManager::Instance().init();
        CoinsManager::Instance().init();
    }
    CoinsManager& coins() { return CoinsManager::Instance(); }
    CrystalsManager& crystals() { return CrystalsManager::Instance(); }
};

TEST_F(CoinsAndCrystalsTest, InitReadsTheCurrentRecord) {
    EXPECT_EQ(coins().coinsQuantity(), 100);
    EXPECT_EQ(coins().coins().value(), 100);
    EXPECT_EQ(crystals().crystalsQuantity(), 10);
}

TEST_F(CoinsAndCrystalsTest, EnoughMeansAtLeastThePrice) {
    EXPECT_TRUE(coins().isEnoughCoins(100));
    EXPECT_FALSE(coins().isEnoughCoins(101));
    EXPECT_TRUE(crystals().isEnoughCrystals(10));
    EXPECT_FALSE(crystals().isEnoughCrystals(11));
}

TEST_F(CoinsAndCrystalsTest, AddingCoinsQueuesAppliesAndReports) {
    // SaveLater still queues the action and applies it at once, 100 + 25 = 125. It only leaves the
    // delivery unplanned, unlike the subtractCoins call without a mode in the next test, after
    // which a send is planned.
    coins().addCoins(25, RefererCategory::BoardTask, std::nullopt, "task-1", PendingActionMode::SaveLater);
    EXPECT_EQ(queuedParams("economics.coins.add-coins"), (std::vector<std::string>{R"({"coins":25})"}));
    EXPECT_EQ(record().coreData->coins, 125);
    EXPECT_EQ(coins().coins().value(), 125) << "the queue republishes the record at once";
    EXPECT_FALSE(queue.pending.isSendPlanned()) << "SaveLater plans no delivery";
    EXPECT_EQ(analytics.economyEvents,
              (std::vector<Analytics::EconomyEvent>{
                  {GameEconomyType::Earned, PaymentCurrency::Coins, 25, RefererCategory::BoardTask, "task-1"}}));
}

TEST_F(CoinsAndCrystalsTest, SpendingCoinsQueuesTheAmountAndReportsTheUse) {
    EXPECT_TRUE(coins().subtractCoins("decor", 40, RefererCategory::MapTask, std::nullopt));
    EXPECT_EQ(queuedParams("economics.coins.use-coins"), (std::vector<std::string>{R"({"coins":40})"}));
    EXPECT_EQ(coins().coinsQuantity(), 60);
    EXPECT_TRUE(queue.pending.isSendPlanned());
    EXPECT_EQ(analytics.innerCurrencyUsages,
              (std::vector<Analytics::CurrencyUsage>{{"decor", 40, PaymentCurrency::Coins, RefererCategory::MapTask}}));
}

TEST_F(CoinsAndCrystalsTest, SpendingCoinsWithoutProductIdReportsNothing) {
    // Only the product id differs from the previous test. The coins are still taken, 100 - 40 =
    // 60, but no usage entry is recorded.
    EXPECT_TRUE(coins().subtractCoins("", 40, RefererCategory::MapTask, std::nullopt));
    EXPECT_EQ(coins().coinsQuantity(), 60);
    EXPECT_TRUE(analytics.innerCurrencyUsages.empty());
}

TEST_F(CoinsAndCrystalsTest, SpendingMoreCoinsThanHeldIsRefused) {
    // 250 exceeds the 100 held, so the manager refuses before it queues anything. The check
    // belongs to the manager: a UseCoinsAction of 250 applied directly would empty the balance
    // instead.
    EXPECT_FALSE(coins().subtractCoins("decor", 250, RefererCategory::MapTask, std::nullopt));
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(record().coreData->coins, 100);
    EXPECT_TRUE(analytics.innerCurrencyUsages.empty());
}

TEST_F(CoinsAndCrystalsTest, SpendingMoreCrystalsThanHeldIsRefused) {
    // Crystals follow the same rule as coins: 25 against 10 held is refused as a whole, with no
    // partial spending down to 0.
    EXPECT_FALSE(crystals().subtractCrystals("merge.speed-up.tool:3", 25, RefererCategory::MergeSpeedUp, std::nullopt));
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(record().coreData->crystals, 10);
    EXPECT_TRUE(analytics.crystalUsages.empty());
}

TEST_F(CoinsAndCrystalsTest, SpendingCrystalsQueuesTheAmountAndReportsTheUse) {
    // Spending the whole holding is allowed, since the price may equal the amount held, and it
    // leaves exactly 0.
    EXPECT_TRUE(crystals().subtractCrystals("merge.unblock-cell", 10, RefererCategory::MergeUnblockCell, std::nullopt));
    EXPECT_EQ(queuedParams("economics.crystals.use-crystals"), (std::vector<std::string>{R"({"crystals":10})"}));
    EXPECT_EQ(crystals().crystalsQuantity(), 0);
    EXPECT_EQ(analytics.crystalUsages,
              (std::vector<Analytics::CurrencyUsage>{
                  {"merge.unblock-cell", 10, PaymentCurrency::Crystals, RefererCategory::MergeUnblockCell}}));
}

TEST_F(CoinsAndCrystalsTest, AddingCrystalsReportsAnEarning) {
    crystals().addCrystals(30, RefererCategory::PiggyBank, std::nullopt, "", PendingActionMode::SaveLater);
    EXPECT_EQ(crystals().crystalsQuantity(), 40);
    // at(0) throws when no event was recorded, so a missing report fails the test instead of
    // reading past the end of the vector.
    EXPECT_EQ(analytics.economyEvents.at(0).currency, PaymentCurrency::Crystals);
    EXPECT_EQ(analytics.economyEvents.at(0).amount, 30);
}

TEST_F(CoinsAndCrystalsTest, CheatsQueueTheirOwnActionsAndReportNothing) {
    // Cheats change the balances like normal additions, 100 + 1000 and 10 + 500, but under
    // separate action ids and without an earning event, which keeps them out of the economy
    // statistics.
    coins().cheatAddCoins(1000);
    crystals().cheatAddCrystals(500);
    EXPECT_EQ(queuedParams("economics.coins.cheats-add-coins"), (std::vector<std::string>{R"({"coins":1000})"}));
    EXPECT_EQ(queuedParams("economics.crystals.cheats-add-crystals"),
              (std::vector<std::string>{R"({"crystals":500})"}));
    EXPECT_EQ(coins().coinsQuantity(), 1100);
    EXPECT_EQ(crystals().crystalsQuantity(), 510);
    EXPECT_TRUE(analytics.economyEvents.empty());
}

TEST_F(CoinsAndCrystalsTest, TheCrystalsSignalFiresOnlyOnChange) {
    std::vector<std::int32_t> seen;
    crystals().signalOnCrystalsUpdated().addListener([&](std::int32_t value) { seen.push_back(value); });
    // The record holds 10, so 42 is a change and fires. The repeated 42 is equal to the current
    // amount and stays silent, and 7 fires again, which leaves two entries for three calls.
    crystals().setCrystalsQuantity(42);
    crystals().setCrystalsQuantity(42);
    crystals().setCrystalsQuantity(7);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{42, 7}));
}

TEST_F(CoinsAndCrystalsTest, ReloginDropsTheManagerAndAFreshOneStartsAtZero) {
    const crypto::Guid before = coins().instanceId();
    // The old manager's subscriptions are removed before relogin drops it. The next coins() call
    // then yields another instance, recognised by its different instanceId.
    queue.localApi.ManagersContext().unsubscribeAll();
    CoinsManager::relogin();
    EXPECT_NE(coins().instanceId(), before);
    EXPECT_EQ(coins().coinsQuantity(), 0);
    record().coreData->coins = 7;
    // This announcement must not reach the fresh manager: it stays at 0 although the record now
    // holds 7, until init reads the record.
    queue.api.notifyPlayerUpdated();
    EXPECT_EQ(coins().coinsQuantity(), 0) << "the fresh manager follows the record only after its init";
    coins().init();
    EXPECT_EQ(coins().coinsQuantity(), 7);
}

// Applies each action to a player with 100 coins and 10 crystals. Spending stops at zero, so 100 -
// 250 gives 0, while an addition has no lower limit, so adding -150 gives -50. Adding the largest
// int32 to 100 stays at that largest value instead of wrapping to a negative one.
TEST(CurrencyReplayTest, SpendingReplaysFloorAtZeroAndAdditionsAreUnbounded) {
    struct Case {
        PendingActionPtr action;
        std::int32_t coins;
        std::int32_t crystals;
    };
    for (const auto& [action, coins, crystals] : std::vector<Case>{
             {std::make_shared<UseCoinsAction>(250), 0, 10},
             {std::make_shared<UseCoinsAction>(30), 70, 10},
             {std::make_shared<UseCrystalsAction>(25), 100, 0},
             {std::make_shared<AddCoinsAction>(-150), -50, 10},
             {std::make_shared<AddCrystalsAction>(5), 100, 15},
             {std::make_shared<CheatAddCrystals>(5), 100, 15},
             {std::make_shared<CheatAddCoins>(std::numeric_limits<std::int32_t>::max()),
              std::numeric_limits<std::int32_t>::max(), 10},
         }) {
        // A new player for each case keeps the results from adding up. Both currencies are
        // compared, so an action that also touched the other currency would fail.
        Player player;
        player.coreData->coins = 100;
        player.coreData->crystals = 10;
        action->updatePlayer(player);
        EXPECT_EQ(player.coreData->coins, coins) << action->actionId();
        EXPECT_EQ(player.coreData->crystals, crystals) << action->actionId();
    }
}

TEST(CurrencyReplayTest, ActionsCarryTheirIdsVersionAndNoReplacement) {
    // The expected ids are written out as literals, so a renamed id fails here. The same strings
    // are used above to look up queued actions.
    const std::vector<std::pair<PendingActionPtr, std::string>> actions = {
        {std::make_shared<AddCoinsAction>(1), "economics.coins.add-coins"},
        {std::make_shared<UseCoinsAction>(1), "economics.coins.use-coins"},
        {std::make_shared<CheatAddCoins>(1), "economics.coins.cheats-add-coins"},
        {std::make_shared<AddCrystalsAction>(1), "economics.crystals.add-crystals"},
        {std::make_shared<UseCrystalsAction>(1), "economics.crystals.use-crystals"},
        {std::make_shared<CheatAddCrystals>(1), "economics.crystals.cheats-add-crystals"},
    };
    for (const auto& [action, id] : actions) {
        EXPECT_EQ(action->actionId(), id);
        EXPECT_EQ(action->apiVersion(), "1.0");
        EXPECT_FALSE(action->allowReplacement());
    }
}

}  // namespace
}  // namespace bw
