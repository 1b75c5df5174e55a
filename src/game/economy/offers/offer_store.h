#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/economy/wallet/bonus_gift.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

// A real-money product of the price list as the offers read it: its price point, dollar price, own benefit
// and the alternative benefits chosen by an extra id.
struct OfferProduct {
    std::string productId;
    std::int32_t dollarPrice = 0;
    BonusGift benefit;
    std::map<std::string, BonusGift> extraBenefits;

    // The extra benefit of that id, or none.
    const BonusGift* extraBenefit(const std::string& extraId) const;
};

// What a real-money purchase of an offer hands to the store.
struct OfferPayment {
    std::string productId;
    // The extra benefit bought; empty for the product's own benefit.
    std::string extraId;
    RefererCategory referer = RefererCategory::Unknown;
    // The offer or deal that sells it.
    std::string refererId;
};

// The player's real-money payments as the store records them.
struct PaymentStats {
    // Whole dollars.
    std::int32_t totalSpend = 0;
    std::int32_t highestCheck = 0;
    // Game-server milliseconds; 0 when the player never paid.
    std::int64_t lastPaymentTime = 0;
    bool hasPayments() const { return lastPaymentTime > 0 || totalSpend > 0; }
};

// The price list's real-money products and the store connection, as the timed offers and the daily deals use
// them. The start-up installs the game's; none installed answers no product, no price, zero payments and
// fails every purchase.
class IOfferStore {
public:
    virtual ~IOfferStore() = default;
    virtual std::optional<OfferProduct> paymentPurchaseById(const std::string& productId) const = 0;
    // The store product's price text, or none when the store has no product of that id.
    virtual std::optional<std::string> storePrice(const std::string& productId) const = 0;
    // Reports success or failure once.
    virtual void buy(const OfferPayment& payment, std::function<void(bool)> done) = 0;
    virtual PaymentStats paymentStats() const = 0;
};

class OfferStore {
public:
    static IOfferStore& current();
    // Not owned; nullptr uninstalls.
    static void install(IOfferStore* store);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
