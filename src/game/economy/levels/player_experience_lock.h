#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

class MergePlayer;

// What is unlocked of one lock group: {"groupId": text, "unlockedLocks": [lock ids]}; a missing array reads
// as empty.
class PlayerExperienceLock : public JSONSupport {
public:
    PlayerExperienceLock() = default;
    explicit PlayerExperienceLock(std::string groupId) : groupId(std::move(groupId)) {}

    std::string groupId;
    std::vector<std::string> unlockedLocks;

    bool isUnlocked(std::string_view lockId) const;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
    bool operator==(const PlayerExperienceLock& other) const {
        return groupId == other.groupId && unlockedLocks == other.unlockedLocks;
    }

    // A copy of the record's entry for the group, or a new empty one; the record is not changed.
    static PlayerExperienceLock readFromRecord(const MergePlayer& mergePlayer, std::string_view groupId);
};

}  // namespace bw
