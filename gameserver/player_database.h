#pragma once

#include "gameserver/sqlite_connection.h"
#include "gameserver/wal_checkpointer.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace bw::gameserver {

// Player records, the identities that find them, access tokens and the parcel ids each player has applied.
// Connections are pooled, one per thread at a time, each keeping its prepared statements. Writes run inside
// transaction(), one at a time; reads run beside them (WAL), and the log is copied back into the file on a
// thread of its own. A request that reads a record and writes it back
// holds the player's lock (lockPlayer) from the read to the write.
class PlayerDatabase {
public:
    // The newest access tokens kept for each device; older ones expire.
    static constexpr int kTokensPerDevice = 4;

    explicit PlayerDatabase(const std::filesystem::path& file);

    struct StoredRecord {
        std::string playerId;
        std::string record;
    };

    class Transaction {
    public:
        std::optional<std::string> playerForIdentity(std::string_view provider, std::string_view user);
        void linkIdentity(std::string_view provider, std::string_view user, std::string_view playerId);
        std::optional<std::string> playerForToken(std::string_view token);
        // Stores a token of the device's player and expires the device's tokens beyond kTokensPerDevice.
        void storeToken(std::string_view token, std::string_view playerId, std::string_view device);
        std::optional<std::string> loadRecord(std::string_view playerId);
        void saveRecord(std::string_view playerId, std::string_view recordJson);
        // Up to `limit` records of players other than the given one, the most recently created first.
        std::vector<StoredRecord> otherRecords(std::string_view playerId, int limit);
        bool isParcelApplied(std::string_view parcelId, std::string_view playerId);
        // True when the player had not applied the parcel id before (it is now marked).
        bool markParcelApplied(std::string_view parcelId, std::string_view playerId);

    private:
        friend class PlayerDatabase;
        explicit Transaction(SqliteConnection& connection) : connection_(connection) {}
        SqliteConnection& connection_;
    };

    // Runs work in one write transaction: committed when it returns, rolled back when it throws (and rethrown).
    template <typename Work>
    auto transaction(Work&& work) -> decltype(work(std::declval<Transaction&>())) {
        Lease lease(*this);
        std::lock_guard lock(writeMutex_);
        lease->execute("BEGIN IMMEDIATE");
        Transaction transaction(*lease);
        try {
            if constexpr (std::is_void_v<decltype(work(transaction))>) {
                work(transaction);
                lease->execute("COMMIT");
            } else {
                auto result = work(transaction);
                lease->execute("COMMIT");
                return result;
            }
        } catch (...) {
            lease->execute("ROLLBACK");
            throw;
        }
    }

    // Runs reads outside any write transaction; each statement sees the last commit.
    template <typename Work>
    auto read(Work&& work) -> decltype(work(std::declval<Transaction&>())) {
        Lease lease(*this);
        Transaction transaction(*lease);
        return work(transaction);
    }

    // Serialises the requests that read and write back one player's record.
    std::unique_lock<std::mutex> lockPlayer(std::string_view playerId);

private:
    class Lease {
    public:
        explicit Lease(PlayerDatabase& database);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        SqliteConnection* operator->() const { return connection_.get(); }
        SqliteConnection& operator*() const { return *connection_; }

    private:
        PlayerDatabase& database_;
        std::unique_ptr<SqliteConnection> connection_;
    };

    void migrate();

    std::filesystem::path file_;
    // Declared before the connections, so that it outlives them.
    WalCheckpointer checkpointer_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<SqliteConnection>> idle_;
    std::mutex writeMutex_;
    std::array<std::mutex, 128> playerLocks_;
};

}  // namespace bw::gameserver
