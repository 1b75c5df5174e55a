#include "app/composition/live_events.h"

#include "events/battle_pass/screens/battle_pass_screens.h"
#include "events/battle_pass/screens/register_battle_pass_event_screens.h"
#include "events/framework/merge_events_manager.h"
#include "events/framework/screens/dev_board_event.h"
#include "events/framework/screens/merge_event_button.h"
#include "events/framework/screens/merge_event_promo_row.h"
#include "events/framework/screens/merge_events_game_test.h"
#include "events/framework/screens/merge_events_route.h"
#include "events/framework/screens/register_merge_events_screens.h"
#include "events/grow_up/buildings/grow_up_event_building.h"
#include "events/grow_up/grow_up_event_manager.h"
#include "events/holiday/holiday_event_manager.h"
#include "events/holiday/screens/holiday_event_screens.h"
#include "events/holiday/screens/register_holiday_event_screens.h"
#include "events/magic_balls/magic_balls_event_manager.h"
#include "events/piggy/piggy_event_manager.h"
#include "events/piggy/screens/piggy_event_game_test.h"
#include "events/piggy/screens/piggy_event_route.h"
#include "events/piggy/screens/piggy_event_screens.h"
#include "events/piggy/screens/register_piggy_event_screens.h"
#include "events/tournament/screens/tournament_match_making_manager.h"
#include "events/tournament/weekend_tournament_manager.h"
#include "events/travel/screens/register_travel_event_screens.h"
#include "events/travel/screens/travel_event_screens.h"
#include "events/travel/travel_world_event_manager.h"
#include "events/treasure_chest/treasure_chest_event_manager.h"
#include "platform/debug_gui/game_test_widget.h"
#include "platform/engine/engine.h"
#include "screens/story/tasks/task_manager.h"
#include "services/ads/flash_sale_services_bridge.h"
#include "services/analytics/analytics_manager.h"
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

// This build registers no board event; a development build registers its test event with "dev.boardEvents".
void provideMergeEvents() {
    MergeEventsManager::provideFactory([] {
        MergeEventsSetup setup;
#if BW_DEV_BUILD
        if (DevBoardEvent::isRegistered()) setup.eventsFactories.push_back(DevBoardEvent::factory());
#endif
        setup.logEventStart = [](const InGameEventInfo& info) {
            JSONObject params;
            params.set("event_id", info.id);
            params.set("event_name", info.name);
            AnalyticsManager::logEvent("live_op_start", params);
        };
        return std::make_shared<MergeEventsManager>(std::move(setup));
    });
#if BW_DEV_BUILD
    // The main task pop-up's promotion rows of the active board events go with the test event.
    if (DevBoardEvent::isRegistered() && TaskManager::mainWorldExtras().empty()) {
        TaskManager::mainWorldExtras().push_back(std::make_shared<ActiveMergeEventsTaskController>());
    }
#endif
    FlashSaleServicesBridge::boardEventsItems() = [] {
        std::vector<MergeOfferItem> items;
        if (!MergeEventsManager::hasInstance()) return items;
        for (const IMergeEventPtr& event : MergeEventsManager::Instance().getActiveEvents()) {
            const std::vector<MergeOfferItem> own = event->generateFlashSaleItems();
            items.insert(items.end(), own.begin(), own.end());
        }
        return items;
    };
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
    provideMergeEvents();
    TownSceneComponents& town = TownSceneComponents::current();
    town.buttons.push_back(&MergeEventButton::showInTown);
    town.setLaunchStep(TownLaunchStep::MergeEvents, &MergeEventsRoute::miniRoute);
    town.setLaunchStep(TownLaunchStep::PiggyEvent, &PiggyEventRoute::miniRoute);
    BattlePassScreens::install();
    GrowUpEventBuilding::install();
    HolidayEventScreens::install();
    PiggyEventScreens::install();
    PiggyEventManager::reporter() = &AnalyticsManager::logEvent;
    TravelEventScreens::install();
    // The events' screens go with the engine that runs the game; an install without one has none to show.
    if (engine::Engine* engine = engine::Engine::tryCurrent()) {
        registerBattlePassEventScreens(engine->scenes());
        registerHolidayEventScreens(engine->scenes());
        registerMergeEventsScreens(engine->templates());
#if BW_DEV_BUILD
        DevBoardEvent::registerTemplates(engine->templates());
        debug_gui::showGameTestWidget(std::make_shared<MergeEventsGameTest>());
        debug_gui::showGameTestWidget(std::make_shared<PiggyEventGameTest>());
#endif
        registerPiggyEventScreens(engine->scenes(), engine->templates());
        registerTravelEventScreens(engine->scenes());
    }
}

}  // namespace bw
