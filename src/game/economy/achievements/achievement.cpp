#include "game/economy/achievements/achievement.h"

#include <algorithm>

namespace bw {

namespace {

std::vector<AchievementPtr>& creators() {
    static std::vector<AchievementPtr> list;
    return list;
}

}  // namespace

void AchievementRegistry::registerAchievement(AchievementType type, AchievementPtr achievement) {
    if (!achievement) return;
    achievement->type = type;
    std::vector<AchievementPtr>& list = creators();
    const auto same =
        std::find_if(list.begin(), list.end(), [type](const AchievementPtr& a) { return a->type == type; });
    if (same != list.end()) {
        *same = std::move(achievement);
    } else {
        list.push_back(std::move(achievement));
    }
}

const std::vector<AchievementPtr>& AchievementRegistry::all() {
    return creators();
}

void AchievementRegistry::clear() {
    creators().clear();
}

}  // namespace bw
