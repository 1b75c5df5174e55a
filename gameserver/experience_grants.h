#pragma once

#include "gameserver/grant_context.h"
#include "gameserver/grant_limits.h"

#include "record/pending/pending_action.h"
#include "record/player/player.h"

#include <cstdint>

namespace bw::gameserver {

// An experience save reaches a level only with the experience of the levels before it, and no level past the
// last; the experience it adds over the record (each level gained counting its requirement) is taken from the
// day's budget of experience: what a day of play can give, the board's experience of a day and every map task's
// experience prize. Lowering the experience is not a grant.
class ExperienceGrants {
public:
    // With the experience prizes of all the worlds' tasks.
    ExperienceGrants(const GrantLimits& limits, std::int64_t mapTasksExperience);

    GrantRefusal refusal(PendingAction& action, const Player& player, GrantContext& context) const;

    static bool isExperienceSave(const PendingAction& action);

private:
    std::int64_t dailyBudget_;
};

}  // namespace bw::gameserver
