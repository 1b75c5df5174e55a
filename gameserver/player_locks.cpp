/*
 * Gives each player id its own mutex in a shared map, counting holders and waiters so that an
 * entry goes with its last user.
 */
#include "gameserver/player_locks.h"

#include <utility>

namespace bw::gameserver {

PlayerLocks::Held::Held(PlayerLocks& locks, std::string playerId) : locks_(locks), playerId_(std::move(playerId)) {
    Entry* entry = nullptr;
    {
        std::lock_guard guard(locks_.mutex_);
        entry = &locks_.entries_[playerId_];
        ++entry->users;
    }
    // Locked outside the map's mutex, or a wait for one player would block all others; the use
    // counted above keeps the entry alive meanwhile.
    entry->mutex.lock();
}

PlayerLocks::Held::~Held() {
    std::lock_guard guard(locks_.mutex_);
    const auto found = locks_.entries_.find(playerId_);
    found->second.mutex.unlock();
    if (--found->second.users == 0) locks_.entries_.erase(found);
}

std::size_t PlayerLocks::playersInUse() const {
    std::lock_guard guard(mutex_);
    return entries_.size();
}

}  // namespace bw::gameserver
