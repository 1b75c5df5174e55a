/*
 * Passes the economy's and the boards' reports on to AnalyticsManager, so their callers need to
 * know only the two interfaces. It keeps no state; some calls go through the manager's instance
 * and others to its static functions. Two do more than forward: logRealMoneyPayment repacks the
 * payment into a report, and userInfo reads data back and copes with an absent manager.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/board/tables/board_analytics.h"
#include "game/economy/analytics/economy_analytics.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

// The economy's and the boards' reports, through the analytics vocabulary.
class EconomyEvents final : public IEconomyAnalytics, public IBoardAnalytics {
public:
    void logGameEconomyEvent(GameEconomyType type, PaymentCurrency currency, std::int32_t amount,
                             RefererCategory referer, const std::optional<InGameEventInfo>& currentEvent,
                             std::string_view productId) override {
        AnalyticsManager::Instance().logGameEconomyEvent(type, currency, amount, referer, currentEvent, productId);
    }
    void logInnerCurrencyUsage(std::string_view productId, std::int32_t amount, PaymentCurrency currency,
                               const PurchaseReferer& referer,
                               const std::optional<InGameEventInfo>& currentEvent) override {
        AnalyticsManager::Instance().logInnerCurrencyUsage(productId, amount, currency, referer, currentEvent);
    }
    // The amount comes before the product here, while logInnerCurrencyUsage() takes the product
    // first.
    void logCrystalUsage(std::int32_t amount, RefererCategory referer, std::string_view productId,
                         const std::optional<InGameEventInfo>& currentEvent) override {
        AnalyticsManager::Instance().logCrystalUsage(amount, referer, productId, currentEvent);
    }
    void logBoosterUsage(std::string_view item, std::string_view booster,
                         const std::optional<InGameEventInfo>& currentEvent) override {
        AnalyticsManager::Instance().logBoosterUsage(item, booster, currentEvent);
    }
    void logLevelUp(std::int32_t newLevel) override { AnalyticsManager::Instance().logLevelUp(newLevel); }
    // The counterpart of userInfo(), which returns an overflow time and level from the manager's
    // accumulated info.
    void logExperienceOverflow(std::int64_t time, std::int32_t level) override {
        AnalyticsManager::Instance().logExperienceOverflow(time, level);
    }
    // Goes to a static function, so it needs no manager instance from this class.
    void logOpenGameStore(RefererCategory referer, const std::optional<InGameEventInfo>& currentEvent) override {
        AnalyticsManager::logOpenGameStore(referer, currentEvent);
    }
    void logRealMoneyPayment(const RealMoneyPaymentInfo& payment, RefererCategory referer,
                             const std::optional<InGameEventInfo>& currentEvent) override {
        // The report is filled by position, so the order must follow its declaration; a swap of
        // two values of one type would still compile. The store product is built from the receipt
        // id alone. This call carries no referer id, unlike the initiated and cancel reports, so
        // nullopt is passed in the third place.
        AnalyticsManager::Instance().logRealMoneyPayment(
            RealMoneyPaymentReport{payment.transactionId, payment.gameProductId, payment.variationId,
                                   payment.dollarPrice, payment.price, INativeProduct{payment.receiptId}, payment.gift},
            referer, std::nullopt, currentEvent);
    }
    // An attempt is passed on as it is, with no report to build and no live event.
    void logRealMoneyPaymentInitiated(const RealMoneyPaymentAttempt& payment, RefererCategory referer,
                                      const std::optional<std::string>& refererId) override {
        AnalyticsManager::logRealMoneyPaymentInitiated(payment, referer, refererId);
    }
    void logRealMoneyPaymentCancel(const RealMoneyPaymentAttempt& payment, RefererCategory referer,
                                   const std::optional<std::string>& refererId) override {
        AnalyticsManager::logRealMoneyPaymentCancel(payment, referer, refererId);
    }
    std::optional<ExperienceOverflowMark> userInfo() const override {
        // Tested first so that asking for the mark does not require a manager. An absent manager
        // and absent accumulated info look the same to the caller.
        if (!AnalyticsManager::hasInstance()) return std::nullopt;
        const std::optional<AccumulatedUserInfo> info = AnalyticsManager::Instance().getUserInfo();
        if (!info) return std::nullopt;
        return ExperienceOverflowMark{info->experienceOverflowTime, info->experienceOverflowLevel};
    }

    void logInventorySlotPurchase(std::int32_t newCapacity, std::int32_t price,
                                  const std::optional<InGameEventInfo>& eventInfo) override {
        AnalyticsManager::logInventorySlotPurchase(newCapacity, price, eventInfo);
    }
};

}  // namespace bw
