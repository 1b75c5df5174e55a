/*
 * Checks which players the friends list offers to somebody who has no friends yet. Players are
 * made by logging in devices over HTTP, and their ids are then looked up in the server's database
 * file, since a login returns only a token. The lists in the answers are compared with those ids.
 */
#include "core/json/json_array.h"
#include "gameserver/player_database.h"
#include "record/player/player_short.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bw {
namespace {

constexpr std::string_view kGetFriends = "/api/friends/get-friends/";

// An answer without a friendsList gives an empty result, so callers check success first to tell a
// refusal from an empty list.
std::vector<PlayerShort> randomFriends(const test::RawClient::Reply& reply) {
    const auto list = reply.envelope->getObject("data")->getObject("friendsList");
    if (!list) return {};
    return JSONArray::read<PlayerShort>(list->getArray("randomFriends"));
}

// Opens the database file a second time beside the running server. The lookup takes the current
// time in milliseconds since the epoch, and a token that leads to no player gives an empty id.
std::string playerOf(const test::ServerHarness& server, const std::string& token) {
    gameserver::PlayerDatabase database(server.databaseFile);
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return database.read([&](auto& transaction) { return transaction.playerForToken(token, now).value_or(""); });
}

TEST(FriendsEndpointTest, EveryOtherPlayerIsOfferedWithTheirTownAndLevel) {
    test::LogCapture log;
    test::ServerHarness server;
    const test::RawClient raw(server);
    const std::string me = raw.logIn("phone");
    const std::string other = raw.logIn("tablet");
    const std::string third = raw.logIn("laptop");
    ASSERT_FALSE(me.empty());

    const auto reply = raw.post(kGetFriends, R"({"data":{"socialFriends":[]}})", "Bearer " + me);
    ASSERT_TRUE(reply.success());
    const std::vector<PlayerShort> offered = randomFriends(reply);
    std::vector<std::string> ids;
    for (const PlayerShort& player : offered) {
        ids.push_back(player.fullId.value_or(""));
        EXPECT_TRUE(player.worlds) << "the town travels with the record";
        EXPECT_FALSE(player.isMe);
    }
    // The laptop logged in last and so comes first, then the tablet. The comparison covers the
    // order as well as the members.
    EXPECT_EQ(ids, (std::vector<std::string>{playerOf(server, third), playerOf(server, other)}))
        << "the newest first, never the asking player";
    EXPECT_EQ(reply.envelope->getObject("data")->getObject("friendsList")->getArray("gameFriends")->Count(), 0)
        << "no friendships yet";
}

TEST(FriendsEndpointTest, AnUnknownTokenIsRefusedAndAnUnreadableRecordIsLeftOut) {
    test::LogCapture log;
    test::ServerHarness server;
    const test::RawClient raw(server);
    const std::string me = raw.logIn("phone");
    const std::string other = raw.logIn("tablet");
    const std::string broken = playerOf(server, raw.logIn("broken"));
    {
        // The block closes this second database handle before the next requests go out.
        gameserver::PlayerDatabase database(server.databaseFile);
        // The text is no valid JSON, so the player still exists but the record cannot be parsed.
        database.transaction([&](auto& transaction) { transaction.saveRecord(broken, "{not a record"); });
    }

    EXPECT_EQ(raw.post(kGetFriends, "{}", "Bearer nobody").errorMessage(), "unauthorized");
    // A missing header is refused with the same message as a token nobody has.
    EXPECT_EQ(raw.post(kGetFriends, "{}").errorMessage(), "unauthorized");

    const auto reply = raw.post(kGetFriends, "{}", "Bearer " + me);
    ASSERT_TRUE(reply.success());
    const std::vector<PlayerShort> offered = randomFriends(reply);
    // Three players exist: the asking one is not offered and the broken one is skipped, which
    // leaves the tablet. One bad record must not fail the whole answer.
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].fullId, playerOf(server, other));
    EXPECT_TRUE(log.contains("does not read; not offered"));
}

}  // namespace
}  // namespace bw
