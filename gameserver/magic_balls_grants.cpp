/*
 * Follows a league gift through a batch. An accepted collect writes the gift of its place into the
 * context, and the booster additions after it are drawn from there until nothing is owed. The
 * record is read just to see whether the event's gift was collected before.
 */
#include "gameserver/magic_balls_grants.h"

#include "events/magic_balls/collect_magic_balls_reward_action.h"
#include "events/magic_balls/magic_balls_gift_manager.h"
#include "game/economy/wallet/balances_actions.h"

#include <fmt/format.h>

namespace bw::gameserver {

namespace {

GrantContext::OwedLeagueGift owedGift(std::int32_t place) {
    const BonusGift& gift = MagicBallsGiftManager::Instance().getGiftForPosition(place);
    GrantContext::OwedLeagueGift owed;
    owed.unlimitedEnergy = gift.unlimitedEnergy;
    for (const PlayerBalances::Pair& pair : gift.balances.balances) owed.boosters[pair.currency] = pair.amount;
    return owed;
}

// The collected event is compared by id, so a stored collect of another event does not stand in
// the way.
GrantRefusal collectRefusal(const CollectMagicBallsRewardAction& collect, const Player& player) {
    if (collect.reward.place < 0) return fmt::format("a league gift for place {}", collect.reward.place);
    const auto collected = readMagicBallsCollectedReward(player);
    if (collected && collected->eventId == collect.reward.eventId)
        return fmt::format("the league gift of event {} was collected before", collect.reward.eventId);
    return std::nullopt;
}

}  // namespace

MagicBallsGrants::Check MagicBallsGrants::check(const PendingAction& action, const Player& player,
                                                GrantContext& context) const {
    if (const auto* collect = dynamic_cast<const CollectMagicBallsRewardAction*>(&action)) {
        if (auto refused = collectRefusal(*collect, player)) return {Verdict::Refused, std::move(refused)};
        // Assigning the whole gift replaces whatever an earlier collect left owed, so leftovers do
        // not add up.
        context.owedLeagueGift = owedGift(collect->reward.place);
        return {};
    }
    const auto* add = dynamic_cast<const BalancesAddToBalanceAction*>(&action);
    if (!add) return {};
    const auto owed = context.owedLeagueGift.boosters.find(add->currency);
    // An addition larger than what is owed is not split: it leaves the gift untouched and goes to
    // the other checks whole. The test is an upper bound alone and relies on amounts of 0 or more,
    // which parcelRefusal demands.
    if (owed == context.owedLeagueGift.boosters.end() || add->amount > owed->second) return {};
    // With 3 owed, additions of 2 and 1 are both gifts; the entry is then erased, and a further 1
    // is an ordinary grant.
    owed->second -= add->amount;
    if (owed->second == 0) context.owedLeagueGift.boosters.erase(owed);
    return {Verdict::Gift, std::nullopt};
}

bool MagicBallsGrants::readsRecord(const PendingAction& action) {
    return dynamic_cast<const CollectMagicBallsRewardAction*>(&action) != nullptr;
}

}  // namespace bw::gameserver
