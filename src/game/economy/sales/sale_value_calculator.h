#pragma once

#include <cstdint>
#include <vector>

#include "game/board/model/merge_item_quantity.h"
#include "game/economy/wallet/bonus_gift.h"

namespace bw {

// The value badge of a pack: what its gift would cost bought piece by piece, as a percentage of the pack's
// dollar price, rounded down to a multiple of 50.
class SaleValueCalculator {
public:
    static constexpr std::int32_t ENERGY_PER_MINUTE_UNLIMITED = 20;
    static constexpr std::int32_t CRYSTALS_PER_DOLLAR = 50;
    static constexpr float CRYSTALS_PER_ENERGY = 0.1f;
    static constexpr float DOLLARS_PER_CRYSTAL = 0.02f;
    static constexpr float DOLLARS_PER_ONE_ENERGY = 0.002f;

    // 0 for a price of 0 or below, or a result that is not a finite whole number of 32 bits.
    static std::int32_t calculateValue(const BonusGift& gift, float offerPrice);
    // Dollars, in single precision.
    static float fullGiftPrice(const BonusGift& gift);
    static float itemsPrice(const std::vector<MergeItemBenefit>& items);
    static float crystalsPrice(std::int64_t amount);
    static float energyPrice(std::int64_t amount);
    // Whole minutes of the time times the energy per minute.
    static std::int64_t unlimitedToEnergy(std::int64_t milliseconds);
    // 0 for a value that is not finite or does not fit 32 bits.
    static std::int32_t roundTo50(double value);
};

}  // namespace bw
