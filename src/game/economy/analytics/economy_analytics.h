#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/economy/wallet/in_app_product.h"
#include "game/economy/wallet/payment_currency.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

class BonusGift;

// The live event an analytics report belongs to.
struct InGameEventInfo {
    std::string id;
    std::string name;
};

enum class GameEconomyType : std::int32_t { Earned = 0, Consumed = 1, Purchased = 2 };

// The accumulated player information that analytics keeps and the experience overflow mark reads.
struct ExperienceOverflowMark {
    // Game-server milliseconds; 0 is the unknown time (no mark).
    std::int64_t experienceOverflowTime = 0;
    std::int32_t experienceOverflowLevel = 0;
};

// A real-money payment as the purchase flow reports it, before its purchase is queued.
struct RealMoneyPaymentInfo {
    std::string transactionId;
    std::string gameProductId;
    std::string variationId;
    std::int32_t dollarPrice = 0;
    std::optional<InAppPrice> price;
    std::optional<std::string> receiptId;
    const BonusGift* gift = nullptr;
};

// A real-money payment as it starts or is cancelled: the store has no record of it yet.
struct RealMoneyPaymentAttempt {
    // The game's own id of the payment.
    std::string transactionId;
    std::string productId;
    // The store's product id and the variation bought (may be empty).
    std::string storeProductId;
    std::string variationId;
    InAppPrice price;
    // The price-list product's payment category (0: "InApp").
    std::int32_t category = 0;
};

// What the economy reports to analytics. The analytics services install their implementation at start-up;
// until then every report goes nowhere, as while analytics is not initialised.
class IEconomyAnalytics {
public:
    virtual ~IEconomyAnalytics() = default;

    virtual void logGameEconomyEvent(GameEconomyType type, PaymentCurrency currency, std::int32_t amount,
                                     RefererCategory referer, const std::optional<InGameEventInfo>& currentEvent,
                                     std::string_view productId) = 0;
    virtual void logInnerCurrencyUsage(std::string_view productId, std::int32_t amount, PaymentCurrency currency,
                                       const PurchaseReferer& referer,
                                       const std::optional<InGameEventInfo>& currentEvent) = 0;
    virtual void logCrystalUsage(std::int32_t amount, RefererCategory referer, std::string_view productId,
                                 const std::optional<InGameEventInfo>& currentEvent) = 0;
    // A booster spent on a board item (the item's id).
    virtual void logBoosterUsage(std::string_view item, std::string_view booster,
                                 const std::optional<InGameEventInfo>& currentEvent) = 0;
    virtual void logLevelUp(std::int32_t newLevel) = 0;
    // Stores the mark in the accumulated player information.
    virtual void logExperienceOverflow(std::int64_t time, std::int32_t level) = 0;
    // "store_view": the store opened from the referer.
    virtual void logOpenGameStore(RefererCategory /*referer*/, const std::optional<InGameEventInfo>& /*currentEvent*/) {
    }
    virtual void logRealMoneyPayment(const RealMoneyPaymentInfo& /*payment*/, RefererCategory /*referer*/,
                                     const std::optional<InGameEventInfo>& /*currentEvent*/) {}
    virtual void logRealMoneyPaymentInitiated(const RealMoneyPaymentAttempt& /*payment*/, RefererCategory /*referer*/,
                                              const std::optional<std::string>& /*refererId*/) {}
    virtual void logRealMoneyPaymentCancel(const RealMoneyPaymentAttempt& /*payment*/, RefererCategory /*referer*/,
                                           const std::optional<std::string>& /*refererId*/) {}
    // None while the accumulated player information is absent.
    virtual std::optional<ExperienceOverflowMark> userInfo() const = 0;
};

class EconomyAnalytics {
public:
    // The installed analytics, or one that records nothing.
    static IEconomyAnalytics& current();
    // Not owned; it must outlive every report. nullptr uninstalls.
    static void install(IEconomyAnalytics* analytics);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
