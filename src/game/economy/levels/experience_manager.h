#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "game/board/model/merge_item_quantity.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/levels/experience_level_info.h"
#include "game/economy/levels/player_experience.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

class MergePlayer;

// The player's level and experience as observable values of the merge part's experience record. Every
// change is a whole-state save, built on a copy of the record's state.
class ExperienceManager : public Manager<ExperienceManager> {
public:
    // Follows every published merge part.
    void init() override;

    BehaviorSubject<std::int32_t>& currentLevel() { return currentLevel_; }
    // Whether the player may level up now.
    BehaviorSubject<bool>& isLevelUp() { return isLevelUp_; }
    BehaviorSubject<std::int32_t>& experience() { return experience_; }

    // Non-positive amounts change and report nothing.
    void addExperience(std::int32_t amount, RefererCategory category,
                       const std::optional<InGameEventInfo>& currentEvent);
    // Never below 0.
    void subtractExperience(std::int32_t amount);
    // The requirement is subtracted (the surplus carries over), the level rises by one and the finished
    // level's rewards go to the end of the main board's pending content. Nothing happens when the player
    // cannot level up, or while no main board can take the rewards.
    void upgradePlayerLevel();

    bool isCanUpgradeLevel() const;
    // True for the levels of the table (1 to 18).
    static bool hasNextLevel(std::int32_t level);
    ExperienceLevelInfo getLevelInfo() const;
    std::vector<MergeItemQuantity> getRewardForCurrentLevel() const;

    // Developer operations.
    void resetExperience();
    void resetLevel();
    // Reports a cleared overflow mark for the current level.
    void resetExperienceOverflowTime();

    // Queues the state in mode SaveImmediately; the record is republished before this returns.
    void saveOnBackend(const PlayerExperience& info);

private:
    void onPlayerUpdated(const MergePlayer& mergePlayer);
    // A copy of the current record's state, a level below 1 read as 1.
    PlayerExperience currentRecord() const;
    void tryToChangeLevelUpStatus(const PlayerExperience& record);
    std::int64_t now() const;

    BehaviorSubject<std::int32_t> currentLevel_{0};
    BehaviorSubject<bool> isLevelUp_{false};
    BehaviorSubject<std::int32_t> experience_{0};
};

}  // namespace bw
