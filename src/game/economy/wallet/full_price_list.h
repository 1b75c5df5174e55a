#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/json/json_object.h"
#include "game/economy/wallet/game_purchase.h"

namespace bw {

// The full price list of a log-in answer: real-money products ("payments") and products for coins or crystals
// ("innerProducts"), each keyed by its product id. Products read from one list never change afterwards.
class FullPriceList {
public:
    std::map<std::string, std::shared_ptr<const InnerProduct>> idsToInnerPurchases;
    std::map<std::string, std::shared_ptr<const Purchase>> idsToPaymentPurchases;

    // "innerProducts" first, then "payments"; an item that is not an object, has no product id or repeats an
    // id is skipped with the error "wrong purchase" (the first product of an id wins).
    static FullPriceList fromJSON(const JSONObject& obj);

    // None for an id not in the list.
    std::shared_ptr<const Purchase> getPaymentPurchaseById(const std::optional<std::string>& id) const;
    std::shared_ptr<const InnerProduct> getInnerPurchaseById(const std::optional<std::string>& id) const;
    // The benefit of a real-money product (an empty or absent extra id), or of one of its alternatives; none
    // when the product or the alternative is not in the list.
    const BonusGift* getPurchaseBenefit(const std::string& productId, const std::optional<std::string>& extraId) const;
};

}  // namespace bw
