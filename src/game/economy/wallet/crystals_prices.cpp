/*
 * Turns waiting time into price units, units into dollars, and dollars into a currency amount,
 * with the crystal functions fixing the rate per dollar. Ten minutes give 10 * 60 = 600 units,
 * 0.06 dollars and, at 50 per dollar, 3 crystals.
 */
#include <algorithm>

#include "core/utils/rounding.h"
#include "game/economy/wallet/crystals_manager.h"

namespace bw {

namespace {

// Hundredths of a cent per minute of waiting.
std::int64_t rateForMinutes(std::int64_t minutes) {
    // The chosen rate applies to the whole wait, not just to the minutes past a limit: 12 minutes
    // give 720 units, 13 give 585.
    if (minutes < 5) return 80;
    if (minutes < 13) return 60;
    if (minutes < 35) return 45;
    if (minutes < 50) return 40;
    if (minutes <= 64) return 37;
    return 35;
}

std::int32_t atLeastOne(float price) {
    // A price of 2.5 becomes 2, 3.5 becomes 4, and 0 becomes 1.
    return std::max(1, static_cast<std::int32_t>(roundHalfToEven(price)));
}

}  // namespace

std::int64_t CrystalsManager::getUpgradeTimePriceUnits(std::int64_t timeRemainingMs) {
    // Whole minutes only: 59999 ms count as 0 and give 0 units, which currencyPriceByTime still
    // turns into a price of 1.
    const std::int64_t minutes = timeRemainingMs / 60000;
    return minutes * rateForMinutes(minutes);
}

std::int32_t CrystalsManager::currencyPriceByTime(std::int64_t timeRemainingMs, std::int32_t currencyPerDollar) {
    const float dollars = static_cast<float>(getUpgradeTimePriceUnits(timeRemainingMs)) / 10000.0f;
    return atLeastOne(dollars * static_cast<float>(currencyPerDollar));
}

std::int32_t CrystalsManager::getCrystalsPriceForTime(std::int64_t timeRemainingMs) {
    return currencyPriceByTime(timeRemainingMs, kCrystalsPerDollar);
}

std::int32_t CrystalsManager::getCurrencyPerDollar(float dollars, std::int32_t currencyPerDollar) {
    return atLeastOne(static_cast<float>(currencyPerDollar) * dollars);
}

std::int32_t CrystalsManager::getCrystalsPerDollars(float dollars) {
    return getCurrencyPerDollar(dollars, kCrystalsPerDollar);
}

}  // namespace bw
