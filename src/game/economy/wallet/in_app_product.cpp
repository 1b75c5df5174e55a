/*
 * Makes price texts on demand and builds products whose two prices start out equal.
 */
#include "game/economy/wallet/in_app_product.h"

#include "game/economy/wallet/currency_format.h"

namespace bw {

const std::string& InAppPrice::text() const {
    // Set amount and currency before the first call: a later change to either is not seen, since
    // the kept text is returned.
    if (!text_) text_ = CurrencyFormat::Instance().format(amount, currency);
    return *text_;
}

InAppProduct InAppProduct::create(std::int32_t category, double price, const std::string& currency) {
    InAppProduct product;
    product.price = InAppPrice(price, currency);
    product.virtualPrice = InAppPrice(price, currency);
    product.category = category;
    return product;
}

}  // namespace bw
