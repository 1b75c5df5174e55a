#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/manager.h"
#include "game/economy/levels/experience_lock_controller.h"

namespace bw {

// One lock controller per group, made at the group's first registration and kept as long as the manager.
class ExperienceLockManager : public Manager<ExperienceLockManager> {
public:
    void init() override {}

    // The group's controller; a second registration returns the first controller with its first definitions.
    ExperienceLockController& registerController(const std::string& groupId, std::vector<ExperienceLockInfo> lockInfos);
    // None for a group not registered.
    ExperienceLockController* getController(std::string_view groupId) const;

private:
    std::map<std::string, std::shared_ptr<ExperienceLockController>, std::less<>> controllers_;
};

}  // namespace bw
