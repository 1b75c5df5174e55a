#pragma once

#include "game/economy/wallet/benefit_processor.h"

namespace bw {

// The decor variants a gift grants (its tasksDecors): each is listed as bought in its task's record, the world
// and task records created when missing. Reports and confirms nothing.
class TaskDecorBenefitProcessor final : public IBenefitProcessor {
public:
    // Puts the processor in the gift processors' task-decoration place and the decor purchase into the task
    // model's decor actions.
    static void install();

    void applyBenefit(const crypto::Guid& benefitId, Player& player, const BonusGift& benefit,
                      std::int64_t actionTime) override;
    void logBenefitToAnalytics(const BonusGift& /*benefit*/, RefererCategory /*referer*/,
                               const std::optional<InGameEventInfo>& /*currentEvent*/, std::string_view /*productId*/,
                               GameEconomyType /*type*/) override {}
    std::optional<PaymentConfirmationInfo> getConfirmation(const BonusGift& /*gift*/) override { return std::nullopt; }
};

}  // namespace bw
