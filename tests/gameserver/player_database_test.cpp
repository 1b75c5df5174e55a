#include "gameserver/player_database.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bw::gameserver {
namespace {

using Transaction = PlayerDatabase::Transaction;

// Waits up to a few seconds for the condition.
template <typename Condition>
bool within(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(PlayerDatabaseTest, WritesThatWaitMeanwhileShareOneCommitAndAFailingOneIsRolledBackAlone) {
    test::ScratchFolder folder;
    PlayerDatabase database(folder.path() / "players.db");
    const int commitsBefore = database.commits();

    std::atomic<bool> firstRunning{false};
    std::atomic<bool> releaseFirst{false};
    std::thread first([&] {
        database.transaction([&](Transaction& transaction) {
            transaction.saveRecord("first", "{}");
            firstRunning = true;
            while (!releaseFirst) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    });
    ASSERT_TRUE(within([&] { return firstRunning.load(); }));

    struct Later {
        std::string playerId;
        bool refuses;
        std::string outcome;
    };
    std::vector<Later> later = {{"second", false, ""}, {"refused", true, ""}, {"third", false, ""}};
    std::vector<std::thread> threads;
    for (Later& write : later) {
        threads.emplace_back([&database, &write] {
            try {
                write.outcome = database.transaction([&](Transaction& transaction) {
                    transaction.saveRecord(write.playerId, "{}");
                    if (write.refuses) throw std::runtime_error("refused");
                    return std::string("stored");
                });
            } catch (const std::runtime_error& failure) {
                write.outcome = failure.what();
            }
        });
    }
    ASSERT_TRUE(within([&] { return database.writesWaiting() == later.size(); }));
    releaseFirst = true;
    first.join();
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(database.commits() - commitsBefore, 2) << "the writes that waited meanwhile commit together";
    for (const Later& write : later) EXPECT_EQ(write.outcome, write.refuses ? "refused" : "stored") << write.playerId;
    database.read([](Transaction& transaction) {
        for (const char* stored : {"first", "second", "third"}) EXPECT_TRUE(transaction.loadRecord(stored)) << stored;
        EXPECT_FALSE(transaction.loadRecord("refused")) << "the failing write is rolled back";
    });
}

TEST(PlayerDatabaseTest, AWriteAloneIsCommittedBeforeItReturns) {
    test::ScratchFolder folder;
    const auto file = folder.path() / "players.db";
    PlayerDatabase database(file);
    database.transaction([](Transaction& transaction) { transaction.saveRecord("player", R"({"a":1})"); });
    // Another connection sees the commit.
    SqliteConnection other(file);
    auto statement = other.prepare("SELECT record FROM players WHERE id = 'player'");
    ASSERT_TRUE(statement.step());
    EXPECT_EQ(statement.columnText(0), R"({"a":1})");
}

}  // namespace
}  // namespace bw::gameserver
