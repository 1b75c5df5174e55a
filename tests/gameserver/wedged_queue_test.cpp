/*
 * Stores a queue of pending player actions with damaged or refused entries in it, starts a client
 * over that store, and checks that the good actions reach the server while the bad ones are kept
 * aside. The fixture owns the store, the log capture, the frame loop and the server; the tests
 * create the client themselves, after the store has its contents, because the client reads the
 * queue when it starts. The same two saves, energy 6 and board marker 4, serve as the good actions
 * throughout, so one helper can check delivery in all the tests.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "core/secure/secured_key_value.h"
#include "core/time/backend_time_manager.h"
#include "game/economy/wallet/currency_actions.h"
#include "platform/engine/preferences.h"
#include "record/auth/api_user_id.h"
#include "record/pending/pending_queue_store.h"
#include "record/services/secured_server_storage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::boardSave;
using test::energySave;

// The game's enciphered store and a local game server, with the device's queue stored as damage or a refusing
// server left it; the client then starts over that store.
class WedgedQueueTest : public ::testing::Test {
protected:
    // The device id is the one queueKey is built from, so the client looks for its queue under the
    // key the tests write to.
    void SetUp() override {
        ApiUserId::setUserDeviceId(test::kDeviceId);
        test::openGameStores(folder.path() / "preferences.db");
    }
    void TearDown() override {
        BackendTimeManager::dropInstance();
        engine::Preferences::setCurrent(nullptr);
    }

    // Stores the queue as members: an energy save (marker 6) and a board save (marker 4), with the given texts
    // after the first one; the layout record as written.
    void storeMembers(const std::vector<std::string>& damaged) {
        // The good parcels stand at both ends, so a reader that stops at the first damaged text
        // would lose the board save.
        std::vector<std::string> members = {PendingActionParcel::create(energySave(6)).toJSON().ToString()};
        members.insert(members.end(), damaged.begin(), damaged.end());
        members.push_back(PendingActionParcel::create(boardSave("main", 4)).toJSON().ToString());
        // Member numbers start at 1. With four damaged texts, the energy save is member 1, the
        // damaged ones are 2 to 5 and the board save is 6.
        for (std::size_t i = 0; i < members.size(); ++i) SecuredKeyValue::writeMember(queueKey, i + 1, members[i]);
        SecuredKeyValue::writeSimpleString(queueKey, R"({"layout":"members","nonConfirmedBelow":0})");
        storage.flush();
    }
    std::vector<std::string> setAside() {
        std::vector<std::string> texts;
        for (const auto& [number, entry] : storage.readMembers(setAsideKey)) {
            // An entry that has no readable text, or no "stored" field, yields an empty string
            // rather than being skipped, so the count still matches the number of entries.
            texts.push_back(entry ? JSONObject(*entry).getString("stored").value_or("") : "");
        }
        return texts;
    }
    // Delivery needs both halves: the client's queue is empty, and the server's stored player
    // holds the values of the two saves. A failed ASSERT here ends only this helper, not the test
    // that called it.
    void expectDelivered(test::ClientHarness& client) {
        EXPECT_FALSE(client.queue.pending.holder()->hasPendingActions());
        const auto player = server.storedPlayer(*client.queue.api.currentPlayer()->fullId);
        ASSERT_TRUE(player);
        EXPECT_EQ(player->mergeData->energyInfo->json().getInt("energy"), 6);
        ASSERT_EQ(player->mergeData->mergeTables.size(), 1u);
        EXPECT_EQ(test::boardMarker(player->mergeData->mergeTables[0]), 4);
    }

    const std::string queueKey = PendingActions_PlayerHolder::getStorageKey(test::kDeviceId);
    const std::string setAsideKey = queueKey + std::string(PendingQueueStore::kSetAsideSuffix);
    test::ScratchFolder folder;
    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    SecuredServerStorage& storage = SecuredServerStorage::game();
};

TEST_F(WedgedQueueTest, DamagedLayoutRecordKeepsEveryStoredParcel) {
    // The three layouts are JSON cut off in the middle, JSON of the wrong kind, and an object
    // without the expected fields.
    for (const std::string layout : {R"({"layout":"memb)", "[]", "{}"}) {
        SCOPED_TRACE(layout);
        storeMembers({});
        // Overwrites the good layout record that storeMembers has just written; the two parcels
        // stay as they are.
        SecuredKeyValue::writeSimpleString(queueKey, layout);
        storage.flush();

        test::ClientHarness client(loop, server.baseUrl(), &storage);
        ASSERT_TRUE(client.queue.pending.isLoaded());
        EXPECT_EQ(client.queue.pending.holder()->getPendingCount(), 2);
        EXPECT_EQ(log.count("layout record does not read; its 2 stored parcels are taken as queued"), 1);
        ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        expectDelivered(client);
        // The message is expected exactly once per round, so the lines of this round must be gone
        // before the next.
        log.clear();
    }
}

TEST_F(WedgedQueueTest, DamagedParcelsAreSetAsideAsStoredAndLogInDeliversTheRest) {
    // The first text is cut off inside a key; the others are whole JSON that still makes no
    // parcel, the last one because its data is empty.
    const std::vector<std::string> damaged = {
        R"({"actionType":"merge.energy.save","time":1,"apiVer)",
        "{}",
        "[]",
        R"({"actionType":"merge.energy.save","time":1,"apiVersion":"1.0","data":{}})",
    };
    storeMembers(damaged);
    test::ClientHarness client(loop, server.baseUrl(), &storage);
    EXPECT_EQ(client.queue.pending.holder()->getPendingCount(), 2);
    // Compares text and order, so each damaged parcel must be kept exactly as it was stored.
    EXPECT_EQ(setAside(), damaged);

    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    expectDelivered(client);
    EXPECT_EQ(setAside().size(), damaged.size()) << "nothing set aside is sent or dropped";
}

// A parcel only the server refuses (a cheat action, on a server that is not in development mode) among good ones,
// sent with the log-in or with an update.
TEST_F(WedgedQueueTest, ParcelTheServerRefusesIsSetAsideAndTheOthersAreDelivered) {
    for (const bool inLogIn : {true, false}) {
        SCOPED_TRACE(inLogIn ? "log-in" : "update");
        test::ScratchFolder clientFolder;
        // Each round gets its own store. With a shared one, the parcel set aside in the first
        // round would be counted again in the second, where exactly one is expected.
        test::openGameStores(clientFolder.path() / "preferences.db");
        test::ClientHarness client(loop, server.baseUrl(), &storage);
        if (inLogIn) {
            client.queue.publishFreshRecord();
        } else {
            // Logging in while the queue is still empty leaves the actions added below to the
            // update.
            ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        }
        auto& pending = client.queue.pending;
        pending.addAction(energySave(6), PendingActionMode::SaveLater);
        // The pointer is kept so that the action's id can be compared with the id in the set-aside
        // text. The action is queued between the two saves, so the board save has to get past the
        // refusal.
        const auto cheat = std::make_shared<CheatAddCoins>(500);
        pending.addAction(cheat, PendingActionMode::SaveLater);
        pending.addAction(boardSave("main", 4), PendingActionMode::SaveLater);

        if (inLogIn) {
            ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        } else {
            ASSERT_TRUE(loop.run(pending.updatePlayerFromBackendAsync(10)));
        }
        expectDelivered(client);
        EXPECT_TRUE(log.contains("refused: a cheat action outside development mode"));
        const std::vector<std::string> aside = setAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(JSONObject(aside[0]).getString("id"), cheat->id.toString());
        EXPECT_EQ(log.count("refused by the game server (a cheat action outside development mode) is set aside"), 1);
        log.clear();
    }
}

}  // namespace
}  // namespace bw
