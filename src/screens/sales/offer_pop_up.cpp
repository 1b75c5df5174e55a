/*
 * Gives the offer pop-ups their shared handling of a sale: keeping it, pricing and binding the buy
 * button, and sending the purchase to the store. keepSale has to come before bindBuyButton, which
 * reads the price from the kept sale.
 */
#include "screens/sales/offer_pop_up.h"

#include "screens/economy/sales/sale_manager.h"
#include "shell/widgets/candy_button.h"

namespace bw {

std::optional<SalePurchaseInfo> OfferPopUp::purchaseInfo() const {
    if (!sale || !sale->info || !SaleManager::hasInstance()) return std::nullopt;
    return SaleManager::Instance().getSalePurchaseInfo(*sale->info);
}

void OfferPopUp::keepSale(const SalePtr& shown) {
    sale = shown;
    if (sale && sale->info && SaleManager::hasInstance()) SaleManager::Instance().onSalePopUpOpened(sale->info);
}

void OfferPopUp::bindBuyButton(CandyButton* button, RefererCategory referer, std::int32_t purchaseIndex) {
    if (button == nullptr) return;
    if (sale && sale->info) button->setButtonText(SaleManager::getPrice(*sale->info, purchaseIndex).value_or(""));
    // The listener holds a Ref and tests it, so a click after the pop-up is gone does nothing.
    button->signalOnClick().addListener([self = engine::Ref<OfferPopUp>(this), referer, purchaseIndex] {
        if (self) self->onBuyClick(referer, purchaseIndex);
    });
}

void OfferPopUp::onBuyClick(RefererCategory referer, std::int32_t purchaseIndex) {
    if (hideStarted() || !sale || !sale->info) return;
    // Both are copied out before hide(), so the purchase and its late result do not depend on the
    // pop-up's members.
    std::shared_ptr<SignalPurchaseEnd> signal = signalOnPurchaseEnd;
    std::shared_ptr<ISaleInfo> info = sale->info;
    hide();
    buySalePurchase(
        *info, referer, [signal](bool success) { signal->invoke(success); }, purchaseIndex);
}

void OfferPopUp::bindCallbacks(const OfferPopUpCallbacks& callbacks) {
    if (callbacks.onClose) signalOnClose().addListener(callbacks.onClose);
    if (callbacks.onPurchaseEnd) signalOnPurchaseEnd->addListener(callbacks.onPurchaseEnd);
}

std::string plainNumber(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace bw
