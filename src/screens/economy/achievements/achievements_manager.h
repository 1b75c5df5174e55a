#pragma once

#include "core/runtime/manager.h"
#include "game/economy/achievements/achievement.h"

namespace bw {

// The achievements: registers the nine and scores those achieved. Switched off, nothing registers or scores.
class AchievementsManager : public ManagerInstance<AchievementsManager> {
public:
    static bool isFeatureEnabled();
    static void relogin() { dropInstance(); }

    // Once per instance: registers the achievements and runs their init.
    void init();
    bool isInitMade() const { return isInitMade_; }
    const AchievementRegistry& registry() const { return registry_; }

    // The last achieved one (each is "scored", which keeps nothing); none when switched off or none achieved.
    AchievementPtr scoreUpAchievements();
    void scoreUpAchievement(AchievementType /*type*/) {}

private:
    AchievementRegistry registry_;
    bool isInitMade_ = false;
};

}  // namespace bw
