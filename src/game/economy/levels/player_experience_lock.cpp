/*
 * Finds one lock group among the record's raw JSON entries and tells by linear search whether a
 * lock is in it.
 */
#include "game/economy/levels/player_experience_lock.h"

#include <algorithm>

#include "record/player/merge_player.h"

namespace bw {

bool PlayerExperienceLock::isUnlocked(std::string_view lockId) const {
    return std::find(unlockedLocks.begin(), unlockedLocks.end(), lockId) != unlockedLocks.end();
}

void PlayerExperienceLock::fromJSON(const JSONObject& obj) {
    // A missing id reads as empty text, so such an entry matches only a lookup for the empty
    // group.
    groupId = obj.getString("groupId").value_or("");
    unlockedLocks = JSONArray::readString(obj.getArray("unlockedLocks"));
}

JSONObject PlayerExperienceLock::toJSON() const {
    JSONObject obj;
    obj.set("groupId", groupId);
    obj.set("unlockedLocks", JSONArray::toArray(unlockedLocks));
    return obj;
}

PlayerExperienceLock PlayerExperienceLock::readFromRecord(const MergePlayer& mergePlayer, std::string_view groupId) {
    // Entries are parsed one at a time until the id matches, so of duplicate groups the first
    // wins.
    for (const RawJsonRecord& entry : mergePlayer.experienceLocks) {
        auto lock = JSONObject::read<PlayerExperienceLock>(entry.json());
        if (lock.groupId == groupId) return lock;
    }
    return PlayerExperienceLock(std::string(groupId));
}

}  // namespace bw
