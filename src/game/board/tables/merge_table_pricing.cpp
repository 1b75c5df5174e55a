/*
 * Computes crystal prices in two ways: item and time prices are a base price times a multiplier of
 * the sheet, while unwebbing and inventory slots start from a dollar amount that CrystalsManager
 * converts. The multipliers come from the remote configuration or keep their defaults.
 */
#include "game/board/tables/merge_table_pricing.h"

#include "config/remote/remote_config_manager.h"
#include "core/utils/rounding.h"
#include "game/economy/wallet/crystals_manager.h"

namespace bw {

namespace {

constexpr float kUnwebDollars = 0.9f;
constexpr std::int32_t kFirstPricedSlot = 4;

// Halves go to the even neighbour: 0.5 times 5 is 2.5 and gives 2, 0.5 times 7 is 3.5 and gives 4.
std::int32_t roundedProduct(float multiplier, std::int32_t price) {
    return static_cast<std::int32_t>(roundHalfToEven(multiplier * static_cast<float>(price)));
}

}  // namespace

MergeTablePricing MergeTablePricing::createFromConfig(std::string_view configId) {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    MergeTablePricing pricing;
    // The current member value is passed as the fallback, so a missing key keeps the default.
    pricing.speedUpPriceMultiplier_ = config.getFloat(configId, "speedUpPrice", pricing.speedUpPriceMultiplier_);
    pricing.bubbleUnlockPriceMultiplier_ =
        config.getFloat(configId, "bubbleUnlockPrice", pricing.bubbleUnlockPriceMultiplier_);
    pricing.purchasePriceMultiplier_ = config.getFloat(configId, "purchasePrice", pricing.purchasePriceMultiplier_);
    pricing.duplicateBoosterPriceMultiplier_ =
        config.getFloat(configId, "duplicatePrice", pricing.duplicateBoosterPriceMultiplier_);
    // The configuration holds the opposite switch, hence the negation.
    pricing.duplicateBoosterEnabled_ = !config.getBool(configId, "disableDuplicate");
    return pricing;
}

std::int32_t MergeTablePricing::getSpeedUpPrice(std::int64_t remainingTime) const {
    return roundedProduct(speedUpPriceMultiplier_, CrystalsManager::getCrystalsPriceForTime(remainingTime));
}

std::int32_t MergeTablePricing::getBubbleUnlockPrice(const MergeCellContent& content) const {
    // A content without an item costs 0.
    return content.item ? roundedProduct(bubbleUnlockPriceMultiplier_, content.item->purchasePrice) : 0;
}

std::int32_t MergeTablePricing::getDuplicateBoosterPrice(const MergeCellContent& content) const {
    return content.item ? roundedProduct(duplicateBoosterPriceMultiplier_, content.item->purchasePrice) : 0;
}

std::int32_t MergeTablePricing::getPurchaseCrystalsPrice(const MergeItem& item) const {
    return roundedProduct(purchasePriceMultiplier_, item.purchasePrice);
}

std::int32_t MergeTablePricing::getUnlockPrice(const MergeCellContent& content) const {
    // Other blocking states have no unlock price. The price is the same whatever item the cell
    // holds.
    if (content.blockingLayers != BlockingLayerType::BlockedVisible) return 0;
    return CrystalsManager::getCrystalsPerDollars(kUnwebDollars);
}

std::int32_t MergeTablePricing::getInventorySlotPrice(std::int32_t slotId) {
    // Slot 4 costs the base 0.034 dollars, slot 5 costs 0.114 and slot 6 costs 0.194.
    const float dollars =
        static_cast<float>(slotId - kFirstPricedSlot) * INVENTORY_NEXT_SLOT_EXTRA + INVENTORY_FIRST_SLOT;
    return CrystalsManager::getCrystalsPerDollars(dollars);
}

}  // namespace bw
