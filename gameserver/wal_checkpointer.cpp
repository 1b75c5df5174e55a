#include "gameserver/wal_checkpointer.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "gameserver/sqlite_connection.h"
#include "platform/engine/log.h"

namespace bw::gameserver {

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file) : thread_([this, file] { run(file); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::watch(sqlite3* connection) {
    sqlite3_wal_hook(connection, &WalCheckpointer::onCommit, this);
}

int WalCheckpointer::checkpointsRun() const {
    std::lock_guard lock(mutex_);
    return checkpointsRun_;
}

void WalCheckpointer::restartLogIfDue(sqlite3* writer) {
    {
        std::lock_guard lock(mutex_);
        if (!restartDue_) return;
        restartDue_ = false;
    }
    // Waits for the readers within the connection's busy timeout; a restart that timed out is asked for again by
    // the next commit. SQLite refuses a checkpoint while another runs, without waiting: it waits here.
    const std::lock_guard checkpointing(checkpointing_);
    const int result = sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    if (result != SQLITE_OK && result != SQLITE_BUSY)
        engine::Log::warning(fmt::format("[GameServer] log restart failed: {}", sqlite3_errstr(result)));
}

int WalCheckpointer::onCommit(void* self, sqlite3*, const char*, int logPages) {
    auto& checkpointer = *static_cast<WalCheckpointer*>(self);
    {
        std::lock_guard lock(checkpointer.mutex_);
        // A shorter log has started over since.
        if (logPages < checkpointer.pagesAtCheckpoint_) checkpointer.pagesAtCheckpoint_ = 0;
        if (logPages >= kPagesBeforeRestart) checkpointer.restartDue_ = true;
        if (logPages - checkpointer.pagesAtCheckpoint_ < kPagesBetweenCheckpoints) return SQLITE_OK;
        checkpointer.pagesAtCheckpoint_ = logPages;
        checkpointer.due_ = true;
    }
    checkpointer.wake_.notify_one();
    return SQLITE_OK;
}

void WalCheckpointer::run(const std::filesystem::path& file) {
    // Opened at the first checkpoint, when the database exists in WAL mode.
    std::unique_ptr<SqliteConnection> connection;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return due_ || stopping_; });
        if (stopping_) return;
        due_ = false;
        lock.unlock();
        try {
            const std::lock_guard checkpointing(checkpointing_);
            if (!connection) connection = std::make_unique<SqliteConnection>(file);
            // A passive checkpoint copies what no reader still needs and never waits on a lock.
            const int result =
                sqlite3_wal_checkpoint_v2(connection->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            if (result != SQLITE_OK && result != SQLITE_BUSY) {
                engine::Log::warning(fmt::format("[GameServer] checkpoint failed: {}", sqlite3_errstr(result)));
            }
        } catch (const std::exception& failure) {
            engine::Log::warning(fmt::format("[GameServer] checkpoint failed: {}", failure.what()));
        }
        lock.lock();
        ++checkpointsRun_;
    }
}

}  // namespace bw::gameserver
