/*
 * Changes the coin and crystal balances in a player's core data. Additions are held within the
 * 32-bit range, and subtractions also stop at zero. The player must have coreData, since each
 * function dereferences it.
 */
#include "economy/wallet/currency_pending_action_utils.h"

#include <algorithm>
#include <limits>

#include "server/player/player.h"

namespace bw {

namespace {

// Sums stay inside the record's 32-bit field.
std::int32_t clampedSum(std::int32_t balance, std::int64_t change) {
    // Widened before adding, so 2147483647 + 1 is computed exactly and then clamped back to
    // 2147483647.
    const std::int64_t sum = std::int64_t{balance} + change;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t flooredDifference(std::int32_t balance, std::int32_t amount) {
    // Widening before the minus sign matters for -2147483648, whose negation does not fit in 32
    // bits. A balance of 50 less 80 is -30, which becomes 0.
    return std::max(0, clampedSum(balance, -std::int64_t{amount}));
}

}  // namespace

void CoinsPendingActionUtils::addCoins(Player& player, std::int32_t amount) {
    // A negative amount lowers the balance and can take it below zero here; the floor applies to
    // subtraction only.
    player.coreData->coins = clampedSum(player.coreData->coins, amount);
}

void CoinsPendingActionUtils::subtractCoins(Player& player, std::int32_t amount) {
    player.coreData->coins = flooredDifference(player.coreData->coins, amount);
}

void CrystalsPendingActionsUtils::addCrystals(Player& player, std::int32_t amount) {
    player.coreData->crystals = clampedSum(player.coreData->crystals, amount);
}

void CrystalsPendingActionsUtils::subtractCrystals(Player& player, std::int32_t amount) {
    player.coreData->crystals = flooredDifference(player.coreData->crystals, amount);
}

}  // namespace bw
