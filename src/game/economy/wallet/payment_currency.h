#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

// The currency of an economy event.
enum class PaymentCurrency : std::int32_t {
    Coins = 0,
    Crystals = 1,
    HolidayCurrency = 2,
    Energy = 3,
    Experience = 4,
    Booster = 5,
};

// The enumeration name, as analytics sends it (in lower case there).
std::string_view paymentCurrencyName(PaymentCurrency currency);

}  // namespace bw
