/*
 * Both functions look the level manager up when called, not when the struct is built, so reads
 * follow level changes.
 */
#include "game/economy/levels/level_race_levels.h"

#include "game/economy/levels/level_manager.h"

namespace bw {

LevelRaceLevels LevelRaceLevels::game() {
    return {
        .currentLevel = [] { return LevelManager::Instance().currentLevel(); },
        .remainingLevels = [] { return LevelManager::Instance().getRemainingLevelsCount(); },
    };
}

}  // namespace bw
