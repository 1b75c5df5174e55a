#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/bonus_gift.h"
#include "game/economy/wallet/payment_confirmation_info.h"
#include "game/economy/wallet/referer_category.h"
#include "platform/crypto/guid.h"

namespace bw {

class Player;

// One kind of gift content: how it is written into a player record, reported and confirmed.
class IBenefitProcessor {
public:
    virtual ~IBenefitProcessor() = default;

    // actionTime: game-server milliseconds of the granting action.
    virtual void applyBenefit(const crypto::Guid& benefitId, Player& player, const BonusGift& benefit,
                              std::int64_t actionTime) = 0;
    virtual void logBenefitToAnalytics(const BonusGift& benefit, RefererCategory referer,
                                       const std::optional<InGameEventInfo>& currentEvent, std::string_view productId,
                                       GameEconomyType type) = 0;
    // The confirmation this processor would show for the gift, or none.
    virtual std::optional<PaymentConfirmationInfo> getConfirmation(const BonusGift& gift) = 0;
};

}  // namespace bw
