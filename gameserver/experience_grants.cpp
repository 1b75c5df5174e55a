/*
 * Reduces a level and its experience to one total, so that a claimed save and the record differ by
 * a single number, which is charged to the day's budget. Other actions, and players without merge
 * data, pass unjudged.
 */
#include "gameserver/experience_grants.h"

#include "game/economy/common/record_parts.h"
#include "game/economy/levels/experience_levels.h"
#include "game/economy/levels/player_experience.h"
#include "record/actions/merge_record_saves.h"
#include "record/player/merge_player.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw::gameserver {

namespace {

// The experience gathered since level 1.
std::int64_t totalExperience(const PlayerExperience& experience) {
    // With requirements of 100 and 150 for levels 1 and 2, level 3 with 10 experience totals 260.
    std::int64_t total = experience.experience;
    for (std::int32_t level = 1; level < experience.level; ++level)
        total += ExperienceLevels::Instance().requirementOf(level);
    return total;
}

}  // namespace

ExperienceGrants::ExperienceGrants(const GrantLimits& limits, std::int64_t mapTasksExperience)
    : dailyBudget_(limits.boardExperiencePerDay + mapTasksExperience) {}

bool ExperienceGrants::isExperienceSave(const PendingAction& action) {
    const auto* save = dynamic_cast<const MergeRecordSaveAction*>(&action);
    return save && save->kind() == MergeRecordSave::ExperienceInfo;
}

GrantRefusal ExperienceGrants::refusal(PendingAction& action, const Player& player, GrantContext& context) const {
    if (!isExperienceSave(action) || !player.mergeData) return std::nullopt;
    const auto params = action.getActionParams().getObject("experienceInfo");
    const PlayerExperience claimed = params ? JSONObject::read<PlayerExperience>(*params) : PlayerExperience();
    // Checked before totalling, which asks for the requirement of every level below the claimed
    // one.
    if (claimed.level < 1 || claimed.level > ExperienceLevels::kLevelsCount)
        return fmt::format("level {} the game does not have", claimed.level);
    if (claimed.experience < 0) return fmt::format("experience {} below none", claimed.experience);
    PlayerExperience stored = readRecordPart<PlayerExperience>(player.mergeData->experienceInfo);
    // The record is brought into range rather than refused, so a stored level 0 counts as level 1
    // and the player can still save.
    stored.level = std::clamp(stored.level, 1, ExperienceLevels::kLevelsCount);
    stored.experience = std::max(stored.experience, 0);
    return context.budget.take("experience", totalExperience(claimed) - totalExperience(stored), dailyBudget_);
}

}  // namespace bw::gameserver
