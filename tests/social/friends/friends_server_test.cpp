/*
 * Runs the friends and requests code of two players against a local game server, from sending a
 * request to the board item, the analytics line and the stored friend ids it leads to. Calling
 * act() on a player makes that player the one behind shared instances such as ApiFriends, so a
 * call through Instance() depends on who acted last. run() drives a task to its end on the frame
 * loop; tests that need overlapping work create several tasks before running them. Raw protocol
 * calls and direct SQL supply other clients and server states that the players' own code does not
 * produce.
 */
#include "core/secure/secured_key_value.h"
#include "game/board/tables/stored_board_json.h"
#include "gameserver/player_database.h"
#include "record/auth/api_user_id.h"
#include "services/analytics/providers/statistics2_log.h"
#include "services/analytics/statistics2.h"
#include "session/auth/api_auth.h"
#include "session/social/social.h"
#include "shell/loading/loading_task_runner.h"
#include "social/friends/request_type.h"
#include "support/board/tables_fixture.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "friends_players.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace bw {
namespace {

constexpr std::int64_t kHourMs = 60 * 60 * 1000;

// A player without an id becomes an empty string, so the list keeps one entry per player and a
// comparison shows the gap.
std::vector<std::string> idsOf(const std::vector<PlayerShortPtr>& players) {
    std::vector<std::string> ids;
    for (const PlayerShortPtr& player : players) ids.push_back(player->fullId.value_or(""));
    return ids;
}

// The order of the requests is kept, so the tests compare the order as well as the types.
std::vector<std::string> typesOf(const std::vector<RequestInfo>& requests) {
    std::vector<std::string> types;
    for (const RequestInfo& request : requests) types.push_back(request.requestType);
    return types;
}

// Two players of one local game server, Anna and Ben, with Ben's main board; Ben acts unless a test says.
class FriendsServerTest : public ::testing::Test {
protected:
    // A failed login is a fatal failure, and googletest then skips the test body. Ben is made
    // active last and before the board managers start, so they start with him as the acting
    // player.
    void SetUp() override {
        ASSERT_EQ(anna.logIn(), ApiAuthenticateResult::Success);
        ASSERT_EQ(ben.logIn(), ApiAuthenticateResult::Success);
        ben.act();
        board.startManagers();
    }

    template <typename T>
    T run(async::Task<T> task) {
        return loop.run(std::move(task));
    }
    // The recipient is the id the player has when this is called, so it belongs after the logins
    // of SetUp.
    RequestData to(const test::FriendsPlayer& player, std::string_view type) {
        return RequestData(std::string(type), player.id());
    }
    // Requests sent with the raw protocol, as another client would.
    void sendRaw(const std::string& bearer, const test::FriendsPlayer& recipient, std::vector<std::string_view> types) {
        std::string body = R"({"data":{"requests":[)";
        // A comma goes before each entry but the first, so two types give one array of two
        // objects, both for the same recipient.
        for (std::size_t i = 0; i < types.size(); ++i)
            body += (i ? "," : "") + std::string(R"({"recipientId":")") + recipient.id() + R"(","requestType":")" +
                    std::string(types[i]) + R"("})";
        // The closing text ends the array, the data object and the outer object, in that order. A
        // fatal failure here leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(raw.post("/api/friends/send-request/", body + "]}}", bearer).success());
    }
    std::vector<RequestInfo> refreshed(test::FriendsPlayer& player) {
        // The player stays active after the call: following refreshed(anna), calls through
        // ApiFriends::Instance() are Anna's until someone else acts.
        player.act();
        run(player.requests->refreshPendingRequests());
        return player.requests->getIncomingRequests();
    }
    PlayerShortPtr randomFriendWithId(test::FriendsPlayer& player, const std::string& id) {
        // An optional id without a value equals no string, so candidates without an id are passed
        // over. The result is null when nobody matches.
        for (const PlayerShortPtr& candidate : player.friends->friends().randomFriends)
            if (candidate->fullId == id) return candidate;
        return nullptr;
    }
    void execute(std::string_view sql) {
        // Opens the server's own database file and changes it in a transaction, past the protocol
        // and its checks.
        gameserver::PlayerDatabase database(server.databaseFile);
        database.transaction([&](auto& transaction) { transaction.connection().execute(sql); });
    }
    // Makes the player friends with `count` new players on the server.
    void befriendNewPlayers(const test::FriendsPlayer& player, int count) {
        gameserver::PlayerDatabase database(server.databaseFile);
        for (int i = 0; i < count; ++i) {
            // The device name carries the player's device and the index, as in "ben-device-pal-0",
            // so each round logs in a different new player.
            const std::string token = raw.logIn(player.device + "-pal-" + std::to_string(i));
            database.transaction([&](auto& transaction) {
                const auto pal = transaction.playerForToken(token, BackendTime::Now().timestamp());
                // One friendship is two rows, (player, pal) and (pal, player), so each side has a
                // row under its own player_id. Both are written in one transaction, so a
                // friendship is never left half stored.
                for (const auto& [one, other] : {std::pair{player.id(), *pal}, std::pair{*pal, player.id()}}) {
                    auto statement = transaction.connection().prepare(
                        "INSERT INTO friendships (player_id, friend_id) VALUES (?1, ?2)");
                    statement.bind(1, one).bind(2, other);
                    statement.step();
                }
            });
        }
    }
    // Takes the board as JSON, so the local record and the server's copy are read by the same code
    // and their items can be compared directly.
    std::vector<std::string> pendingItems(const JSONObject& storedBoard) {
        std::vector<std::string> items;
        const JSONArray pending = StoredBoardJson::pendingContent(storedBoard);
        for (int i = 0; i < pending.Count(); ++i)
            items.push_back(StoredBoardJson::readText(*pending.getObject(i), StoredBoardJson::kItemKey));
        return items;
    }
    // The pending content of the main board in Ben's local record.
    std::vector<std::string> localMainBoardPending() {
        for (const RawJsonRecord& board : ben.client.queue.localApi.currentPlayer()->mergeTables)
            if (StoredBoardJson::tableId(board.json()) == "main") return pendingItems(board.json());
        // A missing main board looks the same here as one with nothing pending.
        return {};
    }
    std::optional<JSONObject> serverMainBoard(const test::FriendsPlayer& player) {
        const auto stored = server.storedPlayer(player.id());
        for (const RawJsonRecord& board : stored->mergeData->mergeTables)
            if (StoredBoardJson::tableId(board.json()) == "main") return board.json();
        // Unlike the local reader, this one tells a missing main board apart from an empty one, so
        // callers check the result before reading its items.
        return std::nullopt;
    }

    // The order of these members matters. The raw client and the players take the server, and the
    // players also take the loop, so both must be built earlier; the board scope needs Ben's
    // queue. Destruction runs in reverse, so the players are gone before the server and the loop.
    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    test::RawClient raw{server};
    test::FriendsSlotsScope slots;
    test::FriendsPlayer anna{loop, server.baseUrl(), "anna-device"};
    test::FriendsPlayer ben{loop, server.baseUrl(), "ben-device"};
    test::BoardServicesScope board{ben.client.queue};
};

TEST_F(FriendsServerTest, AFriendRequestAnAskAndAGiftGoFromOnePlayerToTheOtherAndBack) {
    anna.act();
    // The reload brings the random players who are offered as friends, and Ben is looked up among
    // them by his id.
    run(anna.friends->forceReloadFriends());
    const PlayerShortPtr benAsOffered = randomFriendWithId(anna, ben.id());
    ASSERT_NE(benAsOffered, nullptr);
    ASSERT_TRUE(anna.friends->canAddFriend(*benAsOffered));
    run(anna.friends->sendFriendRequest(benAsOffered));
    EXPECT_FALSE(anna.friends->canAddFriend(*benAsOffered)) << "one friend request in twelve hours";

    ben.act();
    // No separate refresh follows: reloading the friends also brings in the pending requests,
    // which the next line reads.
    run(ben.friends->forceReloadFriends());
    const auto incoming = ben.requests->getIncomingRequests();
    ASSERT_EQ(typesOf(incoming), std::vector<std::string>{"friend-request"});
    EXPECT_EQ(incoming[0].fromId, anna.id());
    EXPECT_EQ(ben.requests->unreadRequests().value(), 1);
    EXPECT_TRUE(run(ben.requests->acceptRequest(incoming[0])));
    EXPECT_EQ(idsOf(ben.friends->gameFriends()), std::vector<std::string>{anna.id()}) << "reloaded after the accept";
    EXPECT_TRUE(ben.requests->getIncomingRequests().empty());
    EXPECT_TRUE(log.contains("Friend added: " + ApiUserId::maskedDeviceId(anna.id())));
    EXPECT_FALSE(log.contains("Friend added: " + anna.id())) << "the friend's id is masked";
    anna.act();
    run(anna.friends->forceReloadFriends());
    EXPECT_EQ(idsOf(anna.friends->gameFriends()), std::vector<std::string>{ben.id()});
    EXPECT_TRUE(anna.friends->canDeleteFriend(*anna.friends->gameFriends()[0]));

    ben.act();
    // The same RequestData is kept for the checks at the end, since the hold applies to one type
    // and one recipient together.
    const RequestData ask = to(anna, RequestType::ASK_ENERGY);
    run(ben.requests->sendRequest(nullptr, ask, true));
    EXPECT_FALSE(ben.requests->canSendRequest(ask));
    EXPECT_TRUE(ben.requests->canSendRequest(to(anna, RequestType::SEND_ENERGY))) << "each kind counts apart";

    // Anna becomes the active player here, so accepting the ask sends the gift back in her name.
    const auto asks = refreshed(anna);
    ASSERT_EQ(typesOf(asks), std::vector<std::string>{"ask-energy"});
    EXPECT_TRUE(run(anna.requests->acceptRequest(asks[0])));
    EXPECT_TRUE(ApiFriends::Instance().requestsBuffer().empty()) << "the gift back was posted";

    const auto gifts = refreshed(ben);
    ASSERT_EQ(typesOf(gifts), std::vector<std::string>{"send-energy"});
    EXPECT_EQ(gifts[0].fromId, anna.id());
    EXPECT_TRUE(run(ben.requests->acceptRequest(gifts[0])));
    ASSERT_FALSE(localMainBoardPending().empty());
    EXPECT_EQ(localMainBoardPending().front(), "energy:0");
    // Accepting changes the local record first. The server's copy follows only after the queue is
    // flushed and its request has ended, so the test waits for that before reading the stored
    // board.
    ben.client.queue.pending.flush();
    ASSERT_TRUE(loop.stepUntil([&] { return !ben.client.queue.pending.isRequestInProcess(); }));
    const auto stored = serverMainBoard(ben);
    ASSERT_TRUE(stored);
    ASSERT_FALSE(pendingItems(*stored).empty());
    EXPECT_EQ(pendingItems(*stored).front(), "energy:0") << "first in the server's pending content";

    // Twelve hours are 43,200,000 ms. This shift of 43,140,000 ms leaves the ask one minute short,
    // and the next shift of 60,000 ms completes the time. The first check holds only while the
    // steps since the ask have taken less than that minute.
    loop.clock->shiftWallClockMs(12 * kHourMs - 60'000);
    EXPECT_FALSE(ben.requests->canSendRequest(ask)) << "a second ask within twelve hours";
    loop.clock->shiftWallClockMs(60'000);
    EXPECT_TRUE(ben.requests->canSendRequest(ask)) << "allowed once twelve hours have passed";
}

TEST_F(FriendsServerTest, TheFriendsReportsGoToAnalyticsWhereTheyHappen) {
    // Earlier providers are dropped and the log provider is added before init(), so events turn up
    // as log lines that the capture can search.
    Statistics2::resetForTests();
    Statistics2::addProvider(std::make_shared<Statistics2_Log>());
    Statistics2::init();
    const auto reported = [&](std::string_view event, std::string_view detail) {
        for (const test::LogLine& line : log.entries())
            if (line.text.find("logEvent " + std::string(event)) != std::string::npos &&
                line.text.find(detail) != std::string::npos)
                return true;
        return false;
    };
    anna.act();
    run(anna.friends->forceReloadFriends());
    const PlayerShortPtr benAsOffered = randomFriendWithId(anna, ben.id());
    ASSERT_NE(benAsOffered, nullptr);
    run(anna.friends->sendFriendRequest(benAsOffered));
    EXPECT_TRUE(reported("Social Event", "name=(string)SendFriendRequest"));
    // This has to be checked before Ben asks for energy below, because the capture keeps its lines
    // and would then hold such an event.
    EXPECT_FALSE(reported("friend_ask_currency", "")) << "a friend request is not a currency request";

    ben.act();
    run(ben.friends->forceReloadFriends());
    const auto incoming = ben.requests->getIncomingRequests();
    ASSERT_EQ(incoming.size(), 1u);
    EXPECT_TRUE(run(ben.requests->acceptRequest(incoming[0])));
    EXPECT_TRUE(reported("Social Event", "name=(string)AcceptFriendRequest"));
    EXPECT_TRUE(reported("friend_accepted", "friend_userID=(string)" + anna.id()));

    run(ben.requests->sendRequest(nullptr, to(anna, RequestType::ASK_ENERGY), true));
    EXPECT_TRUE(reported("friend_ask_currency", "friend_userID=(string)" + anna.id()));
    EXPECT_TRUE(reported("friend_ask_currency", "ask_currency_amt=(int)1"));
    Statistics2::resetForTests();
}

TEST_F(FriendsServerTest, AcceptingAllTakesTwoGiftsAndAnAskInOneCloseAndLeavesTheFriendRequest) {
    // Cleo exists only as a token for the raw client, so her requests go out without changing the
    // active player.
    const std::string cleo = "Bearer " + raw.logIn("cleo-device");
    anna.act();
    // With false the request only waits in the outgoing buffer; the next call, with true, sends
    // both.
    ASSERT_TRUE(run(ApiFriends::Instance().sendRequest(to(ben, RequestType::SEND_ENERGY), false)));
    ASSERT_TRUE(run(ApiFriends::Instance().sendRequest(to(ben, RequestType::ASK_ENERGY), true)));
    sendRaw(cleo, ben, {RequestType::SEND_ENERGY, RequestType::FRIEND_REQUEST});

    const auto incoming = refreshed(ben);
    // Two requests come from Anna and two from Cleo.
    ASSERT_EQ(incoming.size(), 4u);
    const auto accepted = run(ben.requests->acceptAllRequests());
    // The friend request is left out, as it needs its own decision. The other three are returned
    // in the order in which they arrived.
    EXPECT_EQ(typesOf(accepted), (std::vector<std::string>{"send-energy", "ask-energy", "send-energy"}));
    // The two gifts give Ben one item each. The ask gives him nothing; it costs a gift back to
    // Anna instead.
    EXPECT_EQ(std::ranges::count(localMainBoardPending(), "energy:0"), 2);
    EXPECT_EQ(log.count("closed 3 of 3 requests"), 1) << "one close call";
    EXPECT_EQ(typesOf(ben.requests->getIncomingRequests()), std::vector<std::string>{"friend-request"});
    EXPECT_EQ(typesOf(refreshed(anna)), std::vector<std::string>{"send-energy"}) << "one gift back, to Anna";
}

TEST_F(FriendsServerTest, TheOutgoingBufferSendsInOneBodyAndKeepsWhatAFailedFlushSent) {
    anna.act();
    EXPECT_TRUE(run(ApiFriends::Instance().sendRequestsFromBuffer())) << "an empty buffer";
    run(ApiFriends::Instance().sendRequest(to(ben, RequestType::FRIEND_REQUEST), false));
    run(ApiFriends::Instance().sendRequest(to(ben, RequestType::ASK_ENERGY), false));
    // This call sends the two buffered requests along with its own, and Ben receives them in the
    // order in which they were made.
    EXPECT_TRUE(run(ApiFriends::Instance().sendRequest(to(ben, RequestType::SEND_ENERGY), true)));
    EXPECT_EQ(typesOf(refreshed(ben)), (std::vector<std::string>{"friend-request", "ask-energy", "send-energy"}))
        << "oldest first";

    // Dora's player is built but never logged in, so her flush reaches the server without a token.
    test::FriendsPlayer loggedOut{loop, server.baseUrl(), "dora-device"};
    loggedOut.act();
    ApiFriends& api = ApiFriends::Instance();
    run(api.sendRequest(RequestData("ask-energy", "first"), false));
    // The flush is not awaited yet, so the next request joins the buffer before the refusal is
    // handled.
    auto flushing = api.sendRequestsFromBuffer();
    run(api.sendRequest(RequestData("ask-energy", "meanwhile"), false));
    EXPECT_FALSE(run(std::move(flushing))) << "no token: the server refuses";
    std::vector<std::string> buffered;
    for (const RequestData& request : api.requestsBuffer()) buffered.push_back(request.recipientId);
    // The buffer lists the newest request first. What a failed flush took goes back behind
    // anything added since, so "first" is still the oldest and would lead the next body.
    EXPECT_EQ(buffered, (std::vector<std::string>{"meanwhile", "first"}));
}

TEST_F(FriendsServerTest, TwoAcceptancesOfOneGiftCreditItOnce) {
    anna.act();
    run(ApiFriends::Instance().sendRequest(to(ben, RequestType::SEND_ENERGY), true));
    const auto gifts = refreshed(ben);
    ASSERT_EQ(gifts.size(), 1u);
    // Both tasks are created before either is run to its end, so the second acceptance meets the
    // first one unfinished. Running them one after the other would test a request that is already
    // closed.
    auto first = ben.requests->acceptRequest(gifts[0]);
    auto second = ben.requests->acceptRequest(gifts[0]);
    EXPECT_TRUE(run(std::move(first)));
    EXPECT_FALSE(run(std::move(second))) << "left out while the first runs";
    EXPECT_EQ(std::ranges::count(localMainBoardPending(), "energy:0"), 1);
}

TEST_F(FriendsServerTest, AnAskToASenderAlreadyGivenToIsClosedWithoutAGiftOrAnItem) {
    ben.act();
    // Sent through the manager, which records it in Ben's history. That starts the twelve-hour
    // hold on gifts to Anna, so the gift her ask calls for can't be sent.
    run(ben.requests->sendRequest(nullptr, to(anna, RequestType::SEND_ENERGY), true));
    anna.act();
    run(ApiFriends::Instance().sendRequest(to(ben, RequestType::ASK_ENERGY), true));
    const auto asks = refreshed(ben);
    ASSERT_EQ(asks.size(), 1u);
    // The acceptance still counts as a success: the ask is closed although no gift goes out, so it
    // does not stay in Ben's list.
    EXPECT_TRUE(run(ben.requests->acceptRequest(asks[0])));
    EXPECT_TRUE(ben.requests->getIncomingRequests().empty()) << "closed";
    EXPECT_EQ(refreshed(anna).size(), 1u) << "only the first gift reached Anna";
    EXPECT_TRUE(localMainBoardPending().empty());
}

TEST_F(FriendsServerTest, UnsupportedRequestsAreClosedAndAServerThatKeepsSendingThemIsAskedOnceMore) {
    // The row goes straight into the table with the type "poke", which the client does not
    // support.
    const std::string insert =
        "INSERT INTO friend_requests (request_id, from_id, to_id, request_type, sent_at) VALUES ('poke-1', '" +
        anna.id() + "', '" + ben.id() + "', 'poke', 1);";
    execute(insert);
    // One refresh both hides the request and closes it on the server, so neither the list nor the
    // unread counter shows it.
    EXPECT_TRUE(refreshed(ben).empty());
    EXPECT_EQ(ben.requests->unreadRequests().value(), 0);
    EXPECT_EQ(log.count("closed 1 of 1 requests"), 1);
    // The closed row is no longer sent, so this refresh has nothing to close and the count stays
    // at 1.
    EXPECT_TRUE(refreshed(ben).empty());
    EXPECT_EQ(log.count("closed 1 of 1 requests"), 1) << "closed for good";

    // The trigger undoes each close of a "poke" row, so the server keeps sending the request. Its
    // own update sets closed to 0, which does not meet the WHEN condition, so it does not set
    // itself off again.
    execute(
        "CREATE TRIGGER reopen AFTER UPDATE ON friend_requests WHEN NEW.request_type = 'poke' AND NEW.closed = 1"
        " BEGIN UPDATE friend_requests SET closed = 0 WHERE request_id = NEW.request_id; END;");
    execute("UPDATE friend_requests SET closed = 0;");
    EXPECT_TRUE(refreshed(ben).empty()) << "ends";
    // The count covers the whole test: one close from the first part and one from this refresh.
    // After that close the client fetches again, finds the request still there, logs it and stops
    // instead of looping.
    EXPECT_EQ(log.count("closed 1 of 1 requests"), 2) << "one close per refresh";
    EXPECT_EQ(log.count("still sends 1 request(s) of unsupported types"), 1);
}

TEST_F(FriendsServerTest, AFailedRefreshKeepsTheListAndTheLoadFriendsForkStillEnds) {
    anna.act();
    run(ApiFriends::Instance().sendRequest(to(ben, RequestType::SEND_ENERGY), true));
    ASSERT_EQ(refreshed(ben).size(), 1u);
    // Without an installed API the refresh fails. The request and the unread counter loaded before
    // must survive that.
    ApiV2::installForTests(nullptr);
    run(ben.requests->refreshPendingRequests());
    EXPECT_EQ(log.count("Request refresh failed"), 1);
    EXPECT_EQ(ben.requests->getIncomingRequests().size(), 1u);
    EXPECT_EQ(ben.requests->unreadRequests().value(), 1);

    // Dropping the manager makes the loading task work with a new one, so the last check sees an
    // instance that has loaded nothing.
    FriendsManager::installForTests(nullptr);
    LoadingTaskRunner runner("Test.LoadFriends", FriendsManager::getLoadFriendsInBackgroundTask());
    run(runner.execute());
    // The background load may go on after the runner has ended, so the loop is stepped until the
    // second failure line appears; the first came from the refresh above.
    ASSERT_TRUE(loop.stepUntil([&] { return log.count("Request refresh failed") == 2; }));
    EXPECT_FALSE(FriendsManager::Instance().areFriendsLoaded());
}

// A social source whose load fails with an exception.
class ThrowingFriends : public SocialFriends {
public:
    // Throws without calling the callback, so a reload that waited for the callback alone would
    // never end.
    void initFriends(CallbackSuccess) override { throw std::runtime_error("the graph is down"); }
};
class ThrowingSocial : public Social {
public:
    std::shared_ptr<SocialFriends> getFriends() override { return std::make_shared<ThrowingFriends>(); }
};

TEST_F(FriendsServerTest, AReloadThatFailsEndsAndTheNextOneLoads) {
    ThrowingSocial throwing;
    Social::init(throwing);
    SocialAuthData facebook;
    facebook.providerId = std::string(SocialAuthData::ID_FACEBOOK);
    ApiAuth::Instance().makeSocialLoggenIn(facebook);
    // run() returns although the social source threw: the reload catches the exception, logs its
    // text and ends.
    run(ben.friends->forceReloadFriends());
    EXPECT_TRUE(log.contains("Friends reload failed: the graph is down"));

    ApiAuth::Instance().makeSocialLoggedOut();
    Social none;
    Social::init(none);
    auto reload = ben.friends->forceReloadFriends();
    // The loop is stepped up to a limit instead of using run(), so a reload stuck behind the
    // failed one shows up as a failed assertion.
    ASSERT_TRUE(loop.stepUntil([&] { return reload.isCompleted(); })) << "not waiting for the failed one";
    EXPECT_TRUE(ben.friends->areFriendsLoaded());
}

TEST_F(FriendsServerTest, FifteenFriendsLimitBothSidesOfAFriendRequest) {
    // Fifteen is the full list, so Ben can't take Anna as a sixteenth friend.
    befriendNewPlayers(ben, 15);
    anna.act();
    run(ApiFriends::Instance().sendRequest(to(ben, RequestType::FRIEND_REQUEST), true));
    ben.act();
    run(ben.friends->forceReloadFriends());
    ASSERT_EQ(ben.friends->getGameFriendsCount(), 15);
    const auto incoming = ben.requests->getIncomingRequests();
    ASSERT_EQ(incoming.size(), 1u);
    PlayerShort annaShort;
    annaShort.fullId = anna.id();
    // The two questions differ in the limit: canAddFriend() says no because the list is full,
    // while isPlayerValidToAddAsFriend() looks only at the player. Together they tell a full list
    // from a player who can't be added at all.
    EXPECT_FALSE(ben.friends->canAddFriend(annaShort));
    EXPECT_TRUE(ben.friends->isPlayerValidToAddAsFriend(annaShort)) << "the full-list state";
    // The count is taken first because the log covers the whole test; only a close made by the
    // refused acceptance would change it.
    const int closesBefore = log.count(" closed ");
    EXPECT_FALSE(run(ben.requests->acceptRequest(incoming[0])));
    EXPECT_EQ(log.count(" closed "), closesBefore);
    EXPECT_EQ(refreshed(ben).size(), 1u) << "still pending";

    // Clears the first request, then turns the direction round. Anna's own list has room, so her
    // client has no reason to refuse, and the answer has to come from the server, where Ben's list
    // is full.
    execute("DELETE FROM friend_requests;");
    ben.act();
    run(ben.requests->sendRequest(nullptr, to(anna, RequestType::FRIEND_REQUEST), true));
    const auto toAnna = refreshed(anna);
    ASSERT_EQ(toAnna.size(), 1u);
    EXPECT_FALSE(run(anna.requests->acceptRequest(toAnna[0]))) << "Ben's list is full: the server says so";
    EXPECT_EQ(refreshed(anna).size(), 1u);
}

TEST_F(FriendsServerTest, RandomFriendsComeInTurnAndTheStoredIdsAreTheFriends) {
    // With Ben, Cleo and Dora the server has three players to offer Anna.
    for (const char* device : {"cleo-device", "dora-device"}) raw.logIn(device);
    anna.act();
    run(anna.friends->forceReloadFriends());
    ASSERT_EQ(anna.friends->friends().randomFriends.size(), 3u);
    std::vector<PlayerShortPtr> handed;
    // Four draws from three players: the first three go through the list and the fourth starts
    // again at the first.
    for (int i = 0; i < 4; ++i) handed.push_back(anna.friends->getRandomFriend());
    EXPECT_EQ(handed[3], handed[0]);
    EXPECT_NE(handed[0], handed[1]);
    EXPECT_NE(handed[1], handed[2]);
    // Random players are not friends, so nothing of them is stored.
    EXPECT_TRUE(run(FriendsManager::readFriendsFromStorage()).empty());

    run(ApiFriends::Instance().sendRequest(to(ben, RequestType::FRIEND_REQUEST), true));
    const auto incoming = refreshed(ben);
    ASSERT_EQ(incoming.size(), 1u);
    run(ben.friends->confirmFriendRequest(incoming[0]));
    run(ben.friends->reloadFriends());
    // The ids are written in the background, so a few frames pass before the storage is read. The
    // same holds after the deletion below.
    loop.step(2);
    EXPECT_EQ(run(FriendsManager::readFriendsFromStorage()), std::vector<std::string>{anna.id()});

    run(ben.friends->deleteFriend(ben.friends->gameFriends()[0]));
    loop.step(2);
    EXPECT_TRUE(ben.friends->gameFriends().empty());
    EXPECT_TRUE(run(FriendsManager::readFriendsFromStorage()).empty());
    ApiV2::installForTests(nullptr);
    run(ben.friends->forceReloadFriends());
    EXPECT_TRUE(ben.friends->gameFriends().empty()) << "a failed load keeps the list";
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

TEST_F(FriendsServerTest, AReloginDropsBothManagersAndALoadInFlightKeepsItsOwnInstance) {
    FriendsManager::installForTests(nullptr);
    RequestsManager::installForTests(nullptr);
    anna.act();
    // A waiting gift gives the empty lists below a meaning: there is something to fetch, and the
    // last wait sees it arrive.
    run(ApiFriends::Instance().sendRequest(to(ben, RequestType::SEND_ENERGY), true));
    ben.act();
    // Dropped again after the last act(), so sharedInstance() below does not hand out an instance
    // installed for a player.
    FriendsManager::installForTests(nullptr);
    RequestsManager::installForTests(nullptr);
    // These shared pointers keep the old instances alive after the relogin, so their final state
    // can be compared with that of the new ones.
    const std::shared_ptr<FriendsManager> before = FriendsManager::sharedInstance();
    const std::shared_ptr<RequestsManager> requestsBefore = RequestsManager::sharedInstance();
    // The load is started but not run to its end, so both relogins fall in the middle of it.
    auto inFlight = before->forceReloadFriends();
    FriendsManager::relogin();
    RequestsManager::relogin();
    run(std::move(inFlight));
    EXPECT_TRUE(before->areFriendsLoaded()) << "the old instance finished its own load";
    EXPECT_FALSE(FriendsManager::Instance().areFriendsLoaded()) << "and left the new one alone";
    EXPECT_TRUE(RequestsManager::Instance().getIncomingRequests().empty());
    EXPECT_TRUE(requestsBefore->getIncomingRequests().empty()) << "dropped before the load reached it";

    LoadingTaskRunner runner("Test.LoadFriends", FriendsManager::getLoadFriendsInBackgroundTask());
    run(runner.execute());
    ASSERT_TRUE(loop.stepUntil([&] { return FriendsManager::Instance().areFriendsLoaded(); })) << "loads again";
    // Friends and requests become ready at different moments, so each has its own wait.
    ASSERT_TRUE(loop.stepUntil([&] { return RequestsManager::Instance().getIncomingRequests().size() == 1; }));
    FriendsManager::installForTests(nullptr);
    RequestsManager::installForTests(nullptr);
}

}  // namespace
}  // namespace bw
