/*
 * Puts an action through the areas' checks in a fixed order and answers with the first refusal, or
 * with none when it may be applied. The piggy bank and league checks come first and can also end
 * the run by accepting. The areas share the GrantContext, where earlier actions leave what is
 * still owed or unsettled, so actions must be checked in the order they are applied.
 */
#include "gameserver/grant_rules.h"

#include "game/economy/daily_bonus/player_daily_bonus.h"
#include "game/economy/rewards/player_daily_rewarded_video.h"
#include "game/economy/wallet/currency_actions.h"
#include "game/economy/wallet/store_purchase_action.h"

namespace bw::gameserver {

GrantRules::GrantRules(const JSONObject& priceList, const std::filesystem::path& gameData)
    : GrantRules(GrantLimits::ofGame(), priceList, gameData) {}

// worlds_ is declared before experience_ and members are built in declaration order, so
// totalPrizeExperience() is asked of a finished object; swapping the two in the class would break
// that.
GrantRules::GrantRules(const GrantLimits& limits, const JSONObject& priceList, const std::filesystem::path& gameData)
    : wallet_(limits, priceList),
      energy_(limits),
      worlds_(gameData),
      experience_(limits, worlds_.totalPrizeExperience()),
      crystalsLimit_(limits.crystals) {}

GrantRefusal GrantRules::refusal(PendingAction& action, const Player& player, GrantContext& context) const {
    // A payout is more crystals than crystalsLimit_, so it has to be accepted before the wallet's
    // check sees it.
    PiggyGrants::Check piggy = piggy_.check(action, player, context, crystalsLimit_);
    if (piggy.verdict == PiggyGrants::Verdict::Payout) return std::nullopt;
    if (piggy.verdict == PiggyGrants::Verdict::Refused) return std::move(piggy.refusal);
    MagicBallsGrants::Check league = magicBalls_.check(action, player, context);
    if (league.verdict == MagicBallsGrants::Verdict::Gift) return std::nullopt;
    if (league.verdict == MagicBallsGrants::Verdict::Refused) return std::move(league.refusal);
    if (auto refused = tournament_.refusal(action, player, context)) return refused;
    if (auto refused = wallet_.refusal(action, player, context)) return refused;
    if (auto refused = wheel_.refusal(action, player, context)) return refused;
    if (auto refused = energy_.refusal(action, player, context)) return refused;
    if (auto refused = experience_.refusal(action, player, context)) return refused;
    return worlds_.refusal(action, player, context);
}

// An action whose check reads the record must be listed here, or it would be judged by a record
// that lacks the actions accepted just before it.
bool GrantRules::readsRecord(const PendingAction& action) {
    return dynamic_cast<const StorePurchaseAction*>(&action) || dynamic_cast<const DailyBonusRewardAction*>(&action) ||
           dynamic_cast<const DailyRewardedVideoAction*>(&action) || EnergyGrants::readsRecord(action) ||
           ExperienceGrants::isExperienceSave(action) || dynamic_cast<const UseCoinsAction*>(&action) ||
           PiggyGrants::readsRecord(action) || MagicBallsGrants::readsRecord(action) ||
           TournamentGrants::readsRecord(action);
}

}  // namespace bw::gameserver
