/*
 * Looks prices up in the current price list, which a log-in swaps as a whole.
 */
#include "game/economy/wallet/pricelist_manager.h"

namespace bw {

void PricelistManager::setNewPriceList(std::shared_ptr<const FullPriceList> newList) {
    // The check keeps priceList_ from becoming null, since the lookups and priceList() dereference
    // it without testing.
    if (newList) priceList_ = std::move(newList);
}

std::int32_t PricelistManager::getDollarPrice(const std::string& purchaseId) const {
    const auto purchase = priceList_->getPaymentPurchaseById(purchaseId);
    return purchase ? purchase->dollarPrice : 0;
}

std::int32_t PricelistManager::getCrystalsPrice(const std::string& innerProductId) const {
    const auto product = priceList_->getInnerPurchaseById(innerProductId);
    return product ? product->crystalsPrice : 0;
}

}  // namespace bw
