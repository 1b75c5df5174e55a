/*
 * Credits energy gifts to the record's bought values, not to the energy the player spends.
 * EnergyManager notices them when the merge part is published and folds them into the playable
 * state. Reporting and the confirmation text are separate steps that look only at the gift.
 */
#include "game/economy/energy/energy_benefit_processor.h"

#include "game/economy/common/record_parts.h"
#include "game/economy/common/whole_numbers.h"
#include "game/economy/energy/energy_actions.h"
#include "record/player/player.h"

namespace bw {

void EnergyBenefitProcessor::applyBenefit(const crypto::Guid& /*benefitId*/, Player& player, const BonusGift& benefit,
                                          std::int64_t /*actionTime*/) {
    if (benefit.energy <= 0 && benefit.unlimitedEnergy <= 0) return;
    PlayerEnergyInfo info = readEnergyInfo(*player.mergeData);
    // Each part has its own check, so a gift of 50 energy with a negative unlimited time changes
    // boughtEnergy alone.
    if (benefit.energy > 0) info.boughtEnergy = saturatedSum(info.boughtEnergy, benefit.energy);
    if (benefit.unlimitedEnergy > 0) info.boughtEnergyTime += benefit.unlimitedEnergy;
    player.mergeData->energyInfo = newRecordPart(info.toJSON());
}

void EnergyBenefitProcessor::logBenefitToAnalytics(const BonusGift& benefit, RefererCategory referer,
                                                   const std::optional<InGameEventInfo>& currentEvent,
                                                   std::string_view productId, GameEconomyType type) {
    // The event carries an energy amount, so a gift of unlimited time alone logs nothing.
    if (benefit.energy <= 0) return;
    EconomyAnalytics::current().logGameEconomyEvent(type, PaymentCurrency::Energy, benefit.energy, referer,
                                                    currentEvent, productId);
}

std::optional<PaymentConfirmationInfo> EnergyBenefitProcessor::getConfirmation(const BonusGift& gift) {
    if (gift.energy <= 0) return std::nullopt;
    PaymentConfirmationInfo info;
    info.quantity = gift.energy;
    info.failLabel = "+0";
    info.icon = PaymentConfirmationInfo::Icon::Energy;
    // The placeholder stays in the text as it is; the number travels in quantity.
    info.successLabel = "+{added_count} energy";
    return info;
}

}  // namespace bw
