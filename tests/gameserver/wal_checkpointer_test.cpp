#include "gameserver/wal_checkpointer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "gameserver/sqlite_connection.h"
#include "support/scratch_folder.h"

namespace bw::gameserver {
namespace {

// Waits up to a few seconds for the checkpointer's thread.
bool ranCheckpointWithin(const WalCheckpointer& checkpointer, int atLeast) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (checkpointer.checkpointsRun() < atLeast) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(WalCheckpointerTest, CommitsLeaveTheCopyToTheCheckpointerWhichBringsTheLogIntoTheFile) {
    test::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "players.db";
    WalCheckpointer checkpointer(file);
    SqliteConnection connection(file);
    checkpointer.watch(connection.handle());
    connection.execute("CREATE TABLE blobs (value TEXT NOT NULL)");
    const std::string record(4000, 'r');
    constexpr int kFirstRows = WalCheckpointer::kPagesBetweenCheckpoints / 5;
    auto insert = [&](int count) {
        for (int i = 0; i < count; ++i) {
            auto statement = connection.prepare("INSERT INTO blobs (value) VALUES (?1)");
            statement.bind(1, record);
            statement.step();
        }
    };
    // Each commit adds a page for its row and a few for the table's inner pages, so the log stays below the
    // checkpoint size: nothing is copied into the file yet.
    insert(kFirstRows);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(checkpointer.checkpointsRun(), 0);
    EXPECT_LT(std::filesystem::file_size(file), std::uintmax_t{100} * record.size())
        << "the committing connection checkpointed";

    insert(WalCheckpointer::kPagesBetweenCheckpoints);
    ASSERT_TRUE(ranCheckpointWithin(checkpointer, 1));
    // The log reached the checkpoint size after every row of the first part, so those rows are in the file now.
    EXPECT_GT(std::filesystem::file_size(file), std::uintmax_t{kFirstRows} * record.size());
}

TEST(WalCheckpointerTest, ALogThatCannotStartOverIsCheckpointedOnceForEachGrowthOfTheCheckpointSize) {
    test::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "players.db";
    WalCheckpointer checkpointer(file);
    SqliteConnection writer(file);
    checkpointer.watch(writer.handle());
    writer.execute("CREATE TABLE blobs (value TEXT NOT NULL)");
    // A reader that keeps its snapshot keeps every later page in the log, as steady load does.
    SqliteConnection reader(file);
    reader.execute("BEGIN; SELECT count(*) FROM blobs;");
    const std::string record(4000, 'r');
    constexpr int kCheckpointSizes = 3;
    for (int i = 0; i < kCheckpointSizes * WalCheckpointer::kPagesBetweenCheckpoints; ++i) {
        auto statement = writer.prepare("INSERT INTO blobs (value) VALUES (?1)");
        statement.bind(1, record);
        statement.step();
    }
    ASSERT_TRUE(ranCheckpointWithin(checkpointer, 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Each commit logs a row's page and the inner page that points at it, at most three: the log grew by the
    // checkpoint size at most 3 * kCheckpointSizes times, while a checkpoint for each commit would be thousands.
    EXPECT_LE(checkpointer.checkpointsRun(), kCheckpointSizes * 3) << "not a checkpoint for every commit";
    reader.execute("COMMIT");
}

}  // namespace
}  // namespace bw::gameserver
