#pragma once

#include "gameserver/sqlite_connection.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace bw::gameserver {

// Player records, the identities that find them, access tokens and the parcel ids already applied.
// Every operation runs inside transaction(), which holds the one connection and rolls back on a failure.
class PlayerDatabase {
public:
    explicit PlayerDatabase(const std::filesystem::path& file);

    class Transaction {
    public:
        std::optional<std::string> playerForIdentity(std::string_view provider, std::string_view user);
        void linkIdentity(std::string_view provider, std::string_view user, std::string_view playerId);
        std::optional<std::string> playerForToken(std::string_view token);
        void storeToken(std::string_view token, std::string_view playerId);
        std::optional<std::string> loadRecord(std::string_view playerId);
        void saveRecord(std::string_view playerId, std::string_view recordJson);
        // True when the parcel id was not applied before (it is now marked).
        bool markParcelApplied(std::string_view parcelId, std::string_view playerId);

    private:
        friend class PlayerDatabase;
        explicit Transaction(SqliteConnection& connection) : connection_(connection) {}
        SqliteConnection& connection_;
    };

    // Runs work in one transaction: committed when it returns, rolled back when it throws (and rethrown).
    template <typename Work>
    auto transaction(Work&& work) -> decltype(work(std::declval<Transaction&>())) {
        std::lock_guard lock(mutex_);
        connection_.execute("BEGIN IMMEDIATE");
        Transaction transaction(connection_);
        try {
            if constexpr (std::is_void_v<decltype(work(transaction))>) {
                work(transaction);
                connection_.execute("COMMIT");
            } else {
                auto result = work(transaction);
                connection_.execute("COMMIT");
                return result;
            }
        } catch (...) {
            connection_.execute("ROLLBACK");
            throw;
        }
    }

private:
    std::mutex mutex_;
    SqliteConnection connection_;
};

}  // namespace bw::gameserver
