/*
 * Reads the level from the experience manager's observable at each call, caching nothing.
 */
#include "game/economy/levels/level_manager.h"

#include "game/economy/levels/experience_manager.h"

namespace bw {

std::int32_t LevelManager::currentLevel() const {
    return ExperienceManager::Instance().currentLevel().value();
}

}  // namespace bw
