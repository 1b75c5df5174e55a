#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/economy/wallet/bonus_gift.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

class ISaleInfo;

// What buying an offer buys.
struct SalePurchaseInfo {
    std::string saleId;
    std::string extraId;
    // The price point (store product id).
    std::string productId;
    BonusGift saleBenefit;
    // The store product's price text; none when the store has no product of that id.
    std::optional<std::string> concreteProductPrice;
};

// The real-money purchase of an offer through the store connection. An offer without a price-list purchase
// fails at once (the engine has logged why); otherwise the store's answer comes once. On success the sale's
// analytics report goes out before the answer.
void buySalePurchase(const ISaleInfo& sale, RefererCategory referer, std::function<void(bool)> signalOnPurchaseEnd,
                     std::int32_t purchaseIndex = 0);

// The purchase flow's call for every confirmed real-money purchase: one with an extra id ends the offers it
// bought.
void onRealMoneyPurchaseConfirmed(const std::string& productId, const std::optional<std::string>& extraId);

}  // namespace bw
