/*
 * Gives the engine the tournament's pop-up scene and the templates of its rows and town button;
 * the prize cells need no call here, as the row registers them with its own.
 */
#include "events/tournament/screens/register_tournament_event_screens.h"

#include "events/tournament/screens/tournament_player_row.h"
#include "events/tournament/screens/weekend_tournament_button.h"
#include "events/tournament/screens/weekend_tournament_leaderboard_pop_up.h"

namespace bw {

void registerTournamentEventScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    WeekendTournamentLeaderboardPopUp::registerScene(scenes);
    TournamentPlayerRow::registerTemplates(templates);
    WeekendTournamentButton::registerTemplate(templates);
}

}  // namespace bw
