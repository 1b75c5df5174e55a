/*
 * Credits a claimed gift: unlimited energy first, then one addBooster call per booster entry, and
 * last an analytics report of the whole gift. The boosters and the report share one referer.
 */
#include "events/battle_pass/battle_pass_gift_credit.h"

#include "game/economy/energy/energy_manager.h"
#include "game/economy/wallet/booster_manager.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "game/economy/wallet/transaction_benefit_processor.h"

namespace bw {

void creditBattlePassGift(const BonusGift& gift) {
    constexpr RefererCategory kReferer = RefererCategory::BattlePassRoyaleTicket;
    // A gift without unlimited energy makes no energy call at all.
    if (gift.unlimitedEnergy > 0) EnergyManager::Instance().addUnlimitedEnergy(gift.unlimitedEnergy);
    for (const auto& [booster, amount] : BoostersBalanceReader::getBoostersQuantities(gift)) {
        BoosterManager::Instance().addBooster(booster, amount, kReferer, PaymentCurrency::Booster, std::nullopt, "");
    }
    // Outside the loop, so a gift with three boosters is reported once, and one with none is
    // reported too.
    TransactionBenefitProcessor::Instance().logBenefitToAnalytics(gift, kReferer, std::nullopt, "",
                                                                  GameEconomyType::Earned);
}

}  // namespace bw
