/*
 * Creates lock controllers on request and shares one per group among all callers.
 */
#include "game/economy/levels/experience_lock_manager.h"

#include "record/holders/local_api.h"

namespace bw {

ExperienceLockController& ExperienceLockManager::registerController(const std::string& groupId,
                                                                    std::vector<ExperienceLockInfo> lockInfos) {
    if (ExperienceLockController* existing = getController(groupId)) return *existing;
    auto controller = std::make_shared<ExperienceLockController>(groupId, std::move(lockInfos));
    // Must come after make_shared, because init takes a weak pointer to the controller.
    controller->init(LocalApi::Instance().ManagersContext());
    // Map nodes do not move, so the returned reference stays valid when further groups are added.
    return *controllers_.emplace(groupId, std::move(controller)).first->second;
}

ExperienceLockController* ExperienceLockManager::getController(std::string_view groupId) const {
    const auto found = controllers_.find(groupId);
    return found == controllers_.end() ? nullptr : found->second.get();
}

}  // namespace bw
