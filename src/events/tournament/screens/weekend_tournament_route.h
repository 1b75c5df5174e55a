#pragma once

#include <functional>
#include <memory>

#include "core/callbacks/callback_types.h"
#include "shell/routes/mini_route_params.h"

namespace bw {

class GameScene;
class WeekendTournamentLeaderboardPopUp;

// The leaderboard and what it leads to: the claim (reward, then the tournament closes) and the how-to-play
// window, after which the leaderboard opens again. The callback runs once, when the leaderboard closes or the
// tournament is claimed.
class WeekendTournamentRoute : public std::enable_shared_from_this<WeekendTournamentRoute> {
public:
    // Opens the how-to-play window in the tournament's layout over the active scene, running the callback when it
    // closes; the composition root fills it.
    using HowToPlay = std::function<void(CallbackVoid onClose)>;
    static HowToPlay& howToPlay();

    void startRoute(CallbackVoid callback);
    void openPopUp();
    void onPopUpOpen(WeekendTournamentLeaderboardPopUp* popUp);
    void showEventHowToPlay();
    void finishTournament();
    void callCallback();

private:
    CallbackVoid lastCallback_;
};

// The tournament's launch route: starts the tournament when it can and continues at once; while it is not
// active yet, one subscription for the log-in opens the leaderboard when it becomes ready.
class TournamentEventRoute {
public:
    static void displayRoute(GameScene* scene, CallbackVoid callback);
    static void miniRoute(GameScene* scene, MiniRouteParams& params, CallbackVoid callback);
};

}  // namespace bw
