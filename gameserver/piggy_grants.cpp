/*
 * Decides which crystal grants are payouts of the piggy bank, and guards the bank's state and
 * balances against changes that do not fit the record. The pass balance in the record says how
 * many payouts are owed, and piggyPayoutsUnsettled in the context how many were accepted but not
 * yet taken off that balance. A payout needs the first to exceed the second, and its amount must
 * match the stored bank exactly.
 */
#include "gameserver/piggy_grants.h"

#include "events/piggy/piggy_event_manager.h"
#include "events/piggy/update_piggy_event_action.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/currency_actions.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw::gameserver {

namespace {

using Piggy = PiggyEventManager;

bool isPiggyBalance(std::string_view currency) {
    return currency == Piggy::BALANCE_PASS || currency == Piggy::BALANCE_STEP;
}

// What the record's bank pays: its special offer once that was bought, the bank itself otherwise.
std::int32_t owedPayout(const PlayerPiggyEvent& event) {
    // A bank that has not reached the required amount owes 0, whichever way it was bought.
    if (!Piggy::isEnoughCoinsAmount(event.piggyCoins)) return 0;
    return event.isSpecialOfferBought ? Piggy::crystalsForSpecialOffer(event.piggyCoins) : event.piggyCoins;
}

GrantRefusal updateRefusal(const UpdatePiggyEventAction& update, const Player& player) {
    const PlayerPiggyEvent& claimed = update.event;
    if (claimed.piggyCoins < 0 || claimed.piggyCoins > Piggy::PIGGY_BANK_MAX_CRYSTALS)
        return fmt::format("a piggy bank of {} crystals where it holds 0..{}", claimed.piggyCoins,
                           Piggy::PIGGY_BANK_MAX_CRYSTALS);
    const auto& statuses = claimed.piggySmallRewardStatuses;
    // One mark a free prize, 1 once claimed; prizes may be claimed out of order.
    if (statuses.size() > 3 ||
        std::any_of(statuses.begin(), statuses.end(), [](std::int32_t s) { return s != 0 && s != 1; }))
        return "piggy prize statuses other than up to three claim marks";
    const PlayerPiggyEvent stored = readPiggyEvent(player);
    const bool owed = readRecordBalances(player).getBalance(Piggy::BALANCE_PASS) > 0;
    // The payout is worked out from the stored bank, so a bank allowed to grow after the purchase
    // would raise what is owed. Equal or smaller amounts pass.
    if (owed && claimed.piggyCoins > stored.piggyCoins)
        return fmt::format("the piggy bank grows from {} to {} while its payout is owed", stored.piggyCoins,
                           claimed.piggyCoins);
    return std::nullopt;
}

}  // namespace

PiggyGrants::Check PiggyGrants::check(const PendingAction& action, const Player& player, GrantContext& context,
                                      std::int32_t crystalsLimit) const {
    if (const auto* update = dynamic_cast<const UpdatePiggyEventAction*>(&action)) {
        if (auto refused = updateRefusal(*update, player)) return {Verdict::Refused, std::move(refused)};
        return {};
    }
    if (const auto* add = dynamic_cast<const BalancesAddToBalanceAction*>(&action);
        add && isPiggyBalance(add->currency))
        return {Verdict::Refused, fmt::format("\"{}\" is raised only by a purchase", add->currency)};
    if (const auto* subtract = dynamic_cast<const BalancesSubtractFromBalanceAction*>(&action);
        subtract && isPiggyBalance(subtract->currency)) {
        // Taking the pass off settles accepted payouts. The floor of 0 keeps a subtraction without
        // a payout before it from counting as credit for later ones.
        if (subtract->currency == Piggy::BALANCE_PASS)
            context.piggyPayoutsUnsettled = std::max(0, context.piggyPayoutsUnsettled - subtract->amount);
        return {};
    }
    const auto* crystals = dynamic_cast<const AddCrystalsAction*>(&action);
    // Amounts within the ordinary limit are not treated as payouts, even while one is owed; they
    // go on to the other checks and leave the count alone.
    if (!crystals || crystals->amount <= crystalsLimit) return {};
    const std::int32_t owedPayouts = readRecordBalances(player).getBalance(Piggy::BALANCE_PASS);
    // With a pass balance of 1, the first payout raises the unsettled count to 1; a second one
    // before the pass is subtracted finds 1 - 1 = 0 and is not a payout.
    if (owedPayouts - context.piggyPayoutsUnsettled < 1) return {};
    const std::int32_t owed = owedPayout(readPiggyEvent(player));
    if (crystals->amount != owed) return {};
    ++context.piggyPayoutsUnsettled;
    return {Verdict::Payout, std::nullopt};
}

// Adding or subtracting a balance is decided from the action and the context, so those actions
// need no up-to-date record here.
bool PiggyGrants::readsRecord(const PendingAction& action) {
    return dynamic_cast<const UpdatePiggyEventAction*>(&action) || dynamic_cast<const AddCrystalsAction*>(&action);
}

}  // namespace bw::gameserver
