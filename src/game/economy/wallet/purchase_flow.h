#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/in_app_product.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

// What accompanies a real-money purchase.
struct PaymentParams {
    PaymentParams() = default;
    PaymentParams(RefererCategory referer, std::string refererId) : referer(referer), refererId(std::move(refererId)) {}

    RefererCategory referer = RefererCategory::Unknown;
    std::string refererId;
    // The alternative benefit bought; empty for the main benefit.
    std::string extraId;
    bool allowFrontendFulfillment = false;
};

// The real-money purchase flow: buys one store product through the store and reports success or failure
// once. A success queues the benefit as a StorePurchaseAction of the price list's product (and extra) with the
// store's receipt, which the game server takes as the payment. One
// purchase runs at a time, the store's: another, a missing store product, or one the price list does not sell,
// is answered false at once.
namespace PurchaseFlow {

void purchase(const std::optional<InAppProduct>& product, const PaymentParams& params,
              const std::optional<InGameEventInfo>& currentEvent, std::function<void(bool success)> callback);
bool isPurchasing();

}  // namespace PurchaseFlow

}  // namespace bw
