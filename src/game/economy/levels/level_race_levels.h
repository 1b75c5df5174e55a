#pragma once

#include <cstdint>
#include <functional>

namespace bw {

// What a level race reads of the player's levels: the level now and the levels the game still has to reach.
// The game's are the level manager's; tests and development builds put their own in.
struct LevelRaceLevels {
    std::function<std::int32_t()> currentLevel;
    std::function<std::int32_t()> remainingLevels;

    static LevelRaceLevels game();
};

}  // namespace bw
