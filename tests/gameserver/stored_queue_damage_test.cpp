/*
 * Stores a queue in which four damaged parcels lie among two good ones, then checks that the good
 * ones are loaded and delivered while the damaged ones are moved under a separate key. The fixture
 * writes the queue under the test device's key before any client is made, because loading is what
 * sorts the parcels. The tests then start a client, or bare queues one after another, over that
 * same storage. The records set aside are compared in their stored form and must outlast
 * deliveries and restarts.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "core/time/backend_time_manager.h"
#include "platform/engine/preferences.h"
#include "record/auth/api_user_id.h"
#include "record/pending/pending_queue_store.h"
#include "record/services/secured_server_storage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

using test::boardSave;
using test::energySave;

// Makes the good parcels with the game's own serialisation, so only the hand-written ones are
// damaged.
std::string parcelText(const PendingActionPtr& action) {
    return PendingActionParcel::create(action).toJSON().ToString();
}

// Expected texts are parsed and printed again, so the comparison does not depend on how they were
// spaced.
std::vector<std::string> printed(const JSONArray& array) {
    std::vector<std::string> texts;
    for (const json::NodePtr& node : *array.root()->asArray()) texts.push_back(json::print(node));
    return texts;
}

// A stored queue in the enciphered store of the game, with damaged parcels among good ones in both lists.
class StoredQueueDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApiUserId::setUserDeviceId(test::kDeviceId);
        test::openGameStores(folder.path() / "preferences.db");
        // Puts a good energy save first in "actions", followed by three damaged parcels, and a
        // good board save after a damaged one in "nonConfirmed". Good parcels thus stand both
        // before and after damaged ones.
        const std::string stored = R"({"actions":[)" + parcelText(energySave(6)) + "," + unreadable[0] + "," +
                                   unreadable[1] + "," + unreadable[2] + R"(],"nonConfirmed":[)" + unreadable[3] + "," +
                                   parcelText(boardSave("main", 4)) + "]}";
        storeQueue(stored);
    }
    void TearDown() override {
        // These are shared by the whole process, so they are dropped here to keep them from
        // reaching the next test.
        BackendTimeManager::dropInstance();
        engine::Preferences::setCurrent(nullptr);
    }
    void storeQueue(const std::string& text) {
        storage.writeRecord(queueKey, JSONObject(text));
        storage.flush();
    }
    std::vector<std::string> setAside() {
        std::vector<std::string> texts;
        for (const auto& [number, entry] : storage.readMembers(setAsideKey)) {
            // An entry without a value or without "stored" text becomes an empty string, so it
            // still counts and shows up in a comparison.
            texts.push_back(entry ? JSONObject(*entry).getString("stored").value_or("") : "");
        }
        return texts;
    }

    // The damage differs: a time that is an object, a time far beyond 64 bits, a bare number in
    // place of an object, and an id that is an object. The order matters, as SetUp puts the first
    // three in "actions" and the last in "nonConfirmed".
    const std::vector<std::string> unreadable = {
        R"({"actionType":"merge.energy.save","time":{},"apiVersion":"1","id":"0f8fad5b-d9cb-469f-a165-70867728950e","data":{}})",
        R"({"actionType":"merge.energy.save","time":123456789012345678901234567890,"apiVersion":"1","data":{}})",
        "7",
        R"({"actionType":"merge.table.table-save","time":5,"apiVersion":"1","id":{"x":1},"data":{}})",
    };
    const std::string queueKey = PendingActions_PlayerHolder::getStorageKey(test::kDeviceId);
    // Derived from queueKey, so it has to stay declared after it.
    const std::string setAsideKey = queueKey + std::string(PendingQueueStore::kSetAsideSuffix);
    test::ScratchFolder folder;
    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    SecuredServerStorage& storage = SecuredServerStorage::game();
};

TEST_F(StoredQueueDamageTest, UnreadableParcelsAreSetAsideAndEveryOtherActionIsDelivered) {
    test::ClientHarness client(loop, server.baseUrl(), &storage);
    ASSERT_TRUE(client.queue.pending.isLoaded());
    std::vector<std::string> types;
    for (const auto& parcel : client.queue.pending.holder()->pending_actions) types.push_back(parcel.actionType);
    // The board save leads because it was in the unconfirmed batch, which goes ahead of the
    // waiting actions on loading.
    EXPECT_EQ(types, (std::vector<std::string>{"merge.table.table-save", "merge.energy.save"}));
    EXPECT_EQ(log.count("set aside under"), 4);

    // The batch in flight is moved first.
    const JSONArray asStored("[" + unreadable[3] + "," + unreadable[0] + "," + unreadable[1] + "," + unreadable[2] +
                             "]");
    // The order follows from loading the unconfirmed batch first: index 3 comes before 0, 1 and 2.
    EXPECT_EQ(setAside(), printed(asStored)) << "kept as they were stored";
    EXPECT_EQ(storage.readMembers(queueKey).size(), 2u) << "the stored queue no longer holds them";

    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    EXPECT_FALSE(client.queue.pending.holder()->hasPendingActions());
    const auto player = server.storedPlayer(*client.queue.api.currentPlayer()->fullId);
    ASSERT_TRUE(player);
    // Energy 6 and board marker 4 are the values SetUp stored, so the good neighbours arrived
    // unchanged.
    EXPECT_EQ(player->mergeData->energyInfo->json().getInt("energy"), 6);
    ASSERT_EQ(player->mergeData->mergeTables.size(), 1u);
    EXPECT_EQ(test::boardMarker(player->mergeData->mergeTables[0]), 4);
    // Read again after the delivery, since emptying the queue must not clear the records set
    // aside.
    EXPECT_EQ(setAside().size(), 4u) << "nothing set aside is sent or dropped";
}

TEST_F(StoredQueueDamageTest, ParcelsSetAsideStayAsideAcrossRestarts) {
    for (int start = 0; start < 2; ++start) {
        // A new queue over the same storage stands for a restart. It is destroyed at the end of
        // each pass, so the second one has only the stored state to go by.
        test::QueueFixture restarted(&storage);
        loop.run(restarted.pending.prepareForUse());
        EXPECT_EQ(restarted.pending.holder()->getPendingCount(), 2);
    }
    EXPECT_EQ(setAside().size(), 4u);
    // The log spans both starts, so the count of 4 means that the second start moved nothing;
    // moving them again would give 8.
    EXPECT_EQ(log.count("set aside under"), 4) << "only the first start finds them";
}

}  // namespace
}  // namespace bw
