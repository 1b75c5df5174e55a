#include "gameserver/energy_grants.h"

#include "game/economy/energy/energy_actions.h"
#include "game/economy/energy/energy_manager.h"
#include "record/player/merge_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace bw::gameserver {

namespace {

std::int64_t saturatedSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t unlimitedEnd(const PlayerEnergyInfo& info) {
    if (!info.unlimitedEnergyStart.isTimeSet()) return 0;
    return saturatedSum(info.unlimitedEnergyStart.asBackendTime(), info.unlimitedEnergyDuration);
}

}  // namespace

GrantRefusal EnergyGrants::refusal(PendingAction& action, const Player& player, GrantContext& context) const {
    const auto* save = dynamic_cast<const EnergyStatusSaveAction*>(&action);
    if (!save || !player.mergeData) return std::nullopt;
    const PlayerEnergyInfo stored = readEnergyInfo(*player.mergeData);
    const PlayerEnergyInfo& claimed = save->energyInfo;
    constexpr std::int64_t kCapacity = EnergyManager::MAX_ENERGY;
    const int refills = (claimed.energyRefillStep > stored.energyRefillStep ? 1 : 0) +
                        (claimed.energyVideoRefillStep > stored.energyVideoRefillStep ? 1 : 0);
    const std::int64_t earned =
        std::max<std::int64_t>(stored.energy, kCapacity) + stored.boughtEnergy + kCapacity * refills;
    const std::int64_t most = earned + limits_.energy;
    if (claimed.energy > most) return fmt::format("energy {} where the record allows at most {}", claimed.energy, most);
    // Energy above what time, purchases and refills give was collected from the board.
    if (auto refused = context.budget.take("energy", claimed.energy - earned, limits_.dailyBudget(limits_.energy)))
        return refused;
    const std::int64_t end = unlimitedEnd(claimed);
    const std::int64_t latestEnd = saturatedSum(std::max(unlimitedEnd(stored), context.now),
                                                saturatedSum(stored.boughtEnergyTime, limits_.unlimitedEnergy));
    if (end <= unlimitedEnd(stored) || end <= latestEnd) return std::nullopt;
    // Beyond that only by a league gift of the batch, which the save then takes whole.
    std::int64_t& owed = context.owedLeagueGift.unlimitedEnergy;
    const std::int64_t giftEnd = saturatedSum(latestEnd, owed);
    if (end > giftEnd) return fmt::format("unlimited energy until {} where the record allows {} at most", end, giftEnd);
    owed = 0;
    return std::nullopt;
}

}  // namespace bw::gameserver
