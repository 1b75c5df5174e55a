/*
 * Adds a gift's named balances to the record in one read and one write, and gets confirmations
 * from two optional callbacks.
 */
#include "game/economy/wallet/balances_benefit_processor.h"

#include "game/economy/wallet/balances_actions.h"

namespace bw {

void BalancesBenefitProcessor::applyBenefit(const crypto::Guid& /*benefitId*/, Player& player, const BonusGift& benefit,
                                            std::int64_t /*actionTime*/) {
    // Without named balances the record keeps its present part instead of getting an equal new
    // one.
    if (benefit.balances.balances.empty()) return;
    PlayerBalances balances = readRecordBalances(player);
    // Entries are applied one by one, so a currency listed twice is added twice.
    for (const auto& pair : benefit.balances.balances) balances.addToBalance(pair.currency, pair.amount);
    writeRecordBalances(player, balances);
}

void BalancesBenefitProcessor::logBenefitToAnalytics(const BonusGift& /*benefit*/, RefererCategory /*referer*/,
                                                     const std::optional<InGameEventInfo>& /*currentEvent*/,
                                                     std::string_view /*productId*/, GameEconomyType /*type*/) {}

std::optional<PaymentConfirmationInfo> BalancesBenefitProcessor::getConfirmation(const BonusGift& gift) {
    if (boosterConfirmation) {
        // A booster's answer wins; the piggy bank is asked only when there is none.
        if (auto booster = boosterConfirmation(gift)) return booster;
    }
    return piggyBankConfirmation ? piggyBankConfirmation(gift) : std::nullopt;
}

}  // namespace bw
