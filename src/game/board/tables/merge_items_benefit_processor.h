#pragma once

#include "game/economy/wallet/benefit_processor.h"

namespace bw {

// The last of the gift processors: puts a gift's board items at the front of their boards' pending content,
// where a running board game places them. Works on the record it is given.
class MergeItemsBenefitProcessor : public IBenefitProcessor {
public:
    void applyBenefit(const crypto::Guid& benefitId, Player& player, const BonusGift& benefit,
                      std::int64_t actionTime) override;
    // Board items are not economy events.
    void logBenefitToAnalytics(const BonusGift&, RefererCategory, const std::optional<InGameEventInfo>&,
                               std::string_view, GameEconomyType) override {}
    std::optional<PaymentConfirmationInfo> getConfirmation(const BonusGift&) override { return std::nullopt; }
};

}  // namespace bw
