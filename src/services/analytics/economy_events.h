#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/board/tables/board_analytics.h"
#include "game/economy/analytics/economy_analytics.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

// The economy's and the boards' reports: events through the analytics manager's log, the experience overflow
// mark in its accumulated player information.
class EconomyEvents final : public IEconomyAnalytics, public IBoardAnalytics {
public:
    void logGameEconomyEvent(GameEconomyType type, PaymentCurrency currency, std::int32_t amount,
                             RefererCategory referer, const std::optional<InGameEventInfo>& currentEvent,
                             std::string_view productId) override {
        JSONObject params = currencyParams(currency, amount, referer, productId, currentEvent);
        params.set("type", static_cast<std::int32_t>(type));
        AnalyticsManager::logEvent("Game Economy", params);
    }
    void logInnerCurrencyUsage(std::string_view productId, std::int32_t amount, PaymentCurrency currency,
                               const PurchaseReferer& referer,
                               const std::optional<InGameEventInfo>& currentEvent) override {
        JSONObject params = currencyParams(currency, amount, referer.referer, productId, currentEvent);
        params.set("refererId", referer.refererId);
        AnalyticsManager::logEvent("Inner Currency Usage", params);
    }
    void logCrystalUsage(std::int32_t amount, RefererCategory referer, std::string_view productId,
                         const std::optional<InGameEventInfo>& currentEvent) override {
        AnalyticsManager::logEvent("Crystal Usage",
                                   currencyParams(PaymentCurrency::Crystals, amount, referer, productId, currentEvent));
    }
    void logBoosterUsage(std::string_view item, std::string_view booster,
                         const std::optional<InGameEventInfo>& currentEvent) override {
        JSONObject params = eventParams(currentEvent);
        params.set("item", item);
        params.set("booster", booster);
        AnalyticsManager::logEvent("Booster Usage", params);
    }
    void logLevelUp(std::int32_t newLevel) override {
        JSONObject params;
        params.set("level", newLevel);
        AnalyticsManager::logEvent("Level Up", params);
    }
    void logExperienceOverflow(std::int64_t time, std::int32_t level) override {
        if (AccumulatedUserInfo* info = accumulated()) {
            info->experienceOverflowTime = time;
            info->experienceOverflowLevel = level;
        }
    }
    void logOpenGameStore(RefererCategory referer, const std::optional<InGameEventInfo>& currentEvent) override {
        JSONObject params = eventParams(currentEvent);
        params.set("referer", static_cast<std::int32_t>(referer));
        AnalyticsManager::logEvent("store_view", params);
    }
    std::optional<ExperienceOverflowMark> userInfo() const override {
        const AccumulatedUserInfo* info = accumulated();
        if (!info) return std::nullopt;
        return ExperienceOverflowMark{info->experienceOverflowTime, info->experienceOverflowLevel};
    }

    void logInventorySlotPurchase(std::int32_t newCapacity, std::int32_t price,
                                  const std::optional<InGameEventInfo>& eventInfo) override {
        JSONObject params = eventParams(eventInfo);
        params.set("capacity", newCapacity);
        params.set("price", price);
        AnalyticsManager::logEvent("Inventory Slot Purchase", params);
    }

private:
    // None while the analytics manager has not started.
    static AccumulatedUserInfo* accumulated() {
        if (!AnalyticsManager::hasInstance()) return nullptr;
        auto& info = AnalyticsManager::Instance().userInfo();
        return info ? &*info : nullptr;
    }
    static JSONObject eventParams(const std::optional<InGameEventInfo>& currentEvent) {
        JSONObject params;
        if (currentEvent) params.set("event", currentEvent->id);
        return params;
    }
    static JSONObject currencyParams(PaymentCurrency currency, std::int32_t amount, RefererCategory referer,
                                     std::string_view productId, const std::optional<InGameEventInfo>& currentEvent) {
        JSONObject params = eventParams(currentEvent);
        params.set("currency", paymentCurrencyName(currency));
        params.set("amount", amount);
        params.set("referer", static_cast<std::int32_t>(referer));
        params.set("product", productId);
        return params;
    }
};

}  // namespace bw
