/*
 * Handles the crystals part of a gift in three independent steps: granting, reporting and
 * confirming. Each tests for an amount above 0 itself, so a gift without crystals passes through
 * all of them with no effect and no confirmation.
 */
#include "game/economy/wallet/crystals_benefit_processor.h"

#include "game/economy/wallet/currency_pending_action_utils.h"

namespace bw {

void CrystalsBenefitProcessor::applyBenefit(const crypto::Guid& /*benefitId*/, Player& player, const BonusGift& benefit,
                                            std::int64_t /*actionTime*/) {
    // A negative amount is ignored rather than taken from the record.
    if (benefit.crystals > 0) CrystalsPendingActionsUtils::addCrystals(player, benefit.crystals);
}

void CrystalsBenefitProcessor::logBenefitToAnalytics(const BonusGift& benefit, RefererCategory referer,
                                                     const std::optional<InGameEventInfo>& currentEvent,
                                                     std::string_view productId, GameEconomyType type) {
    // Matches the condition in applyBenefit, so an amount that was not granted is not reported.
    if (benefit.crystals <= 0) return;
    EconomyAnalytics::current().logGameEconomyEvent(type, PaymentCurrency::Crystals, benefit.crystals, referer,
                                                    currentEvent, productId);
}

std::optional<PaymentConfirmationInfo> CrystalsBenefitProcessor::getConfirmation(const BonusGift& gift) {
    if (gift.crystals <= 0) return std::nullopt;
    PaymentConfirmationInfo info;
    info.quantity = gift.crystals;
    // Fixed text, since a failed purchase adds nothing whatever the quantity says.
    info.failLabel = "+0";
    info.icon = PaymentConfirmationInfo::Icon::Crystals;
    // The placeholder stands for the quantity: a gift of 25 crystals is shown as "+25".
    info.successLabel = "+{added_count}";
    return info;
}

}  // namespace bw
