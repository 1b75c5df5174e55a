/*
 * Registers achievements with one entry per type, replacing in place so that the order holds; a
 * null achievement is ignored.
 */
#include "game/economy/achievements/achievement.h"

#include <algorithm>

namespace bw {

void AchievementRegistry::registerAchievement(AchievementType type, AchievementPtr achievement) {
    if (!achievement) return;
    // The search below compares this field, so it must match the type given at registration.
    achievement->type = type;
    const auto same = std::find_if(achievements_.begin(), achievements_.end(),
                                   [type](const AchievementPtr& a) { return a->type == type; });
    if (same != achievements_.end()) {
        *same = std::move(achievement);
    } else {
        achievements_.push_back(std::move(achievement));
    }
}

}  // namespace bw
