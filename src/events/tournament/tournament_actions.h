#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "events/tournament/tournament_match.h"
#include "events/tournament/weekend_tournament.h"
#include "game/economy/wallet/bonus_gift.h"
#include "record/pending/pending_action.h"

namespace bw {

class PendingActionRegistry;

// "gameEvents.tournament-match.update" {"tournamentMatch"}: replaces the stored match of the same `matchId`, or
// appends it. Every save is an action of its own.
class UpdateTournamentMatchAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "gameEvents.tournament-match.update";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit UpdateTournamentMatchAction(TournamentMatch match) : tournamentMatch(std::move(match)) {}
    static std::shared_ptr<UpdateTournamentMatchAction> fromParams(const JSONObject& params);

    TournamentMatch tournamentMatch;

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

// "gameEvents.weekend-tournament.update" {"weekendTournament"}: the record's tournament becomes the action's.
class UpdateWeekendTournamentAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "gameEvents.weekend-tournament.update";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit UpdateWeekendTournamentAction(WeekendTournament tournament) : weekendTournament(std::move(tournament)) {}
    static std::shared_ptr<UpdateWeekendTournamentAction> fromParams(const JSONObject& params);

    WeekendTournament weekendTournament;

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

// "economics.weekend-tournament.get-reward" {"gift", "giftVersion": 1}: the reward of the player's place.
class WeekendTournamentRewardAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "economics.weekend-tournament.get-reward";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit WeekendTournamentRewardAction(BonusGift gift) : gift(std::move(gift)) {}
    static std::shared_ptr<WeekendTournamentRewardAction> fromParams(const JSONObject& params);

    BonusGift gift;

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

// The tournament's actions, as the client queues them and the game server replays them.
void registerTournamentActions(PendingActionRegistry& registry);

}  // namespace bw
