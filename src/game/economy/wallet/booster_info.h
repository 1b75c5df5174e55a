#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/wallet/booster.h"
#include "game/economy/wallet/payment_confirmation_info.h"

namespace bw {

// What the screens say about a booster; the texts are translated, the purchase label is the translation key
// the result pop-up fills in. Duplicate has none.
struct BoosterInfo {
    Booster booster = Booster::Breakdown;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> usageDescription;
    std::optional<std::string> purchaseLabel;

    static BoosterInfo of(Booster booster);

    // Icon Booster_Breakdown or Booster_SkipTimerOne (Coins for any other booster), both labels the purchase
    // label, and the quantity.
    PaymentConfirmationInfo createConfirmation(std::int32_t quantity) const;
};

}  // namespace bw
