/*
 * Follows friend and energy requests through their whole life: sent in batches, listed for the
 * recipient, confirmed or refused, and turned into gifts or friendships. The fixture logs in three
 * players and wraps the HTTP calls in small helpers. State that the endpoints do not report, such
 * as unclaimed gifts, is read from the server's database file, and long friend lists are written
 * straight into it.
 */
#include "core/json/json_array.h"
#include "gameserver/friend_gift_grants.h"
#include "gameserver/player_database.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace bw {
namespace {

constexpr std::string_view kGetFriends = "/api/friends/get-friends/";
constexpr std::string_view kGetRequests = "/api/friends/get-requests/";
constexpr std::string_view kSendRequest = "/api/friends/send-request/";
constexpr std::string_view kDeleteFriend = "/api/friends/delete-friend/";
constexpr std::string_view kConfirmRequests = "/api/friends/confirm-requests/";
constexpr std::string_view kConfirmFriendRequest = "/api/friends/confirm-friend-request/";

// Players logged in by hand on one local server, each by its bearer header and player id.
class FriendsRequestsEndpointTest : public ::testing::Test {
protected:
    struct Player {
        std::string bearer;
        std::string id;
    };

    // The login gives only a token, so the id is looked up in the database under that token.
    // Logging in with a new device name makes a new player, which the tests use to create as many
    // as they need.
    Player logIn(std::string_view device) {
        const std::string token = raw.logIn(device);
        gameserver::PlayerDatabase database(server.databaseFile);
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        return {"Bearer " + token,
                database.read([&](auto& transaction) { return transaction.playerForToken(token, now).value_or(""); })};
    }

    // Sends all pairs of type and recipient as one batch. The body names no sender; the server
    // takes it from the bearer header.
    test::RawClient::Reply send(const Player& from, const std::vector<std::pair<std::string, std::string>>& requests) {
        JSONArray list;
        for (const auto& [type, recipient] : requests) {
            JSONObject request;
            request.set("recipientId", recipient);
            request.set("requestType", type);
            list.Add(request);
        }
        JSONObject data;
        data.set("requests", list);
        JSONObject body;
        body.set("data", data);
        return raw.post(kSendRequest, body.ToString(), from.bearer);
    }

    // The open requests to the player as {type, sender, id}.
    struct Incoming {
        std::string type;
        std::string from;
        std::string id;
        // Lets the tests compare whole lists, so that "nothing changed" covers ids and order and
        // not only the count.
        bool operator==(const Incoming&) const = default;
    };
    std::vector<Incoming> incoming(const Player& to) {
        const auto reply = raw.post(kGetRequests, "{}", to.bearer);
        EXPECT_TRUE(reply.success()) << reply.errorMessage();
        std::vector<Incoming> requests;
        // A failed call is reported by the check above and then gives an empty list, so the code
        // below does not reach into missing data.
        if (!reply.success()) return requests;
        const auto list = reply.envelope->getObject("data")->getArray("requests");
        // An answer without the array counts as no requests.
        for (int i = 0; list && i < list->Count(); ++i) {
            const JSONObject request = *list->getObject(i);
            requests.push_back({request.getString("requestType").value_or(""), request.getString("fromId").value_or(""),
                                request.getString("requestId").value_or("")});
        }
        return requests;
    }
    static std::string idsBody(std::string_view key, const std::vector<std::string>& ids) {
        JSONObject data;
        data.set(key, JSONArray::toArray(ids));
        JSONObject body;
        body.set("data", data);
        return body.ToString();
    }
    // The id is pasted into the JSON without escaping, so it must not contain quotes or
    // backslashes.
    test::RawClient::Reply confirmFriend(const Player& by, const std::string& requestId) {
        return raw.post(kConfirmFriendRequest, R"({"data":{"requestId":")" + requestId + R"("}})", by.bearer);
    }
    // The list is named by its key in friendsList, such as gameFriends or randomFriends. A missing
    // array gives an empty result.
    std::vector<std::string> listed(const Player& of, std::string_view list) {
        const auto reply = raw.post(kGetFriends, "{}", of.bearer);
        std::vector<std::string> ids;
        const auto friends = reply.envelope->getObject("data")->getObject("friendsList")->getArray(list);
        for (int i = 0; friends && i < friends->Count(); ++i)
            ids.push_back(friends->getObject(i)->getString("fullId").value_or(""));
        return ids;
    }
    // Reads the count through the server's own grant code, on a separate database handle.
    std::int64_t unclaimedGifts(const Player& of) {
        gameserver::PlayerDatabase database(server.databaseFile);
        return database.read(
            [&](auto& transaction) { return gameserver::FriendGiftGrants::unclaimedGifts(transaction, of.id); });
    }
    // Fills a friend list without any logins or requests. Each row is written in one direction
    // only, from the player to a made-up id, which is enough to make the player's own side full.
    // The ids start at filler-0 on each call, so a second call for the same player would repeat
    // the same pairs.
    void befriendMany(const Player& player, int count) {
        gameserver::PlayerDatabase database(server.databaseFile);
        database.transaction([&](auto& transaction) {
            for (int i = 0; i < count; ++i) {
                auto statement =
                    transaction.connection().prepare("INSERT INTO friendships (player_id, friend_id) VALUES (?1, ?2)");
                statement.bind(1, player.id).bind(2, "filler-" + std::to_string(i));
                statement.step();
            }
        });
    }

    test::LogCapture log;
    test::ServerHarness server;
    test::RawClient raw{server};
    // The logins run while the fixture is built and need server and raw, so the players must stay
    // declared below them.
    Player anna = logIn("anna-phone");
    Player ben = logIn("ben-phone");
    Player cleo = logIn("cleo-phone");
};

TEST_F(FriendsRequestsEndpointTest, EveryFriendsPathNeedsAToken) {
    for (const std::string_view path :
         {kGetFriends, kGetRequests, kSendRequest, kDeleteFriend, kConfirmRequests, kConfirmFriendRequest}) {
        // Tried without a header and with an unknown token, because both have to end in the same
        // refusal.
        EXPECT_EQ(raw.post(path, "{}").errorMessage(), "unauthorized") << path;
        EXPECT_EQ(raw.post(path, "{}", "Bearer nobody").errorMessage(), "unauthorized") << path;
    }
}

TEST_F(FriendsRequestsEndpointTest, ARequestIsKeptOnlyForAKnownTypeToAnotherExistingPlayer) {
    struct Case {
        std::string type;
        std::string recipient;
        bool kept;
    };
    // The last four are left out for an unknown type, for the sender as recipient, for a recipient
    // that does not exist and for an empty type.
    const std::vector<Case> cases = {
        {"friend-request", ben.id, true},
        {"send-energy", ben.id, true},
        {"ask-energy", ben.id, true},
        {"poke", ben.id, false},
        {"ask-energy", anna.id, false},
        {"ask-energy", "no-such-player", false},
        {"", ben.id, false},
    };
    for (const Case& c : cases) {
        // The count is taken anew for every case because kept requests pile up: ben has 0, 1 and 2
        // before the first three cases and stays at 3 for the rest.
        const std::size_t before = incoming(ben).size();
        ASSERT_TRUE(send(anna, {{c.type, c.recipient}}).success()) << "a left-out request fails no batch";
        EXPECT_EQ(incoming(ben).size(), before + (c.kept ? 1 : 0)) << c.type << " to " << c.recipient;
    }
    // Covers the request anna sent to herself, which the counts for ben cannot show.
    EXPECT_TRUE(incoming(anna).empty());
    const auto kept = incoming(ben);
    for (const Incoming& request : kept) EXPECT_EQ(request.from, anna.id) << "the sender is the token's player";
}

TEST_F(FriendsRequestsEndpointTest, ARepeatOfAnOpenRequestAndRequestsBeyondTheSendersLimitAreLeftOut) {
    // The repeat is in the same batch, so the second entry must be checked against the first one
    // and not only against earlier batches.
    ASSERT_TRUE(send(anna, {{"ask-energy", ben.id}, {"ask-energy", ben.id}}).success());
    EXPECT_EQ(incoming(ben).size(), 1u);

    std::vector<std::pair<std::string, std::string>> many;
    // Every request needs a recipient of its own, since a repeat to the same player would be
    // dropped for that reason and the limit would not be reached.
    for (int i = 0; i < 250; ++i) many.emplace_back("ask-energy", logIn("filler-" + std::to_string(i)).id);
    ASSERT_TRUE(send(cleo, many).success());
    gameserver::PlayerDatabase database(server.databaseFile);
    // Counted in the table because the requests are spread over 250 recipients and no endpoint
    // used here lists them by sender.
    const auto open = database.read([&](auto& transaction) {
        auto statement =
            transaction.connection().prepare("SELECT COUNT(*) FROM friend_requests WHERE from_id = ?1 AND closed = 0");
        statement.bind(1, cleo.id);
        statement.step();
        return statement.columnInt(0);
    });
    // Of the 250 requests the first 200 fill the limit and 50 are left out, yet the batch as a
    // whole succeeds.
    EXPECT_EQ(open, 200);
    EXPECT_TRUE(log.contains("too many open requests"));
}

TEST_F(FriendsRequestsEndpointTest, ConfirmingClosesOnlyTheCallersIncomingRequestsAndCreditsItsGifts) {
    ASSERT_TRUE(send(anna, {{"send-energy", ben.id}, {"ask-energy", ben.id}, {"send-energy", cleo.id}}).success());
    const auto toBen = incoming(ben);
    const auto toCleo = incoming(cleo);
    ASSERT_EQ(toBen.size(), 2u);
    ASSERT_EQ(toCleo.size(), 1u);

    // Anna sent both of these requests, but only the recipient may close one. The call still
    // succeeds, as ids that are not the caller's are passed over.
    ASSERT_TRUE(raw.post(kConfirmRequests, idsBody("requestIds", {toCleo[0].id, toBen[0].id}), anna.bearer).success());
    EXPECT_EQ(incoming(ben), toBen) << "the sender closes nothing of the recipients'";
    EXPECT_EQ(incoming(cleo), toCleo);

    // The batch mixes ben's two requests with one to cleo; his must close although hers is
    // skipped.
    ASSERT_TRUE(raw.post(kConfirmRequests, idsBody("requestIds", {toCleo[0].id, toBen[0].id, toBen[1].id}), ben.bearer)
                    .success());
    EXPECT_TRUE(incoming(ben).empty());
    EXPECT_EQ(incoming(cleo), toCleo) << "another player's request stays open";
    EXPECT_EQ(unclaimedGifts(ben), 1) << "the gift pays for one item, the ask for none";
    EXPECT_EQ(unclaimedGifts(cleo), 0);

    // Confirming the same gift again succeeds but must not credit it a second time, for instance
    // when a client repeats a call whose answer it lost.
    ASSERT_TRUE(raw.post(kConfirmRequests, idsBody("requestIds", {toBen[0].id}), ben.bearer).success());
    EXPECT_EQ(unclaimedGifts(ben), 1) << "a request closes once";
}

TEST_F(FriendsRequestsEndpointTest, AFriendRequestMakesBothFriendsAndTheyAreListedAsGameFriendsOnly) {
    // The checks below rely on requests being listed in the order they were sent: toBen[0] is the
    // friend request and toBen[1] the ask.
    ASSERT_TRUE(send(anna, {{"friend-request", ben.id}, {"ask-energy", ben.id}}).success());
    const auto toBen = incoming(ben);
    ASSERT_EQ(toBen.size(), 2u);

    EXPECT_EQ(confirmFriend(anna, toBen[0].id).errorMessage(), "no such friend request") << "not the caller's";
    EXPECT_EQ(confirmFriend(ben, toBen[1].id).errorMessage(), "no such friend request") << "not a friend request";
    // The two refused calls above must have left the request open, otherwise this one could not
    // succeed.
    const auto confirmed = confirmFriend(ben, toBen[0].id);
    ASSERT_TRUE(confirmed.success());
    EXPECT_TRUE(confirmed.envelope->getObject("data")->getBool("friendAdded"));
    EXPECT_FALSE(confirmed.envelope->getObject("data")->getBool("tooManyFriends"));
    EXPECT_EQ(confirmFriend(ben, toBen[0].id).errorMessage(), "no such friend request") << "closed";

    // One confirmation has to show up on both sides, for the sender as well as for the one who
    // confirmed.
    EXPECT_EQ(listed(anna, "gameFriends"), std::vector<std::string>{ben.id});
    EXPECT_EQ(listed(ben, "gameFriends"), std::vector<std::string>{anna.id});
    // Ben is now a friend and drops out of the random offers, which leaves cleo.
    EXPECT_EQ(listed(anna, "randomFriends"), std::vector<std::string>{cleo.id});

    // Ben deletes although anna sent the request; either side may end the friendship, and it ends
    // for both.
    ASSERT_TRUE(raw.post(kDeleteFriend, R"({"data":{"friendId":")" + anna.id + R"("}})", ben.bearer).success());
    EXPECT_TRUE(listed(anna, "gameFriends").empty());
    EXPECT_TRUE(listed(ben, "gameFriends").empty());
}

TEST_F(FriendsRequestsEndpointTest, AFullListOnEitherSideLeavesTheFriendRequestOpen) {
    // The first round fills the list of the one who confirms, the second that of the sender.
    for (const bool callerFull : {true, false}) {
        ASSERT_TRUE(send(anna, {{"friend-request", ben.id}}).success());
        const auto toBen = incoming(ben);
        ASSERT_EQ(toBen.size(), 1u);
        // Done after the request is sent, so that the limit is met at the confirmation. Fifteen
        // friends are enough to make a list full.
        befriendMany(callerFull ? ben : anna, 15);
        const auto refused = confirmFriend(ben, toBen[0].id);
        // A full list is a successful answer with flags, unlike the error for a request that does
        // not exist. The request stays open, so it can be confirmed once there is room.
        ASSERT_TRUE(refused.success());
        EXPECT_FALSE(refused.envelope->getObject("data")->getBool("friendAdded")) << callerFull;
        EXPECT_TRUE(refused.envelope->getObject("data")->getBool("tooManyFriends")) << callerFull;
        EXPECT_EQ(incoming(ben), toBen) << "still open";
        gameserver::PlayerDatabase database(server.databaseFile);
        database.transaction([&](auto& transaction) {
            // Clears both tables between the rounds. Otherwise ben would still be full in the
            // second one, and the case where only anna is full would go untested.
            transaction.connection().execute("DELETE FROM friendships; DELETE FROM friend_requests;");
        });
    }
}

}  // namespace
}  // namespace bw
