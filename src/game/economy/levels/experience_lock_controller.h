#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/subjects/behavior_subject_list.h"
#include "core/subjects/subject_context.h"
#include "game/economy/levels/experience_lock_info.h"
#include "game/economy/levels/player_experience_lock.h"

namespace bw {

class MergePlayer;

// The locks of one group. Each is locked (in lockedLocks only), ready (also in readyToBeUnlocked, once the
// player's level reaches its minimum) or unlocked (in neither); locks unlock only when asked to.
class ExperienceLockController : public std::enable_shared_from_this<ExperienceLockController> {
public:
    ExperienceLockController(std::string groupId, std::vector<ExperienceLockInfo> lockInfos);

    // Follows the published merge parts and the player's level within the context, each taken at once.
    void init(ISubjectContext& context);

    const std::string& groupId() const { return groupId_; }
    const std::vector<ExperienceLockInfo>& lockInfos() const { return lockInfos_; }
    // Lock ids in definition order.
    BehaviorSubjectList<std::string>& lockedLocks() { return lockedLocks_; }
    BehaviorSubjectList<std::string>& readyToBeUnlocked() { return readyToBeUnlocked_; }
    // The group's entry as the latest record holds it (an empty one when it holds none).
    const PlayerExperienceLock& experienceLock() const { return experienceLock_; }

    bool isLocked(std::string_view lockId) const;
    bool isReadyToBeUnlocked(std::string_view lockId) const;
    // Saves the lock as unlocked in mode SaveImmediately; unknown locks, locks above the player's level and
    // locks already unlocked are ignored.
    void unlock(std::string_view lockId);
    std::optional<ExperienceLockInfo> getLockInfo(std::string_view lockId) const;

private:
    void onPlayerUpdated(const MergePlayer& mergePlayer);
    void rebuildUnlocked();

    std::string groupId_;
    std::vector<ExperienceLockInfo> lockInfos_;
    PlayerExperienceLock experienceLock_;
    BehaviorSubjectList<std::string> lockedLocks_;
    BehaviorSubjectList<std::string> readyToBeUnlocked_;
};

}  // namespace bw
