#pragma once

#include "gameserver/player_locks.h"
#include "gameserver/sqlite_connection.h"
#include "gameserver/wal_checkpointer.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace bw::gameserver {

// Player records, the identities that find them, access tokens (kept as their SHA-256 digests), the parcel ids
// each player has applied, the parcels of actions the server does not know, the store's receipts and each
// player's free grants of the day.
// Connections are pooled, one per thread at a time, each keeping its prepared statements. Writes run inside
// transaction(), one transaction at a time: a write that finds no other under way or waiting commits on its own
// thread; the writes that arrive while one commits are committed together in the next, on the database's
// writer thread, so that no request waits for another to take its turn; reads run beside them (WAL),
// and the log is copied back into the file on a thread of its own. A request that reads a
// record and writes it back holds the player's lock (lockPlayer) from the read to the write.
class PlayerDatabase {
public:
    // An access token expires this long after its log-in (server milliseconds).
    static constexpr std::int64_t kTokenLifetimeMilliseconds = 24 * 60 * 60 * 1000;
    // The live tokens kept for each device, so that the sessions of one device stay apart while the rows of a
    // device stay bounded; a log-in beyond them expires the device's oldest.
    static constexpr int kLiveTokensPerDevice = 64;

    explicit PlayerDatabase(const std::filesystem::path& file);
    // Ends the writer thread; no write may be under way.
    ~PlayerDatabase();
    PlayerDatabase(const PlayerDatabase&) = delete;
    PlayerDatabase& operator=(const PlayerDatabase&) = delete;

    struct StoredRecord {
        std::string playerId;
        std::string record;
    };

    class Transaction {
    public:
        std::optional<std::string> playerForIdentity(std::string_view provider, std::string_view user);
        void linkIdentity(std::string_view provider, std::string_view user, std::string_view playerId);
        // The player of the token, unless it has expired by now.
        std::optional<std::string> playerForToken(std::string_view token, std::int64_t now);
        // Stores a token of the device's player, made now, and drops expired tokens: the device's, the device's
        // beyond kLiveTokensPerDevice and a few of other devices.
        void storeToken(std::string_view token, std::string_view playerId, std::string_view device, std::int64_t now);
        std::optional<std::string> loadRecord(std::string_view playerId);
        void saveRecord(std::string_view playerId, std::string_view recordJson);
        // Up to `limit` records of players other than the given one, the most recently created first.
        std::vector<StoredRecord> otherRecords(std::string_view playerId, int limit);
        bool isParcelApplied(std::string_view parcelId, std::string_view playerId);
        // True when the player had not applied the parcel id before (it is now marked).
        bool markParcelApplied(std::string_view parcelId, std::string_view playerId);
        // Keeps the parcel's JSON text of an action the server cannot apply, so that nothing sent is lost.
        void keepUnknownParcel(std::string_view parcelId, std::string_view playerId, std::string_view parcelJson);
        // The store's simulated charges: each receipt pays for one store purchase of its product, once.
        void recordCharge(std::string_view receiptId, std::string_view playerId, std::string_view productId,
                          std::int64_t chargedAt);
        // The product of the player's receipt while it has not paid for a purchase; none otherwise.
        std::optional<std::string> unspentReceiptProduct(std::string_view receiptId, std::string_view playerId);
        // True when the player's receipt had not paid before (it is now spent).
        bool spendReceipt(std::string_view receiptId, std::string_view playerId);
        // The player's tally of the kind on the day (free grants of a server day, or a lasting credit); one day is
        // kept a kind.
        std::int64_t grantedOnDay(std::string_view playerId, std::string_view kind, std::int64_t day);
        void recordGranted(std::string_view playerId, std::string_view kind, std::int64_t day, std::int64_t granted);

        // For the tables of other services kept in the same file (friends, gift credits).
        SqliteConnection& connection() { return connection_; }

    private:
        friend class PlayerDatabase;
        explicit Transaction(SqliteConnection& connection) : connection_(connection) {}
        SqliteConnection& connection_;
    };

    // Runs work in a write transaction and returns once its changes are committed. Works that wait at the same
    // time share one transaction, each in a savepoint of its own: a work that throws is rolled back alone and
    // its exception rethrown to its caller; a commit that fails fails every work of the transaction.
    template <typename Work>
    auto transaction(Work&& work) -> decltype(work(std::declval<Transaction&>())) {
        using Result = decltype(work(std::declval<Transaction&>()));
        if constexpr (std::is_void_v<Result>) {
            write([&](Transaction& transaction) { work(transaction); });
        } else {
            std::optional<Result> result;
            write([&](Transaction& transaction) { result.emplace(work(transaction)); });
            return std::move(*result);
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
    PlayerLocks::Held lockPlayer(std::string_view playerId) { return playerLocks_.lock(playerId); }
    // Transactions committed so far; works that shared one count once.
    int commits() const;
    // Works waiting for the transaction under way to end.
    std::size_t writesWaiting() const;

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

    struct PendingWrite {
        const std::function<void(Transaction&)>& work;
        std::exception_ptr failure;
        // Set by the writer thread once the work's transaction has ended.
        std::promise<void> outcome;
    };

    void write(const std::function<void(Transaction&)>& work);
    // The writer thread: commits the works waiting, all at once, for as long as the database lives.
    void runWriter();
    void stopWriter();
    // Runs the works in one transaction; never throws: failures land in the works.
    void commitGroup(const std::vector<PendingWrite*>& group);
    void migrate();
    static void createTokens(SqliteConnection& connection);

    std::filesystem::path file_;
    // Declared before the connections, so that it outlives them.
    WalCheckpointer checkpointer_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<SqliteConnection>> idle_;
    mutable std::mutex writeMutex_;
    std::condition_variable writesQueued_;
    std::vector<PendingWrite*> waitingWrites_;
    // A transaction is under way, on the writer thread or on a writing one.
    bool committing_ = false;
    bool stopping_ = false;
    int commits_ = 0;
    PlayerLocks playerLocks_;
    std::thread writer_;
};

}  // namespace bw::gameserver
