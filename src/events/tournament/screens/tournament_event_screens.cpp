/*
 * Connects the tournament to the task manager and the town: the first call adds the listener that
 * counts finished tasks, while each call adds the button to the current town's components, so call
 * it once per set of components.
 */
#include "events/tournament/screens/tournament_event_screens.h"

#include "events/tournament/managers/weekend_tournament_manager.h"
#include "events/tournament/screens/weekend_tournament_button.h"
#include "screens/story/tasks/task_manager.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw {

void TournamentEventScreens::install() {
    // Instance storage: the task listener goes in once per process.
    static const bool counting = [] {
        TaskManager::mainWorldTaskFinishedListeners().emplace_back(
            [] { WeekendTournamentManager::Instance().countCompletedTask(); });
        return true;
    }();
    (void)counting;
    TownSceneComponents::current().buttons.push_back(&WeekendTournamentButton::showInTown);
}

}  // namespace bw
