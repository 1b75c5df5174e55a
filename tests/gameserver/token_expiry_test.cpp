/*
 * Tests how long access tokens live, how many a device may hold, how they are stored and how the
 * client recovers when one is refused. The fixture gives the server a clock read from a variable,
 * so a test passes a lifetime by adding to it. Raw requests test the server alone, and a client
 * harness tests logging in again and repeating the request. The last tests open databases of older
 * layouts and check what is kept.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "record/api/store_charge_records.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

namespace bw {
namespace {

using test::energySave;
constexpr std::int64_t kLifetime = gameserver::PlayerDatabase::kTokenLifetimeMilliseconds;

// A server whose clock the test sets.
class TokenExpiryTest : public ::testing::Test {
protected:
    test::LogCapture log;
    // The server's clock reads this while the test changes it, hence the atomic. It has to be
    // declared before the server, whose clock uses it.
    std::atomic<std::int64_t> now{1'800'000'000'000};
    test::ServerHarness server{std::nullopt, 0, [this](gameserver::GameServerOptions& options) {
                                   options.clock = [this] { return now.load(); };
                               }};
    const test::RawClient raw{server};
};

TEST_F(TokenExpiryTest, ATokenIsRefusedOnceItsLifetimeHasPassed) {
    const std::string token = raw.logIn("phone");
    // One millisecond before the end the token still works; adding 1 makes its age exactly
    // kLifetime and it is refused. The lifetime therefore excludes its last instant.
    now += kLifetime - 1;
    EXPECT_TRUE(raw.update(token, {}).success()) << "still within its lifetime";
    now += 1;
    const auto expired = raw.update(token, {});
    EXPECT_FALSE(expired.success());
    EXPECT_EQ(expired.errorMessage(), "unauthorized");
    // The clock stays where it is, so only the new token can account for the success.
    EXPECT_TRUE(raw.update(raw.logIn("phone"), {}).success()) << "a new log-in gets a new token";
}

TEST_F(TokenExpiryTest, SessionsOfOneDeviceDoNotLogEachOtherOut) {
    const std::string first = raw.logIn("phone");
    std::string second;
    // The first token is used again after each new log-in, so by the last pass it has to work
    // beside ten newer ones.
    for (int i = 0; i < 10; ++i) {
        second = raw.logIn("phone");
        ASSERT_TRUE(raw.update(first, {}).success()) << "after the other session's log-in " << i;
        ASSERT_TRUE(raw.update(second, {}).success());
    }
}

// Sessions of one device log in and send at the same time; none is ever told its token is unknown.
TEST_F(TokenExpiryTest, SessionsOfOneDeviceLoggingInAtOnceAllKeepWorking) {
    // Each session logs in once at the start and again at i = 4, 9, 14 and 19, so it ends with 5
    // tokens and the device with 30. It sends 4 + 10 + 15 + 20 + 5 = 54 updates, 324 for all six
    // sessions. Raising these numbers raises the live tokens too, which the limit per device must
    // still allow.
    constexpr int kSessions = 6;
    constexpr int kUpdates = 20;
    // The threads only count refusals; the check itself waits until they have been joined.
    std::atomic<int> refused{0};
    std::vector<std::thread> sessions;
    for (int s = 0; s < kSessions; ++s) {
        sessions.emplace_back([&] {
            std::vector<std::string> tokens{raw.logIn("phone")};
            for (int i = 0; i < kUpdates; ++i) {
                if (i % 5 == 4) tokens.push_back(raw.logIn("phone"));
                // Older tokens of the session are tried again as well, so a log-in that pushed out
                // an earlier token would be counted.
                for (const std::string& token : tokens)
                    if (!raw.update(token, {}).success()) ++refused;
            }
        });
    }
    for (auto& session : sessions) session.join();
    EXPECT_EQ(refused.load(), 0);
}

TEST_F(TokenExpiryTest, ADeviceKeepsItsNewestLiveTokensOnly) {
    constexpr int kept = gameserver::PlayerDatabase::kLiveTokensPerDevice;
    const std::string oldest = raw.logIn("phone");
    std::vector<std::string> newer;
    // With the oldest, the device has been given kept + 1 tokens, one too many. newer.front() is
    // then the oldest one that must still work, which fixes the limit from both sides.
    for (int i = 0; i < kept; ++i) newer.push_back(raw.logIn("phone"));
    EXPECT_EQ(raw.update(oldest, {}).errorMessage(), "unauthorized");
    EXPECT_TRUE(raw.update(newer.front(), {}).success());
    EXPECT_TRUE(raw.update(newer.back(), {}).success());
}

TEST_F(TokenExpiryTest, TheDatabaseHoldsNoTokenInTheClear) {
    const std::string token = raw.logIn("phone");
    gameserver::SqliteConnection connection(server.databaseFile);
    // Reads the table through a connection of its own, so it sees what is on disk and not what the
    // server would answer.
    auto rows = connection.prepare("SELECT token_key FROM tokens");
    ASSERT_TRUE(rows.step());
    EXPECT_NE(rows.columnText(0), token);
    // Also rules out a stored key that merely contains the token, for example behind a prefix.
    EXPECT_EQ(rows.columnText(0).find(token), std::string::npos);
}

TEST_F(TokenExpiryTest, ExpiredTokensOfDevicesThatNeverComeBackAreDropped) {
    // Makes 20 devices with one token each. Three later log-ins have to clear them all, so at
    // least one of them must remove 7 or more.
    for (int i = 0; i < 20; ++i) raw.logIn("gone-" + std::to_string(i));
    now += kLifetime;
    for (int i = 0; i < 3; ++i) raw.logIn("phone");
    gameserver::SqliteConnection connection(server.databaseFile);
    auto count = connection.prepare("SELECT count(*) FROM tokens");
    ASSERT_TRUE(count.step());
    // The three rows left belong to the three log-ins of "phone", which are within their lifetime.
    EXPECT_EQ(count.columnInt(0), 3) << "each log-in sweeps some of the expired tokens";
}

// The client with an expired token: its update is refused, it logs in again on its own and the queue goes through.
TEST_F(TokenExpiryTest, TheClientLogsInAgainWhenItsTokenExpiredAndDeliversTheQueue) {
    test::FrameLoop loop;
    test::ClientHarness client(loop, server.baseUrl());
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    const auto expiredToken = client.api.mainBackend()->accessToken();
    now += kLifetime;
    // Queued after the token has expired, so the first attempt to deliver it is bound to be
    // refused.
    client.queue.pending.addAction(energySave(7), PendingActionMode::SaveLater);

    // A single call has to cover the refusal, the new log-in and the delivery, and still report
    // success.
    EXPECT_TRUE(loop.run(client.api.updatePlayerFromBackend(120)));
    EXPECT_TRUE(log.contains("BackendFailed Error: unauthorized (/api/update-me/)"));
    EXPECT_TRUE(log.contains("[ApiV2] the server refused the access token; logging in again"));
    EXPECT_NE(client.api.mainBackend()->accessToken(), expiredToken);
    EXPECT_EQ(client.queue.pending.holder()->getPendingCount(), 0);
    const std::string playerId = *client.queue.api.currentPlayer()->fullId;
    EXPECT_EQ(server.storedPlayer(playerId)->mergeData->energyInfo->json().getInt("energy"), 7);

    // Without this the "unauthorized" of the first half would still be in the log and the check
    // below would fail.
    log.clear();
    client.queue.pending.addAction(energySave(9), PendingActionMode::SaveLater);
    EXPECT_TRUE(loop.run(client.api.updatePlayerFromBackend(120))) << "the new token goes on working";
    EXPECT_FALSE(log.contains("unauthorized"));
    EXPECT_EQ(server.storedPlayer(playerId)->mergeData->energyInfo->json().getInt("energy"), 9);
}

// Other requests with an expired token: refused, the client logs in again and sends the request once more.
TEST_F(TokenExpiryTest, TheClientLogsInAgainWhenAnotherRequestIsRefusedForItsExpiredTokenAndSendsItAgain) {
    // Pairs the path expected in the log with a call that turns each request's own result into a
    // bool, so one loop can test them all.
    struct Request {
        std::string_view path;
        std::function<bool(test::FrameLoop&, ApiV2&)> succeeds;
    };
    const std::vector<Request> requests = {
        {kStoreChargePath,
         [](test::FrameLoop& loop, ApiV2& api) { return loop.run(api.chargeStorePurchase("crystals_1")).has_value(); }},
        {ApiV2::kResetProgressPath, [](test::FrameLoop& loop, ApiV2& api) { return loop.run(api.resetProgress()); }},
    };
    for (const Request& request : requests) {
        // The line about logging in again names no path, so one left from the previous pass would
        // satisfy the check in this one.
        log.clear();
        test::FrameLoop loop;
        // A new client logs in at the clock's present value, so its token is valid until the clock
        // is moved below.
        test::ClientHarness client(loop, server.baseUrl());
        ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        const auto expiredToken = client.api.mainBackend()->accessToken();
        now += kLifetime;

        EXPECT_TRUE(request.succeeds(loop, client.api)) << request.path;
        EXPECT_TRUE(log.contains(fmt::format("BackendFailed Error: unauthorized ({})", request.path))) << request.path;
        EXPECT_TRUE(log.contains("[ApiV2] the server refused the access token; logging in again")) << request.path;
        EXPECT_NE(client.api.mainBackend()->accessToken(), expiredToken) << request.path;
    }
}

TEST(TokenLayoutTest, DatabaseOfTheFirstLayoutIsCarriedOver) {
    test::ScratchFolder folder;
    const auto file = folder.path() / "old.db";
    {
        // The inner scope closes this connection before PlayerDatabase opens the file. This layout
        // has no device column in tokens, keys applied parcels by parcel id alone and sets no
        // user_version, which SQLite then reports as 0.
        gameserver::SqliteConnection old(file);
        old.execute(
            "CREATE TABLE players (id TEXT PRIMARY KEY, record TEXT NOT NULL);"
            "CREATE TABLE identities (provider TEXT NOT NULL, user TEXT NOT NULL, player_id TEXT NOT NULL,"
            " PRIMARY KEY (provider, user));"
            "CREATE TABLE tokens (token TEXT PRIMARY KEY, player_id TEXT NOT NULL);"
            "CREATE TABLE applied_parcels (parcel_id TEXT PRIMARY KEY, player_id TEXT NOT NULL);"
            "INSERT INTO players VALUES ('p1', '{}');"
            "INSERT INTO tokens VALUES ('old-token', 'p1');"
            "INSERT INTO applied_parcels VALUES ('0f8fad5b-d9cb-469f-a165-70867728950e', 'p1');");
    }
    gameserver::PlayerDatabase database(file);
    database.read([](gameserver::PlayerDatabase::Transaction& transaction) {
        EXPECT_EQ(transaction.loadRecord("p1"), "{}");
        EXPECT_FALSE(transaction.playerForToken("old-token", 0)) << "tokens without a device expire";
        // The parcel still counts as applied for its own player, so an action sent again after the
        // change of layout is not applied twice. For "p2" it does not count, since the lookup
        // takes the player into account.
        EXPECT_TRUE(transaction.isParcelApplied("0f8fad5b-d9cb-469f-a165-70867728950e", "p1"));
        EXPECT_FALSE(transaction.isParcelApplied("0f8fad5b-d9cb-469f-a165-70867728950e", "p2"));
    });
}

TEST(TokenLayoutTest, TokensKeptInTheClearAreDroppedAndEverythingElseIsKept) {
    test::ScratchFolder folder;
    const auto file = folder.path() / "v1.db";
    {
        // Here tokens have a device but are stored as plain text, applied parcels are keyed by
        // player and parcel, and user_version 1 marks the layout.
        gameserver::SqliteConnection old(file);
        old.execute(
            "CREATE TABLE players (id TEXT PRIMARY KEY, record TEXT NOT NULL);"
            "CREATE TABLE identities (provider TEXT NOT NULL, user TEXT NOT NULL, player_id TEXT NOT NULL,"
            " PRIMARY KEY (provider, user));"
            "CREATE TABLE tokens (token TEXT PRIMARY KEY, player_id TEXT NOT NULL, device TEXT NOT NULL);"
            "CREATE INDEX tokens_of_device ON tokens (device);"
            "CREATE TABLE applied_parcels (player_id TEXT NOT NULL, parcel_id TEXT NOT NULL,"
            " PRIMARY KEY (player_id, parcel_id)) WITHOUT ROWID;"
            "INSERT INTO players VALUES ('p1', '{}');"
            "INSERT INTO identities VALUES ('device', 'phone', 'p1');"
            "INSERT INTO tokens VALUES ('clear-token', 'p1', 'phone');"
            "PRAGMA user_version = 1;");
    }
    gameserver::PlayerDatabase database(file);
    // Uses a transaction that may write, unlike the test above, because a token is stored below.
    database.transaction([](gameserver::PlayerDatabase::Transaction& transaction) {
        EXPECT_EQ(transaction.loadRecord("p1"), "{}");
        EXPECT_EQ(transaction.playerForIdentity("device", "phone"), "p1");
        EXPECT_FALSE(transaction.playerForToken("clear-token", 0));
        // Storing and finding a new token shows that the token table can be used after the old
        // rows were dropped.
        transaction.storeToken("new-token", "p1", "phone", 0);
        EXPECT_EQ(transaction.playerForToken("new-token", 0), "p1");
    });
}

}  // namespace
}  // namespace bw
