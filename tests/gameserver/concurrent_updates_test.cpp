/*
 * Sends coin parcels for four players from 24 threads at once and then checks each player's total.
 * Every parcel id goes out from two threads of the same player, so the server meets the same id
 * twice, possibly at the same moment. A total below 40 would mean a lost action, a higher one a
 * repeat that was applied.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "game/economy/wallet/currency_actions.h"

#include <gtest/gtest.h>

#include <thread>

namespace bw {
namespace {

JSONObject addCoins(const std::string& id) {
    JSONObject data;
    data.set("coins", 1);
    JSONObject parcel;
    parcel.set("actionType", AddCoinsKind::kActionId);
    parcel.set("apiVersion", "1.0");
    parcel.set("id", id);
    parcel.set("time", std::int64_t{1});
    parcel.set("data", data);
    return parcel;
}

// Several clients of one player and of other players send at once; every parcel is sent twice, from two threads.
TEST(ConcurrentUpdatesTest, NoActionIsLostOrAppliedTwice) {
    test::LogCapture log;
    test::ServerHarness server;
    const test::RawClient raw(server);
    constexpr int kPlayers = 4;
    // Must be even: threads t and t + 3 form a pair that sends the same parcels.
    constexpr int kThreadsPerPlayer = 6;
    constexpr int kParcels = 40;
    std::vector<std::string> tokens;
    for (int p = 0; p < kPlayers; ++p) tokens.push_back(raw.logIn("busy-" + std::to_string(p)));
    std::vector<std::vector<std::string>> ids(kPlayers);
    for (auto& list : ids)
        for (int i = 0; i < kParcels; ++i) list.push_back(crypto::Guid::newGuid().toString());

    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < kPlayers; ++p) {
        for (int t = 0; t < kThreadsPerPlayer; ++t) {
            // The loop variables p and t are copied because they change while the thread runs.
            // Everything else is shared by reference and outlives the threads, which are joined
            // below.
            threads.emplace_back([&, p, t] {
                // Thread t sends the parcels i with i % (threads / 2) == t % (threads / 2): each one twice.
                for (int i = 0; i < kParcels; ++i) {
                    // Parcel 4 has remainder 1, so threads 1 and 4 send it and the other four skip
                    // it.
                    if (i % (kThreadsPerPlayer / 2) != t % (kThreadsPerPlayer / 2)) continue;
                    const auto parcelId = ids[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)];
                    // A repeated parcel must be answered with success too, not only left
                    // unapplied.
                    if (!raw.update(tokens[static_cast<std::size_t>(p)], {addCoins(parcelId)}).success()) ++failed;
                }
            });
        }
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failed.load(), 0);
    for (int p = 0; p < kPlayers; ++p) {
        // An empty update reads the final state: 80 sends per player, 40 coins.
        const auto reply = raw.update(tokens[static_cast<std::size_t>(p)], {});
        EXPECT_EQ(reply.envelope->getObject("data")->getObject("player")->getObject("coreData")->getInt("coins"),
                  kParcels)
            << "player " << p;
    }
}

}  // namespace
}  // namespace bw
