#pragma once

#include <cstdint>
#include <string>

#include "game/economy/wallet/bonus_gift.h"

namespace bw {

// What a purchase or reward result shows.
class PaymentConfirmationInfo {
public:
    enum class ConfirmationType : std::int32_t { NoConfirm = 0, Confirm = 1 };
    enum class Icon : std::int32_t {
        Booster_Breakdown = 0,
        Booster_SkipTimerOne = 1,
        Coins = 2,
        Crystals = 3,
        Energy = 4,
    };

    ConfirmationType confirmationType = ConfirmationType::Confirm;
    Icon icon = Icon::Coins;
    std::int32_t quantity = 0;
    // A translation key with the placeholder "{added_count}".
    std::string successLabel;
    std::string failLabel;
    // The gift the confirmation describes.
    BonusGift transactionBenefit;
};

}  // namespace bw
