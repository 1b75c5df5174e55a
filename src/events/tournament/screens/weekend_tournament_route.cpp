/*
 * Leads the player through the leaderboard and back to whoever started the route. The pop-up's
 * signals drive it: claiming grants the reward and finishes the tournament, closing runs the
 * stored callback, and the help button goes to the how-to-play step and then reopens the
 * leaderboard. Its listeners share ownership of the route, so it must be created with make_shared.
 * The event route below just starts the tournament or waits for it to become ready.
 */
#include "events/tournament/screens/weekend_tournament_route.h"

#include "events/tournament/managers/weekend_tournament_manager.h"
#include "events/tournament/screens/weekend_tournament_leaderboard_pop_up.h"
#include "record/holders/local_api.h"
#include "shell/scenes/game_scene.h"

namespace bw {

namespace {

void call(const CallbackVoid& callback) {
    if (callback) callback();
}

}  // namespace

WeekendTournamentRoute::HowToPlay& WeekendTournamentRoute::howToPlay() {
    // current() slot: filled by the composition root.
    static HowToPlay slot;
    return slot;
}

void WeekendTournamentRoute::startRoute(CallbackVoid callback) {
    lastCallback_ = std::move(callback);
    openPopUp();
}

void WeekendTournamentRoute::openPopUp() {
    WeekendTournamentLeaderboardPopUp::createPopUp(
        GameScene::activeScene(),
        [self = shared_from_this()](WeekendTournamentLeaderboardPopUp* popUp) { self->onPopUpOpen(popUp); });
}

void WeekendTournamentRoute::onPopUpOpen(WeekendTournamentLeaderboardPopUp* popUp) {
    // No pop-up means no close signal will come, so the callback is run now.
    if (!popUp) return callCallback();
    const auto self = shared_from_this();
    popUp->signalOnGetRewardsClick().addListener([self] { self->finishTournament(); });
    popUp->signalOnClose().addListener([self] { self->callCallback(); });
    popUp->signalOnHowToPlayClick().addListener([self] { self->showEventHowToPlay(); });
}

void WeekendTournamentRoute::showEventHowToPlay() {
    const auto self = shared_from_this();
    // With the slot empty, the leaderboard simply opens again.
    if (!howToPlay()) return openPopUp();
    howToPlay()([self] { self->openPopUp(); });
}

void WeekendTournamentRoute::finishTournament() {
    WeekendTournamentManager& manager = WeekendTournamentManager::Instance();
    // The reward is given while the tournament is still current, before finishTournament closes
    // it.
    manager.giveRewardToPlayer();
    manager.finishTournament();
    callCallback();
}

void WeekendTournamentRoute::callCallback() {
    // Emptied before the call, so the callback runs once even though claiming and then closing
    // both lead here, and a callback that starts the route anew keeps the one it stores.
    CallbackVoid callback = std::move(lastCallback_);
    lastCallback_ = nullptr;
    call(callback);
}

void TournamentEventRoute::displayRoute(GameScene* /*scene*/, CallbackVoid callback) {
    auto route = std::make_shared<WeekendTournamentRoute>();
    WeekendTournamentManager& manager = WeekendTournamentManager::Instance();
    if (!manager.startTournamentIfCan()) {
        // Instance storage: the route of the log-in's one subscription; the subscription holds it, so it expires
        // when the managers' context lets go of the subscription at re-login.
        static std::weak_ptr<WeekendTournamentRoute> waiting;
        // While an earlier route is still held by its subscription, another call adds none, so one
        // ready signal opens one leaderboard.
        if (!waiting.lock()) {
            waiting = route;
            manager.signalOnTournamentReady().subscribe(&LocalApi::Instance().ManagersContext(),
                                                        [route] { route->startRoute({}); });
        }
    }
    // Runs at once in either case; the caller is not kept waiting for the tournament or its
    // leaderboard.
    call(callback);
}

void TournamentEventRoute::miniRoute(GameScene* scene, MiniRouteParams& /*params*/, CallbackVoid callback) {
    displayRoute(scene, std::move(callback));
}

}  // namespace bw
