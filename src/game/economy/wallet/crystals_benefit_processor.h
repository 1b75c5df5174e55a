#pragma once

#include "game/economy/wallet/benefit_processor.h"

namespace bw {

// The gift's crystals, added to the record's crystals without an upper bound.
class CrystalsBenefitProcessor final : public IBenefitProcessor {
public:
    void applyBenefit(const crypto::Guid& benefitId, Player& player, const BonusGift& benefit,
                      std::int64_t actionTime) override;
    void logBenefitToAnalytics(const BonusGift& benefit, RefererCategory referer,
                               const std::optional<InGameEventInfo>& currentEvent, std::string_view productId,
                               GameEconomyType type) override;
    std::optional<PaymentConfirmationInfo> getConfirmation(const BonusGift& gift) override;
};

}  // namespace bw
