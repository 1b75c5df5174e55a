#pragma once

#include <cstdint>

#include "core/runtime/manager.h"

namespace bw {

// The accessor through which the game reads the player's level to gate features.
class LevelManager : public Manager<LevelManager> {
public:
    void init() override {}

    // The experience manager's current level.
    std::int32_t currentLevel() const;
    // No level is counted as remaining.
    std::int32_t getRemainingLevelsCount() const { return 0; }
};

}  // namespace bw
