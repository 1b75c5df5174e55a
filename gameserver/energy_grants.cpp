/*
 * Checks energy saves against the player's record. A use-bought action is never refused: it leaves
 * a credit in the budget shared through the context, and a later save is judged as if the record's
 * bought values included that credit. So the order of actions matters: the use must come before
 * the save that relies on it.
 */
#include "gameserver/energy_grants.h"

#include "game/economy/energy/energy_actions.h"
#include "game/economy/energy/energy_manager.h"
#include "record/player/merge_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace bw::gameserver {

namespace {

// An overflow needs two operands of the same sign, so the sign of b alone tells which limit was
// passed: the maximum plus 1 stays the maximum.
std::int64_t saturatedSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t unlimitedEnd(const PlayerEnergyInfo& info) {
    // With no start set the end is 0, which the later comparison with the current time outweighs.
    if (!info.unlimitedEnergyStart.isTimeSet()) return 0;
    return saturatedSum(info.unlimitedEnergyStart.asBackendTime(), info.unlimitedEnergyDuration);
}

constexpr std::int64_t kMostEnergy = std::numeric_limits<std::int32_t>::max();
constexpr std::string_view kFoldedEnergy = "bought energy folded";
constexpr std::string_view kFoldedUnlimitedEnergy = "bought unlimited energy folded";

// What the client takes off the bought values it folds into its next save: credited, at most what the record
// holds, for that save to take.
void creditFolded(const EnergyUseBoughtEnergyAction& use, const PlayerEnergyInfo& stored, GrantBudget& budget) {
    // A use of 50 with 30 on record credits 30, and a negative use credits 0.
    budget.credit(kFoldedEnergy, std::clamp<std::int64_t>(use.useEnergy, 0, stored.boughtEnergy));
    budget.credit(kFoldedUnlimitedEnergy, std::clamp<std::int64_t>(use.useUnlimitedTime, 0, stored.boughtEnergyTime));
}

}  // namespace

bool EnergyGrants::readsRecord(const PendingAction& action) {
    return dynamic_cast<const EnergyStatusSaveAction*>(&action) ||
           dynamic_cast<const EnergyUseBoughtEnergyAction*>(&action);
}

GrantRefusal EnergyGrants::refusal(PendingAction& action, const Player& player, GrantContext& context) const {
    if (!player.mergeData || !readsRecord(action)) return std::nullopt;
    const PlayerEnergyInfo stored = readEnergyInfo(*player.mergeData);
    if (const auto* use = dynamic_cast<const EnergyUseBoughtEnergyAction*>(&action)) {
        creditFolded(*use, stored, context.budget);
        return std::nullopt;
    }
    // The cast cannot fail: readsRecord lets two types through, and the other one has returned
    // above.
    const auto& save = dynamic_cast<const EnergyStatusSaveAction&>(action);
    // The record's bought values with what a use-bought before the save took off them; an accepted save takes it.
    PlayerEnergyInfo withFolded = stored;
    const std::int64_t bought = saturatedSum(stored.boughtEnergy, context.budget.lasting(kFoldedEnergy));
    // Capped before the narrowing cast, which could otherwise turn a large sum negative.
    withFolded.boughtEnergy = static_cast<std::int32_t>(std::min<std::int64_t>(bought, kMostEnergy));
    withFolded.boughtEnergyTime = saturatedSum(stored.boughtEnergyTime, context.budget.lasting(kFoldedUnlimitedEnergy));
    GrantRefusal refused = saveRefusal(save.energyInfo, withFolded, context);
    if (!refused) {
        context.budget.takeCredit(kFoldedEnergy);
        context.budget.takeCredit(kFoldedUnlimitedEnergy);
    }
    return refused;
}

GrantRefusal EnergyGrants::saveRefusal(const PlayerEnergyInfo& claimed, const PlayerEnergyInfo& stored,
                                       GrantContext& context) const {
    constexpr std::int64_t kCapacity = EnergyManager::MAX_ENERGY;
    // Counts kinds, not steps: a counter going from 2 to 5 still gives one refill, so the result
    // is 0 to 2.
    const int refills = (claimed.energyRefillStep > stored.energyRefillStep ? 1 : 0) +
                        (claimed.energyVideoRefillStep > stored.energyVideoRefillStep ? 1 : 0);
    // Say the capacity is 100, the record holds 30 energy and 20 bought, and one refill is
    // counted: earned is 100 + 20 + 100 = 220. With an item limit of 25, a claim of 230 takes 10
    // from the day's budget and 246 is refused.
    const std::int64_t earned =
        std::max<std::int64_t>(stored.energy, kCapacity) + stored.boughtEnergy + kCapacity * refills;
    const std::int64_t most = earned + limits_.energy;
    if (claimed.energy > most) return fmt::format("energy {} where the record allows at most {}", claimed.energy, most);
    // Energy above what time, purchases and refills give was collected from the board.
    if (auto refused = context.budget.take("energy", claimed.energy - earned, limits_.dailyBudget(limits_.energy)))
        return refused;
    const std::int64_t end = unlimitedEnd(claimed);
    // Counts from now when the stored period is over: stored end 500, now 1000, bought 300 and
    // prize 200 allow 1500.
    const std::int64_t latestEnd = saturatedSum(std::max(unlimitedEnd(stored), context.now),
                                                saturatedSum(stored.boughtEnergyTime, limits_.unlimitedEnergy));
    if (end <= unlimitedEnd(stored) || end <= latestEnd) return std::nullopt;
    // Beyond that only by a league gift of the batch, which the save then takes whole.
    std::int64_t& owed = context.owedLeagueGift.unlimitedEnergy;
    const std::int64_t giftEnd = saturatedSum(latestEnd, owed);
    if (end > giftEnd) return fmt::format("unlimited energy until {} where the record allows {} at most", end, giftEnd);
    // A reference into the context, so later saves judged with it find no gift left.
    owed = 0;
    return std::nullopt;
}

}  // namespace bw::gameserver
