#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace bw {

class GameScene;

// What the achievements read of the subsystems above the economy; filled at start-up. Empty slots read as no
// friend and no piggy-bank step.
struct AchievementServices {
    // The full player id of the friend whose town the scene shows.
    std::function<std::optional<std::string>(GameScene& scene)> visitedFriendOf;
    std::function<std::int32_t()> piggyBankSteps;

    static AchievementServices& current();
};

}  // namespace bw
