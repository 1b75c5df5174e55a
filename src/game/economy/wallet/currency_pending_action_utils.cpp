/*
 * Applies coin and crystal changes straight to the balances in the player's coreData, which must
 * be set. Every change passes through saturatedSum or flooredDifference instead of bare arithmetic
 * on the balance.
 */
#include "game/economy/wallet/currency_pending_action_utils.h"

#include "game/economy/common/whole_numbers.h"
#include "record/player/player.h"

namespace bw {

void CoinsPendingActionUtils::addCoins(Player& player, std::int32_t amount) {
    player.coreData->coins = saturatedSum(player.coreData->coins, amount);
}

void CoinsPendingActionUtils::subtractCoins(Player& player, std::int32_t amount) {
    // Spending 50 from a balance of 20 leaves 0, not -30.
    player.coreData->coins = flooredDifference(player.coreData->coins, amount);
}

void CrystalsPendingActionsUtils::addCrystals(Player& player, std::int32_t amount) {
    player.coreData->crystals = saturatedSum(player.coreData->crystals, amount);
}

void CrystalsPendingActionsUtils::subtractCrystals(Player& player, std::int32_t amount) {
    player.coreData->crystals = flooredDifference(player.coreData->crystals, amount);
}

}  // namespace bw
