#pragma once

#include <functional>

#include "game/economy/wallet/benefit_processor.h"

namespace bw {

// The gift's named balances, each added to the record's balances by the add rule.
class BalancesBenefitProcessor final : public IBenefitProcessor {
public:
    using ConfirmationSource = std::function<std::optional<PaymentConfirmationInfo>(const BonusGift&)>;

    // Filled at start-up by their owners: the confirmation of a single booster in the gift, then the piggy
    // bank's. Without them the processor confirms nothing.
    ConfirmationSource boosterConfirmation;
    ConfirmationSource piggyBankConfirmation;

    void applyBenefit(const crypto::Guid& benefitId, Player& player, const BonusGift& benefit,
                      std::int64_t actionTime) override;
    // Named balances are not reported.
    void logBenefitToAnalytics(const BonusGift& benefit, RefererCategory referer,
                               const std::optional<InGameEventInfo>& currentEvent, std::string_view productId,
                               GameEconomyType type) override;
    std::optional<PaymentConfirmationInfo> getConfirmation(const BonusGift& gift) override;
};

}  // namespace bw
