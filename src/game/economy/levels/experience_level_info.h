#pragma once

#include <cstdint>

namespace bw {

// A summary of the player's level, made on demand.
struct ExperienceLevelInfo {
    std::int32_t currentLevel = 0;
    bool hasNextLevel = false;
    std::int32_t currentLevelExperience = 0;
    // The current level's requirement; 0 outside the table.
    std::int32_t nextLevelExperience = 0;
};

}  // namespace bw
