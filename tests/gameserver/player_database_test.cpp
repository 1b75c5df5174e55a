/*
 * Exercises the player database with real threads and real files. The first two tests look at how
 * writes are grouped into commits, and which thread runs them, by counting commits and by holding
 * one write open while others queue behind it. The last one watches the size of the write-ahead
 * log while readers keep it in use. Each test has its own scratch folder, declared before the
 * database so that the folder is removed after the database is closed.
 */
#include "gameserver/player_database.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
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
    // A steady clock keeps the limit of 10 seconds unaffected by changes of the system time.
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

    // The first write spins inside its transaction until releaseFirst is set. That keeps the
    // database busy, so the later writes have to queue.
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
    // Each thread keeps a reference to its element of later, so the vector must not grow or move
    // while the threads run.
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
    // All three must be queued before the first write is released. One that arrived late could
    // miss the shared commit and raise the count above 2.
    ASSERT_TRUE(within([&] { return database.writesWaiting() == later.size(); }));
    releaseFirst = true;
    first.join();
    for (std::thread& thread : threads) thread.join();

    // One commit is for the first write and one for the group of three. Separate commits for the
    // first, second and third would give 3.
    EXPECT_EQ(database.commits() - commitsBefore, 2) << "the writes that waited meanwhile commit together";
    for (const Later& write : later) EXPECT_EQ(write.outcome, write.refuses ? "refused" : "stored") << write.playerId;
    database.read([](Transaction& transaction) {
        for (const char* stored : {"first", "second", "third"}) EXPECT_TRUE(transaction.loadRecord(stored)) << stored;
        EXPECT_FALSE(transaction.loadRecord("refused")) << "the failing write is rolled back";
    });
}

TEST(PlayerDatabaseTest, AWriteAloneIsCommittedOnItsCallersThreadBeforeItReturns) {
    test::ScratchFolder folder;
    const auto file = folder.path() / "players.db";
    PlayerDatabase database(file);
    std::thread::id committer;
    // The callback notes the thread it runs on, which must be the test's own thread when no other
    // write is under way.
    database.transaction([&](Transaction& transaction) {
        committer = std::this_thread::get_id();
        transaction.saveRecord("player", R"({"a":1})");
    });
    EXPECT_EQ(committer, std::this_thread::get_id()) << "a write alone need not wake another thread";
    // Another connection sees the commit.
    SqliteConnection other(file);
    auto statement = other.prepare("SELECT record FROM players WHERE id = 'player'");
    ASSERT_TRUE(statement.step());
    EXPECT_EQ(statement.columnText(0), R"({"a":1})");
}

TEST(PlayerDatabaseTest, TheLogStaysBoundedUnderWritesWhileReadersAlwaysReadIt) {
    test::ScratchFolder folder;
    const auto file = folder.path() / "players.db";
    PlayerDatabase database(file);
    // Two readers in turns, so that one always reads the log, as requests under steady load do: the log never
    // starts over by itself.
    std::atomic<bool> writing{true};
    std::vector<std::thread> readers;
    for (int reader = 0; reader < 2; ++reader) {
        readers.emplace_back([&, reader] {
            // Each reader opens a connection of its own, as a read transaction belongs to its
            // connection.
            SqliteConnection connection(file);
            // The second reader starts 250 microseconds late, about half of the 500 that a read is
            // held, so that their reads overlap.
            std::this_thread::sleep_for(std::chrono::microseconds(250 * reader));
            while (writing) {
                // In SQLite a plain BEGIN takes no snapshot; the SELECT does. The snapshot is then
                // held until COMMIT, and meanwhile the log cannot start over.
                connection.execute("BEGIN; SELECT count(*) FROM players;");
                std::this_thread::sleep_for(std::chrono::microseconds(500));
                connection.execute("COMMIT");
            }
        });
    }
    // Two records of 3000 bytes do not fit in one 4 KiB page, so the writes keep adding pages.
    const std::string record(3000, 'r');
    const auto log = std::filesystem::path(file.string() + "-wal");
    // Each commit logs a record's page and the pages above it: several times the restart length in all.
    constexpr int kWrites = 2 * WalCheckpointer::kPagesBeforeRestart;
    std::uintmax_t longest = 0;
    for (int i = 0; i < kWrites; ++i) {
        database.transaction([&](Transaction& transaction) { transaction.saveRecord(std::to_string(i), record); });
        // This overload reports failure through the error code instead of throwing, and then
        // returns the largest possible value.
        std::error_code unread;
        longest = std::max(longest, std::filesystem::file_size(log, unread));
    }
    writing = false;
    for (std::thread& reader : readers) reader.join();
    // A frame is a 4 KiB page and its header; the log may pass the restart length by what the commits after it
    // add while the restart waits for its readers.
    constexpr std::uintmax_t kFrame = 4096 + 24;
    // With a restart length of 1000 pages, for example, the limit would be 2 * 1000 * 4120 =
    // 8240000 bytes. The loop makes 2000 commits in that case, so a log that never restarted would
    // pass the limit as soon as commits averaged more than one frame.
    EXPECT_LE(longest, std::uintmax_t{2} * WalCheckpointer::kPagesBeforeRestart * kFrame)
        << "the log grew with the writes";
}

}  // namespace
}  // namespace bw::gameserver
