/*
 * Passes a gift through a fixed array of processors, one per slot, for granting, analytics and
 * confirmation. The constructor fills the first three slots and leaves the others empty until
 * something is installed there. Granting works on a copy of the player that is committed at the
 * end, while confirmation stops at the first processor that answers.
 */
#include "game/economy/wallet/transaction_benefit_processor.h"

#include <stdexcept>

#include "game/economy/common/player_record_copy.h"
#include "game/economy/energy/energy_benefit_processor.h"
#include "game/economy/wallet/balances_benefit_processor.h"
#include "game/economy/wallet/crystals_benefit_processor.h"

namespace bw {

TransactionBenefitProcessor::TransactionBenefitProcessor() {
    installProcessor(BenefitProcessorSlot::Energy, std::make_unique<EnergyBenefitProcessor>());
    installProcessor(BenefitProcessorSlot::Crystals, std::make_unique<CrystalsBenefitProcessor>());
    installProcessor(BenefitProcessorSlot::Balances, std::make_unique<BalancesBenefitProcessor>());
}

void TransactionBenefitProcessor::applyBenefit(const crypto::Guid& benefitId, Player& player, const BonusGift& gift,
                                               std::int64_t actionTime) {
    Player working = workingCopyOf(player);
    // The processors share one working copy, so a later one sees what the earlier ones changed;
    // the slot order is part of the result.
    for (const auto& processor : benefitProcessors_) {
        if (processor) processor->applyBenefit(benefitId, working, gift, actionTime);
    }
    commitWorkingCopy(std::move(working), player);
}

void TransactionBenefitProcessor::logBenefitToAnalytics(const BonusGift& gift, RefererCategory referer,
                                                        const std::optional<InGameEventInfo>& currentEvent,
                                                        std::string_view productId, GameEconomyType type) {
    for (const auto& processor : benefitProcessors_) {
        if (processor) processor->logBenefitToAnalytics(gift, referer, currentEvent, productId, type);
    }
}

std::optional<PaymentConfirmationInfo> TransactionBenefitProcessor::getConfirmation(const BonusGift& gift) {
    for (const auto& processor : benefitProcessors_) {
        if (!processor) continue;
        if (auto confirmation = processor->getConfirmation(gift)) {
            // The confirmation is given the whole gift, not just the share of the processor that
            // answered, so it describes everything being bought.
            confirmation->transactionBenefit = gift;
            return confirmation;
        }
    }
    return std::nullopt;
}

void TransactionBenefitProcessor::installProcessor(BenefitProcessorSlot slot,
                                                   std::unique_ptr<IBenefitProcessor> processor) {
    // The old processor is destroyed here, so pointers and references obtained earlier from this
    // slot become invalid. A slot value outside the array makes at() throw std::out_of_range.
    benefitProcessors_.at(static_cast<std::size_t>(slot)) = std::move(processor);
}

IBenefitProcessor* TransactionBenefitProcessor::processor(BenefitProcessorSlot slot) const {
    return benefitProcessors_.at(static_cast<std::size_t>(slot)).get();
}

BalancesBenefitProcessor& TransactionBenefitProcessor::balancesProcessor() const {
    // The cast gives null for an empty slot as well as for a processor of another type, so both
    // end in the exception.
    auto* balances = dynamic_cast<BalancesBenefitProcessor*>(processor(BenefitProcessorSlot::Balances));
    if (!balances) throw std::logic_error("The balances place holds no balances processor");
    return *balances;
}

}  // namespace bw
