/*
 * Checks the cap on parcels per request from both ends. The first test posts raw requests, one
 * parcel over the cap and then exactly at it, and compares the stored coins after each. The second
 * queues more actions than two requests can hold on a real client and lets it deliver them. It
 * then reads the captured log to see how the queue was split, and compares the client's player
 * with the server's.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/currency_actions.h"
#include "record/api/request_limits.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace bw {
namespace {

JSONObject addCoinsParcel() {
    // Doubled braces come out of fmt as single ones. Each parcel gets a new id, so that a batch
    // counts as that many separate actions.
    return JSONObject::createFromString(
        fmt::format(R"({{"actionType":"{}","apiVersion":"1.0","time":1,"id":"{}","data":{{"coins":1}}}})",
                    AddCoinsKind::kActionId, crypto::Guid::newGuid().toString()));
}

std::vector<JSONObject> addCoinsParcels(std::size_t count) {
    std::vector<JSONObject> parcels;
    for (std::size_t i = 0; i < count; ++i) parcels.push_back(addCoinsParcel());
    return parcels;
}

TEST(BatchSizeTest, ARequestOverTheCapIsRefusedWholeWithAnAnswerThatSaysSo) {
    test::LogCapture log;
    test::ServerHarness server;
    const test::RawClient raw(server);
    const std::string token = raw.logIn("batch-size");
    // An update without parcels changes no coins and still answers with the player, which is how
    // the test learns the id it needs to look into the database.
    const std::string playerId =
        raw.update(token, {}).envelope->getObject("data")->getObject("player")->getString("id").value_or("");

    const auto refused = raw.update(token, addCoinsParcels(kMaxParcelsPerRequest + 1));
    EXPECT_FALSE(refused.success());
    EXPECT_EQ(refused.errorMessage(),
              fmt::format("a request carries at most {} parcels ({} sent): send the others in another request",
                          kMaxParcelsPerRequest, kMaxParcelsPerRequest + 1));
    EXPECT_EQ(server.storedPlayer(playerId)->coreData->coins, 0) << "no parcel of the refused request is applied";

    EXPECT_TRUE(raw.update(token, addCoinsParcels(kMaxParcelsPerRequest)).success());
    // The total is exactly the cap, counted from 0, so this also shows that the refused request
    // left nothing behind.
    EXPECT_EQ(server.storedPlayer(playerId)->coreData->coins, static_cast<std::int32_t>(kMaxParcelsPerRequest));
}

TEST(BatchSizeTest, TheClientDeliversALongerQueueInRequestsWithinTheCap) {
    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    test::ClientHarness client(loop, server.baseUrl());
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    // Two full requests and a rest of 7, so the log must show three takes: the cap twice, then 7.
    const std::size_t queued = 2 * kMaxParcelsPerRequest + 7;
    // Names repeat across the requests, so a later request adds to what an earlier one made.
    constexpr std::size_t kNames = 100;
    for (std::size_t i = 0; i < queued; ++i) {
        client.queue.pending.addAction(
            std::make_shared<BalancesAddToBalanceAction>(fmt::format("token-{}", i % kNames), 1),
            PendingActionMode::SaveLater);
    }

    EXPECT_TRUE(loop.run(client.queue.pending.deliverPendingActions(120)));
    EXPECT_FALSE(client.queue.pending.holder()->hasPendingActions());
    EXPECT_EQ(log.count(fmt::format("[PendingActions] take {}", kMaxParcelsPerRequest)), 2);
    EXPECT_EQ(log.count("[PendingActions] take 7"), 1);
    EXPECT_EQ(log.count("parcels refused"), 0);
    const Player& local = *client.queue.api.currentPlayer();
    const auto stored = server.storedPlayer(*local.fullId);
    ASSERT_TRUE(stored);
    // This is queued / kNames rounded up, because token-0 gets the actions 0, 100, 200 and so on.
    // With 207 queued, (207 + 99) / 100 gives 3, for the actions 0, 100 and 200.
    EXPECT_EQ(readRecordBalances(local).getBalance("token-0"),
              static_cast<std::int32_t>((queued + kNames - 1) / kNames));
    EXPECT_EQ(stored->toJSON().ToString(), local.toApiPlayer().toJSON().ToString());
}

}  // namespace
}  // namespace bw
