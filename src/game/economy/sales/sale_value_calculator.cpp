/*
 * Prices a gift in dollars part by part and relates the sum to the offer price. Items, crystals,
 * energy and unlimited energy count; named balances and decors add nothing.
 */
#include "game/economy/sales/sale_value_calculator.h"

#include <cmath>
#include <limits>

#include "game/board/model/merge_item.h"

namespace bw {

std::int32_t SaleValueCalculator::calculateValue(const BonusGift& gift, float offerPrice) {
    // Written as a negation so that a NaN price is turned away too, along with zero, before the
    // division.
    if (!(offerPrice > 0.0f)) return 0;
    // 500 crystals are worth 10 dollars; at a price of 4.99 that is about 200.4 percent, shown as
    // 200.
    return roundTo50(fullGiftPrice(gift) / offerPrice * 100.0f);
}

float SaleValueCalculator::fullGiftPrice(const BonusGift& gift) {
    return itemsPrice(gift.mergeItems) + crystalsPrice(gift.crystals) + energyPrice(gift.energy) +
           energyPrice(unlimitedToEnergy(gift.unlimitedEnergy));
}

float SaleValueCalculator::itemsPrice(const std::vector<MergeItemBenefit>& items) {
    float sum = 0.0f;
    for (const MergeItemBenefit& entry : items) {
        const MergeItemPtr item = entry.item();
        // An entry whose item cannot be found adds nothing to the sum.
        if (item) sum += MergeItem::rarityToDollars(item->rarity) * static_cast<float>(entry.amount);
    }
    return sum;
}

float SaleValueCalculator::crystalsPrice(std::int64_t amount) {
    return amount > 0 ? static_cast<float>(amount) * DOLLARS_PER_CRYSTAL : 0.0f;
}

float SaleValueCalculator::energyPrice(std::int64_t amount) {
    return amount > 0 ? static_cast<float>(amount) * DOLLARS_PER_ONE_ENERGY : 0.0f;
}

std::int64_t SaleValueCalculator::unlimitedToEnergy(std::int64_t milliseconds) {
    // Dividing first drops the started minute: 90'000 ms is 1 minute, so 20 energy.
    return milliseconds / 60'000 * ENERGY_PER_MINUTE_UNLIMITED;
}

std::int32_t SaleValueCalculator::roundTo50(double value) {
    if (!std::isfinite(value)) return 0;
    const double rounded = std::floor(value / 50.0) * 50.0;
    // Checked before the cast, since converting an out-of-range double to an integer is undefined.
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace bw
