/*
 * Turns three tournament changes into pending actions that can be saved as parameters, rebuilt
 * from them and applied to a player. getActionParams and fromParams form a pair around one payload
 * key, so both must use the same key. updatePlayer holds no tournament logic: the two updates hand
 * their payload to the record writers, and the reward goes to the wallet's benefit processor.
 */
#include "events/tournament/tournament_actions.h"

#include "game/economy/wallet/transaction_benefit_processor.h"
#include "record/actions/pending_action_registry.h"

namespace bw {

std::shared_ptr<UpdateTournamentMatchAction> UpdateTournamentMatchAction::fromParams(const JSONObject& params) {
    // A missing "tournamentMatch" is read as an empty object instead of failing, which gives a
    // match with no tournament id and the empty match id.
    return std::make_shared<UpdateTournamentMatchAction>(
        JSONObject::read<TournamentMatch>(params.getObject("tournamentMatch").value_or(JSONObject())));
}

JSONObject UpdateTournamentMatchAction::getActionParams() const {
    JSONObject params;
    params.set("tournamentMatch", tournamentMatch.toJSON());
    return params;
}

void UpdateTournamentMatchAction::updatePlayer(Player& player) {
    storeTournamentMatch(player, tournamentMatch);
}

std::shared_ptr<UpdateWeekendTournamentAction> UpdateWeekendTournamentAction::fromParams(const JSONObject& params) {
    return std::make_shared<UpdateWeekendTournamentAction>(
        JSONObject::read<WeekendTournament>(params.getObject("weekendTournament").value_or(JSONObject())));
}

JSONObject UpdateWeekendTournamentAction::getActionParams() const {
    JSONObject params;
    params.set("weekendTournament", weekendTournament.toJSON());
    return params;
}

void UpdateWeekendTournamentAction::updatePlayer(Player& player) {
    writeWeekendTournament(player, weekendTournament);
}

std::shared_ptr<WeekendTournamentRewardAction> WeekendTournamentRewardAction::fromParams(const JSONObject& params) {
    return std::make_shared<WeekendTournamentRewardAction>(
        JSONObject::read<BonusGift>(params.getObject("gift").value_or(JSONObject())));
}

JSONObject WeekendTournamentRewardAction::getActionParams() const {
    JSONObject params;
    params.set("gift", gift.toJSON());
    // Written beside the gift but not read by fromParams, which rebuilds the action from "gift"
    // alone.
    params.set("giftVersion", 1);
    return params;
}

void WeekendTournamentRewardAction::updatePlayer(Player& player) {
    // The action's own id and time go along with the gift; neither is made afresh here.
    TransactionBenefitProcessor::Instance().applyBenefit(id, player, gift, actionTime);
}

void registerTournamentActions(PendingActionRegistry& registry) {
    // Each action type of this file needs its own line here, and its fromParams must accept what
    // its getActionParams writes.
    registry.add<UpdateTournamentMatchAction>();
    registry.add<UpdateWeekendTournamentAction>();
    registry.add<WeekendTournamentRewardAction>();
}

}  // namespace bw
