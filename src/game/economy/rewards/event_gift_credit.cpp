/*
 * Splits an event's gift into unlimited energy and booster amounts, hands each to its manager,
 * then reports the gift as a whole.
 */
#include "game/economy/rewards/event_gift_credit.h"

#include "game/economy/energy/energy_manager.h"
#include "game/economy/wallet/booster_manager.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "game/economy/wallet/transaction_benefit_processor.h"

namespace bw {

void creditEventGift(const BonusGift& gift, RefererCategory referer) {
    // A gift without unlimited energy makes no energy call.
    if (gift.unlimitedEnergy > 0) EnergyManager::Instance().addUnlimitedEnergy(gift.unlimitedEnergy);
    for (const auto& [booster, amount] : BoostersBalanceReader::getBoostersQuantities(gift)) {
        BoosterManager::Instance().addBooster(booster, amount, referer, PaymentCurrency::Booster, std::nullopt, "");
    }
    // Stands after the loop, so a gift with three boosters still makes this call once.
    TransactionBenefitProcessor::Instance().logBenefitToAnalytics(gift, referer, std::nullopt, "",
                                                                  GameEconomyType::Earned);
}

}  // namespace bw
