#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/runtime/singleton.h"
#include "game/economy/wallet/benefit_processor.h"

namespace bw {

class BalancesBenefitProcessor;

// The places of the gift processors, in the order they run.
enum class BenefitProcessorSlot : std::size_t { Energy = 0, Crystals, Balances, TaskDecors, MergeItems };

// Applies, reports and confirms gifts through the processors in their fixed order. Kept for the life of the
// process (not dropped at re-login). The task decorations and the board items belong to later subsystems,
// which install their processors at start-up; an empty place is passed over.
class TransactionBenefitProcessor : public Singleton<TransactionBenefitProcessor> {
public:
    static constexpr std::size_t kSlots = 5;

    TransactionBenefitProcessor();

    // Writes the gift into the record. The processors work on a copy of the record's parts, which replaces
    // the record's only when every processor succeeded: a failure leaves the record as it was and reaches the
    // caller. Queues nothing and notifies nobody.
    void applyBenefit(const crypto::Guid& benefitId, Player& player, const BonusGift& gift, std::int64_t actionTime);
    void logBenefitToAnalytics(const BonusGift& gift, RefererCategory referer,
                               const std::optional<InGameEventInfo>& currentEvent, std::string_view productId,
                               GameEconomyType type);
    // The first confirmation that is not none, describing the gift; none when no processor answers.
    std::optional<PaymentConfirmationInfo> getConfirmation(const BonusGift& gift);

    // Replaces the processor of a place; nullptr empties it.
    void installProcessor(BenefitProcessorSlot slot, std::unique_ptr<IBenefitProcessor> processor);
    IBenefitProcessor* processor(BenefitProcessorSlot slot) const;
    // std::logic_error when the balances place holds another processor.
    BalancesBenefitProcessor& balancesProcessor() const;

private:
    std::array<std::unique_ptr<IBenefitProcessor>, kSlots> benefitProcessors_;
};

}  // namespace bw
