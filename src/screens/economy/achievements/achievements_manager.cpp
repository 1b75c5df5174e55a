/*
 * Fills the registry once and picks the achievement to announce; init must come before scoring, as
 * an empty registry yields null.
 */
#include "screens/economy/achievements/achievements_manager.h"

#include "config/game_features.h"
#include "screens/economy/achievements/achievements_list.h"

namespace bw {

bool AchievementsManager::isFeatureEnabled() {
    return GameFeatures::achievementsFeature();
}

void AchievementsManager::init() {
    // A call while the feature is off leaves the flag unset, so a later call can still register.
    if (!isFeatureEnabled() || isInitMade_) return;
    AchievementRegistration::registerAll(registry_);
    for (const AchievementPtr& achievement : registry_.all()) achievement->init();
    isInitMade_ = true;
}

AchievementPtr AchievementsManager::scoreUpAchievements() {
    if (!isFeatureEnabled()) return nullptr;
    AchievementPtr last;
    for (const AchievementPtr& achievement : registry_.all()) {
        if (!achievement->canBeScoredUp()) continue;
        scoreUpAchievement(achievement->getType());
        // Later entries replace earlier ones: if PassLevel and LaunchGame both qualify, LaunchGame
        // is returned.
        last = achievement;
    }
    return last;
}

}  // namespace bw
