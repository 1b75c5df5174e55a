/*
 * Declares the pricing object that the merge rules use through IMergeRulesPricing, with further
 * prices available only on the concrete class. Its state is four multipliers, one switch and four
 * payment categories, all with defaults and setters, so a sheet can be adjusted after
 * createFromConfig. The price methods are const and read the multipliers at each call, so a setter
 * affects the next price asked for.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_item.h"
#include "game/board/model/merge_rules_services.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

// A board's price sheet: the factors of its crystal prices, the fixed prices of unwebbing and inventory
// slots, and the payment categories its spendings are reported with. Prices round halves to even.
class MergeTablePricing : public IMergeRulesPricing {
public:
    // In dollars, not crystals; getInventorySlotPrice converts the sum.
    static constexpr float INVENTORY_FIRST_SLOT = 0.034f;
    // Dollars added for each slot after the fourth, so slot 6 adds 0.16.
    static constexpr float INVENTORY_NEXT_SLOT_EXTRA = 0.08f;
    // The first priced slot in the .cpp is 4, one above this; the two values have to change
    // together.
    static constexpr std::int32_t inventoryMinSlots = 3;
    // getInventorySlotPrice does not check this limit.
    static constexpr std::int32_t inventoryMaxSlots = 50;

    // The defaults.
    MergeTablePricing() = default;
    // The defaults, then every line the remote configuration section holds.
    static MergeTablePricing createFromConfig(std::string_view configId);

    // remainingTime in milliseconds.
    std::int32_t getSpeedUpPrice(std::int64_t remainingTime) const override;
    std::int32_t getBubbleUnlockPrice(const MergeCellContent& content) const override;
    // Gives a price even while duplicateBoosterEnabled is false; the caller checks the switch.
    std::int32_t getDuplicateBoosterPrice(const MergeCellContent& content) const;
    std::int32_t getPurchaseCrystalsPrice(const MergeItem& item) const;
    // Uses a fixed dollar amount, so none of the multipliers affects it.
    std::int32_t getUnlockPrice(const MergeCellContent& content) const override;
    // Slot s costs 4 s - 14 crystals (2 for the 4th slot, 186 for the 50th), never below 1.
    static std::int32_t getInventorySlotPrice(std::int32_t slotId);

    float speedUpPriceMultiplier() const { return speedUpPriceMultiplier_; }
    // The multiplier setters store the value as given, without a range check; 0 makes the price 0.
    void setSpeedUpPriceMultiplier(float value) { speedUpPriceMultiplier_ = value; }
    float bubbleUnlockPriceMultiplier() const { return bubbleUnlockPriceMultiplier_; }
    void setBubbleUnlockPriceMultiplier(float value) { bubbleUnlockPriceMultiplier_ = value; }
    float duplicateBoosterPriceMultiplier() const { return duplicateBoosterPriceMultiplier_; }
    void setDuplicateBoosterPriceMultiplier(float value) { duplicateBoosterPriceMultiplier_ = value; }
    float purchasePriceMultiplier() const { return purchasePriceMultiplier_; }
    void setPurchasePriceMultiplier(float value) { purchasePriceMultiplier_ = value; }
    bool duplicateBoosterEnabled() const override { return duplicateBoosterEnabled_; }
    void setDuplicateBoosterEnabled(bool value) { duplicateBoosterEnabled_ = value; }
    RefererCategory paymentCategorySpeedUp() const { return paymentCategorySpeedUp_; }
    void setPaymentCategorySpeedUp(RefererCategory value) { paymentCategorySpeedUp_ = value; }
    RefererCategory paymentCategoryUnblockCell() const { return paymentCategoryUnblockCell_; }
    void setPaymentCategoryUnblockCell(RefererCategory value) { paymentCategoryUnblockCell_ = value; }
    RefererCategory paymentCategoryUnlockBubble() const { return paymentCategoryUnlockBubble_; }
    void setPaymentCategoryUnlockBubble(RefererCategory value) { paymentCategoryUnlockBubble_ = value; }
    RefererCategory paymentCategoryUnlockChest() const { return paymentCategoryUnlockChest_; }
    void setPaymentCategoryUnlockChest(RefererCategory value) { paymentCategoryUnlockChest_ = value; }

private:
    float speedUpPriceMultiplier_ = 1.0f;
    float bubbleUnlockPriceMultiplier_ = 1.0f;
    // An item with a purchase price of 15 costs 30 to duplicate by default.
    float duplicateBoosterPriceMultiplier_ = 2.0f;
    float purchasePriceMultiplier_ = 1.0f;
    bool duplicateBoosterEnabled_ = true;
    // The categories are not read from the configuration; they change only through their setters.
    RefererCategory paymentCategorySpeedUp_ = RefererCategory::MergeSpeedUp;
    RefererCategory paymentCategoryUnblockCell_ = RefererCategory::MergeUnblockCell;
    RefererCategory paymentCategoryUnlockBubble_ = RefererCategory::MergeUnlockBubble;
    RefererCategory paymentCategoryUnlockChest_ = RefererCategory::MergeUnlockChest;
};

}  // namespace bw
