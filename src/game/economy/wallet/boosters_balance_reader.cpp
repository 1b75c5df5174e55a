/*
 * Reads and writes booster amounts through the server id, with the gift overloads passing the
 * gift's balances to the versions that do the work. Those for single boosters decide what happens
 * without an id, and the list functions build on them.
 */
#include "game/economy/wallet/boosters_balance_reader.h"

namespace bw::BoostersBalanceReader {

Quantities getBoostersQuantities(const PlayerBalances& balances) {
    Quantities quantities;
    for (const Booster booster : kSupportedBoosters) {
        const std::int32_t quantity = getBoosterQuantity(balances, booster);
        // Entries at 0 or below are dropped, so the size of the result tells how many kinds are
        // really granted; the purchase confirmation relies on this.
        if (quantity > 0) quantities.emplace_back(booster, quantity);
    }
    return quantities;
}

Quantities getBoostersQuantities(const BonusGift& gift) {
    return getBoostersQuantities(gift.balances);
}

std::int32_t getBoosterQuantity(const PlayerBalances& balances, Booster booster) {
    const auto id = boosterServerId(booster);
    return id ? balances.getBalance(*id) : 0;
}

std::int32_t getBoosterQuantity(const BonusGift& gift, Booster booster) {
    return getBoosterQuantity(gift.balances, booster);
}

void setBoosterQuantity(PlayerBalances& balances, Booster booster, std::int32_t amount) {
    if (const auto id = boosterServerId(booster)) balances.setBalance(*id, amount);
}

void setBoosterQuantity(BonusGift& gift, Booster booster, std::int32_t amount) {
    setBoosterQuantity(gift.balances, booster, amount);
}

void setBoosters(BonusGift& gift, const Quantities& quantities) {
    // Pairs are written in list order, and a booster that is not listed keeps the amount the gift
    // already had.
    for (const auto& [booster, amount] : quantities) setBoosterQuantity(gift, booster, amount);
}

}  // namespace bw::BoostersBalanceReader
