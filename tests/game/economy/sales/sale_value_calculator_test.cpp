/*
 * Checks how a gift is priced and compared with what an offer costs. Crystals, energy and
 * unlimited energy are turned into dollars and added up; the sum over the offer's price, as a
 * percentage, is then floored to a multiple of fifty. Amounts and prices that make no sense give 0
 * instead of an error. Items are looked up in an installed catalogue, which one test replaces with
 * an empty one.
 */
#include "game/economy/sales/sale_value_calculator.h"

#include <gtest/gtest.h>

#include "game/board/model/merge_items_catalogue.h"

#include <cmath>
#include <limits>

namespace bw {
namespace {

BonusGift gift(std::int32_t crystals, std::int32_t energy, std::int64_t unlimitedMs) {
    BonusGift made;
    made.crystals = crystals;
    made.energy = energy;
    made.unlimitedEnergy = unlimitedMs;
    return made;
}

TEST(SaleValueCalculatorTest, TheValueIsTheGiftsPriceOverTheOffersPriceRoundedDownToFifty) {
    struct Case {
        const char* what;
        BonusGift gift;
        float price;
        std::int32_t value;
    };
    // The rates are 50 crystals or 500 energy to the dollar, and 20 energy for a minute of
    // unlimited energy. For 300 crystals and 100 energy that is 6 + 0.2 = 6.2 dollars; over a
    // price of 2 it makes 310 percent, so 300. A day is 1440 minutes, or 28800 energy, or 57.6
    // dollars; over 10 it makes 576, so 550.
    const Case cases[] = {
        {.what = "500 crystals on $5", .gift = gift(500, 0, 0), .price = 5.0f, .value = 200},
        {.what = "520 crystals on $5 (208)", .gift = gift(520, 0, 0), .price = 5.0f, .value = 200},
        {.what = "300 crystals and 100 energy on $2 (310)", .gift = gift(300, 100, 0), .price = 2.0f, .value = 300},
        {.what = "a day of unlimited energy on $10 (576)",
         .gift = gift(0, 0, 86'400'000),
         .price = 10.0f,
         .value = 550},
        {.what = "an empty gift", .gift = gift(0, 0, 0), .price = 2.0f, .value = 0},
        {.what = "negative amounts count as none", .gift = gift(-500, -100, -60'000), .price = 2.0f, .value = 0},
        {.what = "a price of 0", .gift = gift(500, 0, 0), .price = 0.0f, .value = 0},
        {.what = "a negative price", .gift = gift(500, 0, 0), .price = -5.0f, .value = 0},
        {.what = "a price that is not a number",
         .gift = gift(500, 0, 0),
         .price = std::numeric_limits<float>::quiet_NaN(),
         .value = 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaleValueCalculator::calculateValue(c.gift, c.price), c.value) << c.what;
    }
}

// A catalogue without items.
class EmptyCatalogue : public IMergeItemsCatalogue {
public:
    MergeItemGroupPtr getGroup(std::string_view) const override { return nullptr; }
    MergeItemPtr getItem(std::string_view, std::int32_t) const override { return nullptr; }
    MergeItemPtr getItemBySerializationId(std::string_view) const override { return nullptr; }
    std::vector<MergeItemPtr> getAllItems() const override { return {}; }
};

TEST(SaleValueCalculatorTest, ThePartsFollowTheirRates) {
    const EmptyCatalogue catalogue;
    // Installs a pointer to a local object, so it has to be taken out again at the end of the
    // test, before the object is gone.
    MergeItemsCatalogue::install(&catalogue);
    EXPECT_EQ(SaleValueCalculator::unlimitedToEnergy(60'000), 20);
    // One millisecond short of two minutes still counts as one.
    EXPECT_EQ(SaleValueCalculator::unlimitedToEnergy(119'999), 20) << "whole minutes";
    EXPECT_EQ(SaleValueCalculator::unlimitedToEnergy(59'999), 0);
    EXPECT_FLOAT_EQ(SaleValueCalculator::crystalsPrice(50), 1.0f);
    EXPECT_FLOAT_EQ(SaleValueCalculator::crystalsPrice(0), 0.0f);
    EXPECT_FLOAT_EQ(SaleValueCalculator::energyPrice(500), 1.0f);
    EXPECT_FLOAT_EQ(SaleValueCalculator::energyPrice(-10), 0.0f);
    // 100 crystals give 2, 500 energy give 1, and one minute is 20 energy, or 20 / 500 = 0.04.
    EXPECT_FLOAT_EQ(SaleValueCalculator::fullGiftPrice(gift(100, 500, 60'000)), 2.0f + 1.0f + 0.04f);
    EXPECT_FLOAT_EQ(SaleValueCalculator::itemsPrice({}), 0.0f);
    EXPECT_FLOAT_EQ(SaleValueCalculator::itemsPrice({MergeItemBenefit("no-such-item:1", 3, "main")}), 0.0f)
        << "an item the catalogue lacks adds nothing";
    MergeItemsCatalogue::install(nullptr);
}

TEST(SaleValueCalculatorTest, RoundingFloorsToFiftyAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(SaleValueCalculator::roundTo50(249.99), 200);
    EXPECT_EQ(SaleValueCalculator::roundTo50(250.0), 250);
    // Rounding goes down, not towards zero, so -1 becomes -50 and not 0.
    EXPECT_EQ(SaleValueCalculator::roundTo50(-1.0), -50);
    EXPECT_EQ(SaleValueCalculator::roundTo50(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(SaleValueCalculator::roundTo50(std::nan("")), 0);
    // The multiple of fifty would exceed the 32-bit result, and converting such a double is
    // undefined in C++, so the answer is 0, as for infinity and NaN.
    EXPECT_EQ(SaleValueCalculator::roundTo50(1e12), 0);
}

}  // namespace
}  // namespace bw
