/*
 * Runs the economy managers against a local game server to check that the server, replaying the
 * delivered actions, ends with the same player record as the client. A test logs in, calls init on
 * the managers it uses, lets them change the client's record and queue actions, and then delivers
 * the queue. Because the managers are singletons, they are dropped before and after each test so
 * that none keeps state from another player.
 */
#include <gtest/gtest.h>

#include "game/economy/energy/energy_manager.h"
#include "game/economy/levels/experience_lock_save_action.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/progressive_prices_manager.h"
#include "support/log_capture.h"
#include "support/server/game_holders_scope.h"
#include "support/server/game_server_harness.h"

namespace bw {
namespace {

// A local game server and a logged-in client whose holders the economy works with.
class GameServerEconomyTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so managers created afterwards work with
    // this test's holders.
    GameServerEconomyTest() { dropManagers(); }
    ~GameServerEconomyTest() override {
        // Subscriptions are removed first, while the client is still alive, and only then are the
        // managers dropped. The members are destroyed after this body.
        client.queue.localApi.ManagersContext().unsubscribeAll();
        dropManagers();
    }

    static void dropManagers() {
        CoinsManager::relogin();
        CrystalsManager::relogin();
        EnergyManager::relogin();
        ProgressivePricesManager::relogin();
    }
    Player& record() { return *client.queue.api.currentPlayer(); }
    std::string playerId() { return record().fullId.value_or(""); }
    // Sends the queue and steps frames until the request has ended, then requires an empty queue.
    // ASSERT macros return from the enclosing function, so the helper has to be void, and a
    // failure here ends only deliver, not the calling test.
    void deliver() {
        client.queue.pending.flush();
        ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
        ASSERT_FALSE(client.queue.pending.holder()->hasPendingActions());
    }
    ApiPlayer stored() {
        const auto player = server.storedPlayer(playerId());
        // An ASSERT cannot be used in a function that returns a value, so a missing player is
        // raised as an exception, which the test framework reports as a failure.
        if (!player) throw std::runtime_error("no stored player");
        return *player;
    }

    // The declaration order matters. The log is built first and destroyed last, so it covers the
    // server and the client; the client needs the loop and the server's address, and the holders
    // need the client's queue.
    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server{std::nullopt, 0, test::developmentServer};
    test::ClientHarness client{loop, server.baseUrl()};
    test::GameHoldersScope holders{client.queue};
};

TEST_F(GameServerEconomyTest, CoinsAddedOnTheClientReachTheServerOnce) {
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    CoinsManager& coins = CoinsManager::Instance();
    coins.init();
    coins.addCoins(25, RefererCategory::BoardTask, std::nullopt, "", PendingActionMode::SaveImmediately);
    EXPECT_EQ(coins.coinsQuantity(), 25);

    deliver();
    EXPECT_EQ(stored().coreData->coins, 25);
    EXPECT_EQ(coins.coinsQuantity(), 25) << "the server's answer shows the coins";
    EXPECT_TRUE(log.contains("applied 1 of 1 actions"));

    // The second login and refresh would show a repeated delivery: if the action were applied
    // again, the balance would be 50 instead of 25.
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    loop.run(client.api.updatePlayerFromBackend(8));
    EXPECT_EQ(stored().coreData->coins, 25) << "delivered once";
    EXPECT_EQ(record().coreData->coins, 25);
}

TEST_F(GameServerEconomyTest, TheServerReplaysEveryEconomyActionAsTheClientDid) {
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    CoinsManager::Instance().init();
    CrystalsManager::Instance().init();
    CoinsManager::Instance().cheatAddCoins(300);
    CoinsManager::Instance().subtractCoins("decor", 120, RefererCategory::MapTask, std::nullopt);
    CrystalsManager::Instance().addCrystals(20, RefererCategory::MergePickFromBoard, std::nullopt, "crystal:5",
                                            PendingActionMode::SaveLater);
    CrystalsManager::Instance().subtractCrystals("merge.unblock-cell", 15, RefererCategory::MergeUnblockCell,
                                                 std::nullopt);
    client.queue.pending.addAction(std::make_shared<BalancesAddToBalanceAction>("breakdown", 1),
                                   PendingActionMode::SaveLater);
    PlayerExperienceLock lock("map");
    lock.unlockedLocks = {"cloud-1"};
    client.queue.pending.addAction(std::make_shared<ExperienceLockSaveAction>(lock), PendingActionMode::SaveLater);
    // Taken before delivery, so the comparison uses the record the client built by itself and not
    // one already updated by the server's answer.
    const std::string local = record().toApiPlayer().toJSON().ToString();

    deliver();
    const ApiPlayer kept = stored();
    // 300 - 120 coins and 20 - 15 crystals are left.
    EXPECT_EQ(kept.coreData->coins, 180);
    EXPECT_EQ(kept.coreData->crystals, 5);
    // This reads the client's record; the comparison of the whole JSON below covers the balance on
    // the server.
    EXPECT_EQ(readRecordBalances(record()).getBalance("breakdown"), 1);
    EXPECT_EQ(kept.toJSON().ToString(), local) << "the server's record equals the one the client built";
    EXPECT_FALSE(log.contains("unknown action"));
}

TEST_F(GameServerEconomyTest, TheServerReplaysEnergyAndProgressivePricesAsTheClientDid) {
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    CrystalsManager::Instance().init();
    CrystalsManager::Instance().cheatAddCrystals(50);
    EnergyManager& energy = EnergyManager::Instance();
    energy.init();
    ASSERT_TRUE(energy.useEnergy(3, std::nullopt));
    // The price is asked from the manager, so the test does not depend on a particular refill
    // price.
    ASSERT_TRUE(energy.refillEnergy(energy.getCorrectRefillPrice(), std::nullopt));
    energy.planNextEnergyForVideo();
    energy.addUnlimitedEnergy(60'000);
    ProgressivePricesManager& prices = ProgressivePricesManager::Instance();
    prices.init();
    prices.buyProgressiveElement(ProgressivePricesManager::kDuplicate);
    const std::string local = record().toApiPlayer().toJSON().ToString();

    deliver();
    EXPECT_EQ(stored().toJSON().ToString(), local) << "the server's record equals the one the client built";
    // The steps after the cheat cost 10 of the 50 crystals in all.
    EXPECT_EQ(stored().coreData->crystals, 40);
    EXPECT_FALSE(log.contains("unknown action"));
}

}  // namespace
}  // namespace bw
