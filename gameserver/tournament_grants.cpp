#include "gameserver/tournament_grants.h"

#include "gameserver/grant_budget.h"

#include "events/tournament/tournament_actions.h"
#include "events/tournament/weekend_tournament.h"
#include "events/tournament/weekend_tournament_rewards.h"

namespace bw::gameserver {

namespace {

constexpr std::string_view kLatestMatch = "weekendTournament.latestMatch";
constexpr std::string_view kEndedMatches = "weekendTournament.endedUnpaidMatches";

bool hasRunItsLength(std::int64_t matchedAt, std::int64_t now) {
    return matchedAt > 0 && now >= matchedAt + kWeekendTournamentDuration - TournamentGrants::kClockSlackMs;
}

}  // namespace

GrantRefusal TournamentGrants::refusal(const PendingAction& action, const Player& player, GrantContext& context) const {
    const auto* reward = dynamic_cast<const WeekendTournamentRewardAction*>(&action);
    if (!reward) return std::nullopt;
    if (!WeekendTournamentRewards::isRewardOfSomePlace(reward->gift))
        return "a weekend tournament reward that no place gives";
    const WeekendTournament stored = readWeekendTournament(player);
    if (!stored.isMatchingDone || !stored.startTime.isTimeSet() || stored.isFinished)
        return "a weekend tournament reward without a matched, unfinished tournament";
    GrantBudget& budget = context.budget;
    if (hasRunItsLength(budget.lasting(kLatestMatch), context.now)) {
        budget.setLasting(kLatestMatch, 0);
        return std::nullopt;
    }
    if (budget.debit(kEndedMatches, 1)) return std::nullopt;
    if (budget.lasting(kLatestMatch) > 0) return "a weekend tournament reward before its match has run its length";
    return "a weekend tournament reward without an unpaid match the server made";
}

bool TournamentGrants::readsRecord(const PendingAction& action) {
    return dynamic_cast<const WeekendTournamentRewardAction*>(&action) != nullptr;
}

void TournamentGrants::noteMatch(PlayerDatabase::Transaction& transaction, std::string_view playerId,
                                 std::int64_t now) {
    const std::int64_t latest = transaction.grantedOnDay(playerId, kLatestMatch, GrantBudget::kLasting);
    if (hasRunItsLength(latest, now)) {
        const std::int64_t ended = transaction.grantedOnDay(playerId, kEndedMatches, GrantBudget::kLasting);
        transaction.recordGranted(playerId, kEndedMatches, GrantBudget::kLasting, ended + 1);
    }
    transaction.recordGranted(playerId, kLatestMatch, GrantBudget::kLasting, now);
}

}  // namespace bw::gameserver
