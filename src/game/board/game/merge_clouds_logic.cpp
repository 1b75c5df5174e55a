/*
 * Turns the lock ids published by the board's cloud locks into draw, mark and destroy requests to
 * the animations logic. Each refresh looks its ids up in the list taken by onGameStart, so that
 * must run first; with an empty list no id is found and nothing is drawn. The set of drawn ids
 * keeps a repeated publication from drawing a cloud twice.
 */
#include "game/board/game/merge_clouds_logic.h"

#include <algorithm>

#include "game/board/game/merge_game_runner.h"
#include "game/economy/levels/experience_lock_controller.h"

namespace bw {

void MergeCloudsLogic::onGameStart() {
    IMergeTableController& controller = gameRunner_.mergeTableController();
    cloudInfos_ = controller.clouds();
    ISubjectContext& context = gameRunner_.renderingApi().subjectContext();
    ExperienceLockController& locks = controller.cloudsLocks();
    using Ids = std::shared_ptr<std::vector<std::string>>;
    // The view's context can outlast this game, so both handlers go through whileRunning, which
    // drops calls once the runner is gone or destroyed.
    locks.lockedLocks().subscribe(
        &context, gameRunner_.whileRunning<Ids>([this](const Ids& ids) { refreshClouds(*ids); }), false);
    locks.readyToBeUnlocked().subscribe(
        &context, gameRunner_.whileRunning<Ids>([this](const Ids& ids) { refreshReadyToBeUnlockedClouds(*ids); }),
        false);
}

// The pointer leads into cloudInfos_ and holds until onGameStart replaces that list; an unknown id
// gives nullptr.
const TableCloudInfo* MergeCloudsLogic::getCloudInfo(const std::string& id) const {
    const auto found = std::find_if(cloudInfos_.begin(), cloudInfos_.end(),
                                    [&](const TableCloudInfo& cloud) { return cloud.cloudId == id; });
    return found == cloudInfos_.end() ? nullptr : &*found;
}

void MergeCloudsLogic::unlockCloud(const TableCloudInfo& cloudInfo) {
    gameRunner_.mergeTableController().cloudsLocks().unlock(cloudInfo.cloudId);
}

void MergeCloudsLogic::refreshReadyToBeUnlockedClouds(const std::vector<std::string>& cloudIds) {
    for (const std::string& id : cloudIds) {
        if (const TableCloudInfo* cloud = getCloudInfo(id)) gameRunner_.animationsLogic().markCloudAsCanUnlock(*cloud);
    }
}

// With a and b drawn and b and c locked, c is drawn, a is destroyed and b is left alone. An id
// without cloud info is not recorded, so the next refresh looks it up again.
void MergeCloudsLogic::refreshClouds(const std::vector<std::string>& lockedIds) {
    for (const std::string& id : lockedIds) {
        if (renderedClouds_.contains(id)) continue;
        if (const TableCloudInfo* cloud = getCloudInfo(id)) {
            gameRunner_.animationsLogic().renderCloud(*cloud);
            renderedClouds_.insert(id);
        }
    }
    // Iterates over a copy, because erasing from the set being walked would invalidate the loop's
    // iterator.
    const std::set<std::string> rendered = renderedClouds_;
    for (const std::string& id : rendered) {
        if (std::find(lockedIds.begin(), lockedIds.end(), id) != lockedIds.end()) continue;
        if (const TableCloudInfo* cloud = getCloudInfo(id)) gameRunner_.animationsLogic().destroyCloud(*cloud);
        renderedClouds_.erase(id);
    }
}

}  // namespace bw
