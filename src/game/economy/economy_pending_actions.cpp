#include "game/economy/economy_pending_actions.h"

#include "game/economy/daily_bonus/player_daily_bonus.h"
#include "game/economy/energy/energy_actions.h"
#include "game/economy/levels/experience_lock_save_action.h"
#include "game/economy/offers/player_daily_deals.h"
#include "game/economy/rewards/player_daily_rewarded_video.h"
#include "game/economy/sales/sale_history.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/currency_actions.h"
#include "game/economy/wallet/progressive_price_actions.h"
#include "record/actions/pending_action_registry.h"

namespace bw {

namespace {

template <class Action>
void registerFromParams(PendingActionRegistry& registry, std::string_view actionId) {
    registry.registerKind(std::string(actionId), "1.0",
                          [](const JSONObject& params) -> PendingActionPtr { return Action::fromParams(params); });
}

}  // namespace

void registerEconomyActions(PendingActionRegistry& registry) {
    registerFromParams<AddCoinsAction>(registry, AddCoinsKind::kActionId);
    registerFromParams<UseCoinsAction>(registry, UseCoinsKind::kActionId);
    registerFromParams<CheatAddCoins>(registry, CheatAddCoinsKind::kActionId);
    registerFromParams<AddCrystalsAction>(registry, AddCrystalsKind::kActionId);
    registerFromParams<UseCrystalsAction>(registry, UseCrystalsKind::kActionId);
    registerFromParams<CheatAddCrystals>(registry, CheatAddCrystalsKind::kActionId);
    registerFromParams<BalancesAddToBalanceAction>(registry, BalancesAddKind::kActionId);
    registerFromParams<BalancesSubtractFromBalanceAction>(registry, BalancesSubtractKind::kActionId);
    registerFromParams<ExperienceLockSaveAction>(registry, ExperienceLockSaveAction::kActionId);
    registerFromParams<UpdateProgressivePriceAction>(registry, UpdateProgressivePriceAction::kActionId);
    registerFromParams<EnergyStatusSaveAction>(registry, EnergyStatusSaveAction::kActionId);
    registerFromParams<EnergyUseBoughtEnergyAction>(registry, EnergyUseBoughtEnergyAction::kActionId);
    registerFromParams<UpdateSaleHistoryAction>(registry, UpdateSaleHistoryAction::kActionId);
    registerFromParams<UpdateDailyDealsAction>(registry, UpdateDailyDealsAction::kActionId);
    registerFromParams<DailyRewardedVideoAction>(registry, DailyRewardedVideoAction::kActionId);
    registerFromParams<DailyBonusRewardAction>(registry, DailyBonusRewardAction::kActionId);
}

}  // namespace bw
