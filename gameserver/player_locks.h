#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace bw::gameserver {

// One mutex per player id, kept while a request holds or waits for it, so that requests of different players
// never wait for each other.
class PlayerLocks {
public:
    // The player's lock, held until this goes.
    class [[nodiscard]] Held {
    public:
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        friend class PlayerLocks;
        Held(PlayerLocks& locks, std::string playerId);
        PlayerLocks& locks_;
        std::string playerId_;
    };

    Held lock(std::string_view playerId) { return Held(*this, std::string(playerId)); }
    // Players whose lock is held or waited for.
    std::size_t playersInUse() const;

private:
    struct Entry {
        std::mutex mutex;
        std::size_t users = 0;
    };

    mutable std::mutex mutex_;
    // Nodes keep their address while the map grows.
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace bw::gameserver
