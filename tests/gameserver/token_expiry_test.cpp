#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(TokenExpiryTest, EachDeviceKeepsItsNewestTokensAndTheOlderOnesAreRefused) {
    test::LogCapture log;
    test::ServerHarness server;
    const test::RawClient raw(server);
    constexpr int kept = gameserver::PlayerDatabase::kTokensPerDevice;
    std::vector<std::string> tokens;
    for (int i = 0; i < kept + 2; ++i) tokens.push_back(raw.logIn("phone"));
    const std::string other = raw.logIn("tablet");

    for (int i = 0; i < 2; ++i) {
        const auto reply = raw.update(tokens[static_cast<std::size_t>(i)], {});
        EXPECT_FALSE(reply.success()) << "token " << i << " expired";
        EXPECT_EQ(reply.errorMessage(), "unauthorized");
    }
    for (int i = 2; i < kept + 2; ++i)
        EXPECT_TRUE(raw.update(tokens[static_cast<std::size_t>(i)], {}).success()) << "token " << i << " is recent";
    EXPECT_TRUE(raw.update(other, {}).success()) << "another device's tokens are its own";
}

TEST(TokenExpiryTest, DatabaseOfTheFirstLayoutIsCarriedOver) {
    test::ScratchFolder folder;
    const auto file = folder.path() / "old.db";
    {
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
        EXPECT_FALSE(transaction.playerForToken("old-token")) << "tokens without a device expire";
        EXPECT_TRUE(transaction.isParcelApplied("0f8fad5b-d9cb-469f-a165-70867728950e", "p1"));
        EXPECT_FALSE(transaction.isParcelApplied("0f8fad5b-d9cb-469f-a165-70867728950e", "p2"));
    });
}

}  // namespace
}  // namespace bw
