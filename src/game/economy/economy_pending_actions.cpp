/*
 * Hands the registry the concrete action classes of the economy in one call. add gets nothing but
 * the type, so what the registry learns of an action must come from the class itself; the energy
 * classes, for example, carry their id, version and fromParams as static members.
 */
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

void registerEconomyActions(PendingActionRegistry& registry) {
    registry.add<AddCoinsAction>();
    registry.add<UseCoinsAction>();
    registry.add<CheatAddCoins>();
    registry.add<AddCrystalsAction>();
    registry.add<UseCrystalsAction>();
    registry.add<CheatAddCrystals>();
    registry.add<BalancesAddToBalanceAction>();
    registry.add<BalancesSubtractFromBalanceAction>();
    registry.add<ExperienceLockSaveAction>();
    registry.add<UpdateProgressivePriceAction>();
    // The two energy actions work as a pair: a replayed save leaves the record's bought values as
    // they are, and the use-bought action is what lowers them.
    registry.add<EnergyStatusSaveAction>();
    registry.add<EnergyUseBoughtEnergyAction>();
    registry.add<UpdateSaleHistoryAction>();
    registry.add<UpdateDailyDealsAction>();
    registry.add<DailyRewardedVideoAction>();
    registry.add<DailyBonusRewardAction>();
}

}  // namespace bw
