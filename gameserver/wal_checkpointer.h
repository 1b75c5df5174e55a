#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace bw::gameserver {

// Copies the write-ahead log back into the database file on a thread of its own, so that no request waits on
// the copy and its fsync. The connections it watches no longer checkpoint when they commit; once the log has
// grown by kPagesBetweenCheckpoints pages since the last checkpoint (or since it started over), a commit wakes
// the thread, which checkpoints without blocking readers or writers. Under steady load readers keep the log
// from starting over, so it is the growth that counts, not the length, and the log would grow without end: once
// it holds kPagesBeforeRestart pages, the writer's next restartLogIfDue() checkpoints it whole, waiting for its
// readers, and starts it over (its file keeps its length, to be written again from the start).
class WalCheckpointer {
public:
    static constexpr int kPagesBetweenCheckpoints = 1000;
    static constexpr int kPagesBeforeRestart = 16 * kPagesBetweenCheckpoints;

    explicit WalCheckpointer(const std::filesystem::path& file);
    // Stops the thread after any checkpoint under way.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Takes over the checkpoints of the connection, which must close before this checkpointer goes.
    void watch(sqlite3* connection);
    // Checkpoints run so far, complete or not.
    int checkpointsRun() const;
    // Restarts the log when it has grown long enough, on the connection of the database's only writer, between
    // its transactions (so that no other writer holds the lock it takes).
    void restartLogIfDue(sqlite3* writer);

private:
    static int onCommit(void* self, sqlite3* connection, const char* database, int logPages);
    void run(const std::filesystem::path& file);

    mutable std::mutex mutex_;
    // Held while a checkpoint runs.
    std::mutex checkpointing_;
    std::condition_variable wake_;
    bool due_ = false;
    bool restartDue_ = false;
    bool stopping_ = false;
    // Pages the log held when the last checkpoint was asked for.
    int pagesAtCheckpoint_ = 0;
    int checkpointsRun_ = 0;
    std::thread thread_;
};

}  // namespace bw::gameserver
