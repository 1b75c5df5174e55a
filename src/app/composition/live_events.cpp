#include "app/composition/live_events.h"

#include "events/battle_pass/screens/battle_pass_screens.h"
#include "events/battle_pass/screens/register_battle_pass_event_screens.h"
#include "events/framework/merge_events_manager.h"
#include "events/framework/screens/merge_events_route.h"
#include "events/grow_up/buildings/grow_up_event_building.h"
#include "events/grow_up/grow_up_event_manager.h"
#include "events/holiday/holiday_event_manager.h"
#include "events/holiday/screens/holiday_event_screens.h"
#include "events/holiday/screens/register_holiday_event_screens.h"
#include "events/magic_balls/magic_balls_event_manager.h"
#include "events/piggy/piggy_event_manager.h"
#include "events/piggy/screens/piggy_event_route.h"
#include "events/piggy/screens/piggy_event_screens.h"
#include "events/piggy/screens/register_piggy_event_screens.h"
#include "events/tournament/screens/tournament_match_making_manager.h"
#include "events/tournament/weekend_tournament_manager.h"
#include "events/travel/screens/register_travel_event_screens.h"
#include "events/travel/screens/travel_event_screens.h"
#include "events/travel/travel_world_event_manager.h"
#include "events/treasure_chest/treasure_chest_event_manager.h"
#include "platform/engine/engine.h"
#include "session/auth/log_in_services.h"
#include "shell/managers/manager_loading_services.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw {

namespace {

void provideMatchMaking() {
    ManagerLoadingServices::current().matchMakingRequirement = [] {
        return TournamentMatchMakingManager::loadingRequirement();
    };
    LogInServices::current().loadTournamentMatchesInBackground =
        &TournamentMatchMakingManager::getLoadTournamentMatchesInBackgroundTask;
}

}  // namespace

std::vector<ManagerEntry> liveEventManagers() {
    return {
        managerEntry<PiggyEventManager>("PiggyBank", "PiggyEventManager"),
        managerEntry<TournamentMatchMakingManager>("TournamentMatchMakingManager", std::nullopt),
        managerEntry<WeekendTournamentManager>("WeekendTournamentManager", std::nullopt),
        managerEntry<TravelWorldEventManager>("TravelWorldEventManager", std::nullopt),
        managerEntry<MergeEventsManager>("MergeEventsManager", "MergeEventsManager"),
        managerEntry<GrowUpEventManager>(std::nullopt, "GrowUpEventManager"),
        managerEntry<TreasureChestEventManager>(std::nullopt, "TreasureChestEventManager"),
        managerEntry<HolidayEventManager>(std::nullopt, "HolidayEventManager"),
        managerEntry<MagicBallsEventManager>(std::nullopt, "MagicBallsEventManager"),
    };
}

void installLiveEvents() {
    provideMatchMaking();
    TownSceneComponents& town = TownSceneComponents::current();
    town.setLaunchStep(TownLaunchStep::MergeEvents, &MergeEventsRoute::miniRoute);
    town.setLaunchStep(TownLaunchStep::PiggyEvent, &PiggyEventRoute::miniRoute);
    BattlePassScreens::install();
    GrowUpEventBuilding::install();
    HolidayEventScreens::install();
    PiggyEventScreens::install();
    TravelEventScreens::install();
    // The events' screens go with the engine that runs the game; an install without one has none to show.
    if (engine::Engine* engine = engine::Engine::tryCurrent()) {
        registerBattlePassEventScreens(engine->scenes());
        registerHolidayEventScreens(engine->scenes());
        registerPiggyEventScreens(engine->templates());
        registerTravelEventScreens(engine->scenes());
    }
}

}  // namespace bw
