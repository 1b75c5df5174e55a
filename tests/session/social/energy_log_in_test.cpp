/*
 * Plays energy and price changes through a real log-in against a local game server and compares
 * the client's state with the stored record. A change made by the client travels as queued actions
 * that deliver() sends; a change made on the server is written into its database and reaches the
 * client through fetchRecord() and a frame step. The tests start from logInAndSettle(), so that
 * the queue is empty and both sides agree. The central rule is that bought energy is granted once
 * and is not lost when both sides change the record at the same time.
 */
#include "session/social/login_fixture.h"

#include "game/board/game/merge_game_services.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/energy/energy_actions.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/wallet/progressive_price_actions.h"
#include "game/economy/wallet/progressive_prices_manager.h"
#include "gameserver/player_database.h"

namespace bw {
namespace {

// The real start-up logged in to the local game server, with the server's copy of the record at hand.
class EnergyLogInTest : public test::LogInFixture {
protected:
    std::string playerId() { return Api::Instance().currentPlayer()->fullId.value_or(""); }
    // Sends the queue, steps frames until no request is running, then checks that nothing was left
    // behind. A failed ASSERT leaves just this helper, and the calling test goes on.
    void deliver() {
        ApiPendingActions::Instance().flush();
        ASSERT_TRUE(loop.stepUntil([] { return !ApiPendingActions::Instance().isRequestInProcess(); }));
        ASSERT_FALSE(ApiPendingActions::Instance().holder()->hasPendingActions());
    }
    void fetchRecord() { ASSERT_TRUE(loop.run(ApiV2::Instance().updatePlayerFromBackend(8))); }
    ApiPlayer serverRecord() { return server->storedPlayer(playerId()).value(); }
    PlayerEnergyInfo serverEnergy() { return readEnergyInfo(*serverRecord().mergeData); }
    // Changes the server's stored energy state, as a purchase on the server would.
    void changeServerEnergy(const std::function<void(PlayerEnergyInfo&)>& change) {
        // Reads the whole record, changes one part and writes the whole record back. A request
        // handled by the server in between would be overwritten, so call it while none is running.
        ApiPlayer stored = serverRecord();
        PlayerEnergyInfo info = readEnergyInfo(*stored.mergeData);
        change(info);
        stored.mergeData->energyInfo = newRecordPart(info.toJSON());
        // Opens the server's database file directly, so the client learns nothing of the change
        // until it fetches the record.
        gameserver::PlayerDatabase database(server->databaseFile);
        database.transaction(
            [&](auto& transaction) { transaction.saveRecord(playerId(), stored.toJSON().ToString()); });
    }
    PlayerEnergyInfo clientEnergy() { return readEnergyInfo(*LocalApi::Instance().currentPlayer()); }
    std::size_t queuedOf(std::string_view actionId) {
        std::size_t count = 0;
        for (const auto& parcel : ApiPendingActions::Instance().holder()->pending_actions)
            count += parcel.actionType == actionId ? 1 : 0;
        return count;
    }
    void logInAndSettle() {
        logIn();
        // Sends whatever the log-in itself queued, so that later counts of queued actions start
        // from zero.
        deliver();
    }
};

TEST_F(EnergyLogInTest, BoughtEnergyOnTheServerIsTakenInOnceAndReachesTheServer) {
    logInAndSettle();
    changeServerEnergy([](PlayerEnergyInfo& info) {
        info.energy = 20;
        // The next refill lies a minute ahead, so no refilled point can disturb the exact sums
        // below.
        info.nextEnergyTime = BackendTime::BackendNow() + 60'000;
        info.boughtEnergy = 50;
    });
    fetchRecord();
    loop.step();
    // The 50 bought points are added to the 20 held ones: 20 + 50 = 70. Two actions follow, one to
    // use up the bought value on the server and one to save the new energy.
    EXPECT_EQ(EnergyManager::Instance().energyAmount().value(), 70);
    EXPECT_EQ(queuedOf("merge.energy.use-bought"), 1u);
    EXPECT_EQ(queuedOf("merge.energy.save"), 1u);

    deliver();
    EXPECT_EQ(serverEnergy().boughtEnergy, 0);
    EXPECT_EQ(serverEnergy().energy, 70);
    EXPECT_EQ(serverEnergy(), clientEnergy());

    // The server's bought value is 0 by now, so a second fetch finds nothing to add and the energy
    // stays at 70.
    fetchRecord();
    loop.step(3);
    EXPECT_EQ(EnergyManager::Instance().energyAmount().value(), 70) << "nothing is granted twice";
    EXPECT_EQ(queuedOf("merge.energy.use-bought"), 0u);
}

TEST_F(EnergyLogInTest, AnEnergySaveQueuedBeforeTheServerRaisedItsBoughtValueDoesNotWipeIt) {
    logInAndSettle();
    ASSERT_EQ(EnergyManager::Instance().energyAmount().value(), 100);
    const BackendTime used = BackendTime::BackendNow();
    ASSERT_TRUE(MergeGameServices::current().useEnergy(1, std::nullopt)) << "the board's energy is the manager's";
    // The save with 99 energy is already queued at this point and knows nothing of the 30 bought
    // points.
    changeServerEnergy([](PlayerEnergyInfo& info) { info.boughtEnergy = 30; });

    deliver();
    EXPECT_EQ(serverEnergy().energy, 99);
    EXPECT_EQ(serverEnergy().nextEnergyTime, used + EnergyManager::REFILL_INTERVAL);
    // The save changed the energy and the refill time but left the server's bought value alone.
    // The next fetch then gives 99 + 30 = 129, more than the 100 at the start, so bought energy is
    // not cut back to that amount.
    EXPECT_EQ(serverEnergy().boughtEnergy, 30);

    fetchRecord();
    loop.step();
    EXPECT_EQ(EnergyManager::Instance().energyAmount().value(), 129);
    deliver();
    EXPECT_EQ(serverEnergy().boughtEnergy, 0);
}

TEST_F(EnergyLogInTest, DuplicatePurchasesReachTheServer) {
    logInAndSettle();
    ProgressivePricesManager& prices = ProgressivePricesManager::Instance();
    prices.buyProgressiveElement(ProgressivePricesManager::kDuplicate);
    prices.buyProgressiveElement(ProgressivePricesManager::kDuplicate);
    deliver();
    const auto stored = readRecordPart<PlayerProgressivePrices>(serverRecord().coreData->playerProgressivePrice)
                            .getProgressivePrice("duplicate");
    ASSERT_TRUE(stored);
    // Two purchases move the price on by two steps, so a lost one would leave the step at 1.
    EXPECT_EQ(stored->currentStep, 2);
}

}  // namespace
}  // namespace bw
