#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/economy/wallet/bonus_gift.h"
#include "game/economy/wallet/booster.h"
#include "game/economy/wallet/player_balances.h"

namespace bw {

// Booster quantities inside named balances and gifts, each under the booster's server id. A booster without
// one (Duplicate) reads as 0 and stores nothing.
namespace BoostersBalanceReader {

using Quantities = std::vector<std::pair<Booster, std::int32_t>>;

// The supported boosters whose quantity is above 0, in supported order.
Quantities getBoostersQuantities(const PlayerBalances& balances);
Quantities getBoostersQuantities(const BonusGift& gift);
std::int32_t getBoosterQuantity(const PlayerBalances& balances, Booster booster);
std::int32_t getBoosterQuantity(const BonusGift& gift, Booster booster);
void setBoosterQuantity(PlayerBalances& balances, Booster booster, std::int32_t amount);
void setBoosterQuantity(BonusGift& gift, Booster booster, std::int32_t amount);
// Every pair into the gift's balances.
void setBoosters(BonusGift& gift, const Quantities& quantities);

}  // namespace BoostersBalanceReader

}  // namespace bw
