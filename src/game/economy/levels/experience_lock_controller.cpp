/*
 * Sorts a group's locks into published lists from two inputs: the unlocked ids in the merge record
 * and the player's level. A change in either one rebuilds both lists from the definitions. unlock
 * does not touch the lists; it queues a save, and the lists follow when the changed record arrives
 * through onPlayerUpdated.
 */
#include "game/economy/levels/experience_lock_controller.h"

#include <algorithm>

#include "game/economy/common/player_record_access.h"
#include "game/economy/levels/experience_lock_save_action.h"
#include "game/economy/levels/experience_manager.h"

namespace bw {

namespace {

bool listHolds(const BehaviorSubjectList<std::string>& list, std::string_view id) {
    const auto& ids = *list.value();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::int32_t playerLevel() {
    return ExperienceManager::Instance().currentLevel().value();
}

}  // namespace

// experienceLock_ copies the member groupId_, since the parameter has been moved from by then.
// This relies on groupId_ being declared first.
ExperienceLockController::ExperienceLockController(std::string groupId, std::vector<ExperienceLockInfo> lockInfos)
    : groupId_(std::move(groupId)), lockInfos_(std::move(lockInfos)), experienceLock_(groupId_) {}

void ExperienceLockController::init(ISubjectContext& context) {
    subscribeToMergeRecord(*this, &ExperienceLockController::onPlayerUpdated, context);
    // weak_from_this needs a shared_ptr owner, so init must follow make_shared and cannot run in
    // the constructor. The weak pointer keeps the subscription from prolonging the controller's
    // life.
    ExperienceManager::Instance().currentLevel().subscribe(
        &context,
        [weak = weak_from_this()](const std::int32_t&) {
            if (const auto alive = weak.lock()) alive->rebuildUnlocked();
        },
        false);
}

void ExperienceLockController::onPlayerUpdated(const MergePlayer& mergePlayer) {
    experienceLock_ = PlayerExperienceLock::readFromRecord(mergePlayer, groupId_);
    rebuildUnlocked();
}

void ExperienceLockController::rebuildUnlocked() {
    const std::int32_t level = playerLevel();
    auto locked = std::make_shared<std::vector<std::string>>();
    auto ready = std::make_shared<std::vector<std::string>>();
    for (const ExperienceLockInfo& info : lockInfos_) {
        if (experienceLock_.isUnlocked(info.lockId)) continue;
        locked->push_back(info.lockId);
        // A ready lock stays in the locked list too. With a minimum of 5, level 4 gives locked
        // only, and level 5 gives both.
        if (level >= info.minExperienceLevel) ready->push_back(info.lockId);
    }
    lockedLocks_.setValue(std::move(locked));
    readyToBeUnlocked_.setValue(std::move(ready));
}

bool ExperienceLockController::isLocked(std::string_view lockId) const {
    return listHolds(lockedLocks_, lockId);
}

bool ExperienceLockController::isReadyToBeUnlocked(std::string_view lockId) const {
    return listHolds(readyToBeUnlocked_, lockId);
}

void ExperienceLockController::unlock(std::string_view lockId) {
    const auto info = getLockInfo(lockId);
    // Checks the definition, level and record directly instead of the published lists.
    if (!info || playerLevel() < info->minExperienceLevel || experienceLock_.isUnlocked(lockId)) return;
    // Works on a copy, so experienceLock_ keeps mirroring the record until the save comes back.
    PlayerExperienceLock unlocked = experienceLock_;
    unlocked.unlockedLocks.emplace_back(lockId);
    queuePendingAction(std::make_shared<ExperienceLockSaveAction>(std::move(unlocked)),
                       PendingActionMode::SaveImmediately);
}

std::optional<ExperienceLockInfo> ExperienceLockController::getLockInfo(std::string_view lockId) const {
    const auto found = std::find_if(lockInfos_.begin(), lockInfos_.end(),
                                    [&](const ExperienceLockInfo& info) { return info.lockId == lockId; });
    if (found == lockInfos_.end()) return std::nullopt;
    return *found;
}

}  // namespace bw
