/*
 * Sends an event status from a logged-in client to a local game server and checks the record
 * stored there. A daily bonus action goes first, so that the ongoing events already hold another
 * key when the status arrives. The status must then appear under "mergeEvents" with the other keys
 * unchanged, and the client's own record must match the server's.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/json/json_type.h"
#include "events/framework/merge_game_event_set_status.h"
#include "game/economy/daily_bonus/player_daily_bonus.h"
#include "platform/json/printer.h"
#include "record/player/player.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

namespace bw {
namespace {

// A logged-in client of a local game server.
class MergeEventsServerTest : public ::testing::Test {
protected:
    MergeEventsServerTest() : server(std::nullopt, 0, test::developmentServer) {
        EXPECT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    }
    // Flushes the queue and steps frames until the request is over, then requires that nothing is
    // left pending. A failed ASSERT in here leaves only this helper; the calling test carries on.
    void deliver() {
        client.queue.pending.flush();
        ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
        ASSERT_FALSE(client.queue.pending.holder()->hasPendingActions());
    }
    Player& record() { return *client.queue.api.currentPlayer(); }
    JSONObject storedOngoingEvents() {
        const ApiPlayer stored = *server.storedPlayer(record().fullId.value_or(""));
        // A record without ongoing events yields an empty object, so callers can list its keys
        // without a null check.
        return stored.ongoingEvents ? stored.ongoingEvents->json() : JSONObject();
    }

    // The printed value of each key but "mergeEvents".
    static std::map<std::string, std::string> withoutMergeEvents(const JSONObject& ongoing) {
        // The sorted map makes the comparison independent of key order, while the values are still
        // compared as printed text.
        std::map<std::string, std::string> others;
        for (const std::string& key : ongoing.Keys()) {
            if (key != "mergeEvents") others[key] = json::print(ongoing.get(key)->node());
        }
        return others;
    }

    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    // Declared last because it is built from the loop and the server's address, and it is
    // destroyed before both.
    test::ClientHarness client{loop, server.baseUrl()};
};

TEST_F(MergeEventsServerTest, AStatusGoesIntoMergeEventsOfTheStoredRecordAndLeavesTheOtherKeys) {
    PlayerDailyBonus day;
    day.spins = 2;
    client.queue.pending.addAction(std::make_shared<DailyBonusRewardAction>(BonusGift(), day),
                                   PendingActionMode::SaveLater);
    deliver();
    JSONObject before = storedOngoingEvents();

    MergeEventStatus status;
    status.eventId = "travel-world";
    status.isActive = true;
    status.startTime = BackendTime::BackendNow();
    status.prizesWon = {{"coins:0", 3}};
    client.queue.pending.addAction(std::make_shared<MergeGameEventSetStatus>(status),
                                   PendingActionMode::SaveImmediately);
    deliver();

    JSONObject after = storedOngoingEvents();
    ASSERT_TRUE(after.hasKey("mergeEvents")) << after.ToString();
    Player stored;
    // Wrapping the raw JSON in a Player lets readMergeEvents(), which takes a player, read the
    // server's copy.
    stored.ongoingEvents = std::make_shared<RawJsonRecord>(after);
    const PlayerMergeEvents events = readMergeEvents(stored);
    const MergeEventStatus* onServer = events.getEventStatus("travel-world");
    ASSERT_NE(onServer, nullptr);
    EXPECT_EQ(onServer->toJSON().ToString(), status.toJSON().ToString());
    // Guards the next comparison: if the bonus had left no key behind, two empty maps would match
    // and prove nothing.
    ASSERT_FALSE(before.Keys().empty());
    EXPECT_EQ(withoutMergeEvents(after), withoutMergeEvents(before)) << "the other keys, byte for byte";
    EXPECT_EQ(record().ongoingEvents->json().ToString(), after.ToString()) << "the client takes the server's record";
    EXPECT_FALSE(log.contains("unknown action"));
}

}  // namespace
}  // namespace bw
