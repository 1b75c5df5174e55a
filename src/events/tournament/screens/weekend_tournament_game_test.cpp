/*
 * Draws the tournament's state as text and offers buttons that drive the manager directly, without
 * the leaderboard or its route.
 */
#include "events/tournament/screens/weekend_tournament_game_test.h"

#include <fmt/format.h>

#include "events/tournament/managers/weekend_tournament_manager.h"
#include "record/holders/api.h"

namespace bw {

bool WeekendTournamentGameTest::isActive() const {
    // The order matters: hasInstance is tested before Instance is used, and the player before the
    // feature switch.
    return parent().isPlaying() && Api::hasInstance() && Api::Instance().currentPlayer() != nullptr &&
           WeekendTournamentManager::isFeatureEnabled();
}

void WeekendTournamentGameTest::drawWidget() {
    WeekendTournamentManager& tournament = WeekendTournamentManager::Instance();
    Label(fmt::format("Active: {0}, matched: {1}, finished: {2}", tournament.isTournamentActive(),
                      WeekendTournamentManager::isTournamentMatched(),
                      WeekendTournamentManager::isTournamentFinished()));
    Label(fmt::format("Own tasks: {0}", WeekendTournamentManager::getPlayerCompletedTasks()));
    if (Button("Start new Weekend Tournament")) tournament.forceStartNewTournament();
    // The rebuild is asynchronous; forget lets it run on without this widget waiting for its
    // result.
    if (Button("Rebuild matches")) tournament.buildNewMatchMaking(true).forget();
    if (Button("Finish tournament")) tournament.finishTournament();
}

}  // namespace bw
