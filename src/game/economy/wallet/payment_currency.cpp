/*
 * Gives each payment currency its fixed name.
 */
#include "game/economy/wallet/payment_currency.h"

namespace bw {

std::string_view paymentCurrencyName(PaymentCurrency currency) {
    switch (currency) {
        case PaymentCurrency::Coins:
            return "Coins";
        case PaymentCurrency::Crystals:
            return "Crystals";
        case PaymentCurrency::HolidayCurrency:
            return "HolidayCurrency";
        case PaymentCurrency::Energy:
            return "Energy";
        case PaymentCurrency::Experience:
            return "Experience";
        case PaymentCurrency::Booster:
            return "Booster";
    }
    // Reached only by a number cast to the enumeration that matches no enumerator. With no default
    // case above, compilers can warn when a new enumerator lacks its name.
    return "Unknown";
}

}  // namespace bw
