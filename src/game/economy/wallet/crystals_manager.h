#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/callbacks/signals.h"
#include "core/runtime/manager.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/referer_category.h"
#include "record/pending/pending_action.h"

namespace bw {

class Player;

// The crystals balance of the player record for the screens, changed only through pending actions, and the
// crystal prices of waiting time and of dollar amounts.
class CrystalsManager : public Manager<CrystalsManager> {
public:
    static constexpr std::int32_t kCrystalsPerDollar = 50;

    // Follows every published record.
    void init() override;

    std::int32_t crystalsQuantity() const { return crystalsQuantity_; }
    // Raises signalOnCrystalsUpdated when the value differs.
    void setCrystalsQuantity(std::int32_t value);
    SignalInt& signalOnCrystalsUpdated() { return signalOnCrystalsUpdated_; }

    bool isEnoughCrystals(std::int32_t price) const { return crystalsQuantity_ >= price; }

    void addCrystals(std::int32_t amount, RefererCategory category, const std::optional<InGameEventInfo>& currentEvent,
                     std::string_view productId, PendingActionMode mode);
    // Spends the whole amount in mode SaveImmediately and reports the use. When the player holds less, or the
    // queue refuses the action, nothing is spent or reported and the answer is false.
    bool subtractCrystals(std::string_view productId, std::int32_t amount, RefererCategory refererCategory,
                          const std::optional<InGameEventInfo>& currentEvent);
#if BW_DEV_BUILD
    // Developer tools only; nothing is reported.
    void cheatAddCrystals(std::int32_t amount);
#endif

    // Prices: whole numbers, halves rounded to the even neighbour, never below 1 except the price units.
    static std::int64_t getUpgradeTimePriceUnits(std::int64_t timeRemainingMs);
    static std::int32_t currencyPriceByTime(std::int64_t timeRemainingMs, std::int32_t currencyPerDollar);
    static std::int32_t getCrystalsPriceForTime(std::int64_t timeRemainingMs);
    static std::int32_t getCurrencyPerDollar(float dollars, std::int32_t currencyPerDollar);
    static std::int32_t getCrystalsPerDollars(float dollars);

private:
    void onPlayerUpdated(const Player& player);

    std::int32_t crystalsQuantity_ = 0;
    SignalInt signalOnCrystalsUpdated_;
};

}  // namespace bw
