#include "gameserver/tournament_grants.h"

#include "events/tournament/tournament_actions.h"
#include "events/tournament/weekend_tournament_rewards.h"

namespace bw::gameserver {

GrantRefusal TournamentGrants::refusal(const PendingAction& action, const Player& player, GrantContext& context) const {
    const auto* reward = dynamic_cast<const WeekendTournamentRewardAction*>(&action);
    if (!reward) return std::nullopt;
    if (!WeekendTournamentRewards::isRewardOfSomePlace(reward->gift))
        return "a weekend tournament reward that no place gives";
    const WeekendTournament stored = readWeekendTournament(player);
    if (!stored.isMatchingDone || !stored.startTime.isTimeSet() || stored.isFinished)
        return "a weekend tournament reward without a matched, unfinished tournament";
    if (!context.budget.takeOnce("weekendTournamentReward." + stored.id.toString()))
        return "a second reward of the same weekend tournament";
    return std::nullopt;
}

bool TournamentGrants::readsRecord(const PendingAction& action) {
    return dynamic_cast<const WeekendTournamentRewardAction*>(&action) != nullptr;
}

}  // namespace bw::gameserver
