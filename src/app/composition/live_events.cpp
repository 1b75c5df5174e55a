/*
 * Joins the live events to the rest of the game: it provides the factories that build their
 * managers, fills the hooks that log-in, flash sales, analytics and the town read, and registers
 * the events' screens when an engine is running. Feature switches decide which events take part.
 * Some are read at install and others when a manager is built, so the place of a check matters.
 * Development builds add test events, items and levels on top. The install appends to shared
 * lists, so a second run would add the same entries again.
 */
#include "app/composition/live_events.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

#include "config/game_features.h"
#include "core/time/backend_time.h"
#include "events/battle_pass/screens/battle_pass_screens.h"
#include "events/battle_pass/screens/register_battle_pass_event_screens.h"
#include "events/framework/event_groups_catalogue.h"
#include "events/framework/merge_events_manager.h"
#include "events/framework/screens/dev_board_event.h"
#include "events/framework/screens/merge_event_button.h"
#include "events/framework/screens/merge_event_promo_row.h"
#include "events/framework/screens/merge_events_route.h"
#include "events/framework/screens/register_merge_events_screens.h"
#include "events/grow_up/grow_up_event_manager.h"
#include "events/grow_up/screens/grow_up_event_screens.h"
#include "events/grow_up/screens/register_grow_up_event_screens.h"
#include "events/holiday/holiday_event_manager.h"
#include "events/holiday/screens/holiday_event_screens.h"
#include "events/holiday/screens/register_holiday_event_screens.h"
#include "events/magic_balls/magic_balls_event_manager.h"
#include "events/magic_balls/screens/dev_magic_balls_event.h"
#include "events/magic_balls/screens/magic_balls_event_screens.h"
#include "events/magic_balls/screens/register_magic_balls_event_screens.h"
#include "events/piggy/piggy_event_manager.h"
#include "events/piggy/piggy_item_groups.h"
#include "events/piggy/screens/piggy_event_route.h"
#include "events/piggy/screens/piggy_event_screens.h"
#include "events/piggy/screens/register_piggy_event_screens.h"
#include "events/tournament/managers/tournament_match_making_manager.h"
#include "events/tournament/managers/weekend_tournament_manager.h"
#include "events/tournament/screens/register_tournament_event_screens.h"
#include "events/tournament/screens/tournament_event_screens.h"
#include "events/tournament/screens/weekend_tournament_route.h"
#include "events/travel/screens/register_travel_event_screens.h"
#include "events/travel/screens/travel_event_screens.h"
#include "events/travel/travel_world_event_manager.h"
#include "events/travel/travel_world_paris_groups.h"
#include "events/travel/travel_world_paris_tasks.h"
#include "events/treasure_chest/screens/register_treasure_chest_event_screens.h"
#include "events/treasure_chest/screens/treasure_chest_event_screens.h"
#include "events/treasure_chest/treasure_chest_event_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "screens/story/tasks/task_manager.h"
#include "services/ads/flash_sale_services_bridge.h"
#include "services/analytics/analytics_manager.h"
#include "session/auth/log_in_services.h"
#include "settings/how_to_play_pop_up.h"
#include "shell/managers/manager_loading_services.h"
#include "shell/scenes/game_scene.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw {

namespace {

#if BW_DEV_BUILD
// Development builds: the level races whose switch "dev.features" turns on read the player's level from
// "dev.levelRace.currentLevel" and the levels left from "dev.levelRace.remainingLevels" when set (else 12, enough
// for both races, while the game counts none), and a switched-on holiday event has a summer holiday from its first
// use on.
std::optional<std::int32_t> intSetting(const std::string& key) {
    const std::optional<std::string> text = engine::Settings::get(key);
    if (!text) return std::nullopt;
    try {
        // stoi throws when the text does not start with a number or the number does not fit an
        // int. Both exceptions derive from std::exception, so such a setting is logged and then
        // treated as not set. Text after the digits is ignored: "12 levels" gives 12.
        return std::stoi(*text);
    } catch (const std::exception&) {
        engine::Log::error(fmt::format("[LiveEvents] {} is not a number: {}", key, *text));
        return std::nullopt;
    }
}

// Starts from the game's own levels and replaces only what development needs. The factories call
// it when they build a manager, so the settings are read then and stay fixed for that manager.
LevelRaceLevels developmentLevels() {
    LevelRaceLevels levels = LevelRaceLevels::game();
    if (const std::optional<std::int32_t> level = intSetting("dev.levelRace.currentLevel"))
        levels.currentLevel = [value = *level] { return value; };
    // A setting of "5" gives 5; a missing or unreadable one gives 12. Unlike the current level,
    // this value is replaced in every case, so the game's own count is not used here.
    const std::int32_t remaining = intSetting("dev.levelRace.remainingLevels").value_or(12);
    levels.remainingLevels = [remaining] { return remaining; };
    return levels;
}

// Runs after provideMergeEvents, so the groups that function adds are already in the catalogue
// when installOverGame is called below.
void provideDevelopmentEvents() {
    // Nor has it the piggy bank's items: a development run of the piggy bank adds them.
    if (GameFeatures::piggyBankFeature()) EventGroupsCatalogue::addGroups(&piggyItemGroups);
    EventGroupsCatalogue::installOverGame();
    if (GameFeatures::treasureChestEventFeature()) {
        // The switch is read once, at install. When it is off no factory is provided here, and
        // turning it on later has no effect until the next install.
        TreasureChestEventManager::provideFactory([] {
            auto manager = std::make_shared<TreasureChestEventManager>();
            manager->levels = developmentLevels();
            return manager;
        });
    }
    if (GameFeatures::growUpEventFeature()) {
        GrowUpEventManager::provideFactory([] {
            auto manager = std::make_shared<GrowUpEventManager>();
            manager->levels = developmentLevels();
            return manager;
        });
    }
    if (GameFeatures::magicBallsEventFeature()) MagicBallsEventManager::provideFactory(&DevMagicBallsEvent::make);
    if (GameFeatures::holidayEventFeature()) {
        HolidayEventManager::provideFactory([] {
            auto manager = std::make_shared<HolidayEventManager>();
            // The closure reads the backend time when it builds the manager, not at install, so
            // the test holiday is dated from that moment.
            manager->setHoliday(std::make_shared<TestSummerInfo>(BackendTime::BackendNow()));
            return manager;
        });
    }
}
#endif

void provideMatchMaking() {
    // The requirement is asked for when the managers' loading needs it; the closure only forwards
    // the question.
    ManagerLoadingServices::current().matchMakingRequirement = [] {
        return TournamentMatchMakingManager::loadingRequirement();
    };
    LogInServices::current().loadTournamentMatchesInBackground =
        &TournamentMatchMakingManager::getLoadTournamentMatchesInBackgroundTask;
}

// This build registers no board event; a development build registers its test event with "dev.boardEvents" and
// the travel event when "dev.features" names its switch.
void provideMergeEvents() {
    // The setup is put together inside the factory, so each new manager gets a fresh list of
    // events and the switches as they stand at that time.
    MergeEventsManager::provideFactory([] {
        MergeEventsSetup setup;
        if (GameFeatures::travelWorldEventFeature())
            setup.eventsFactories.push_back(TravelEventScreens::parisFactory());
#if BW_DEV_BUILD
        if (DevBoardEvent::isRegistered()) setup.eventsFactories.push_back(DevBoardEvent::factory());
#endif
        // Set before the setup is moved into the manager; after the move the local setup must not
        // be used.
        setup.logEventStart = [](const InGameEventInfo& info) { AnalyticsManager::logInGameEventStart(info); };
        return std::make_shared<MergeEventsManager>(std::move(setup));
    });
#if BW_DEV_BUILD
    // This build's catalogue has no Paris items and its story no task 684: development runs of the travel event add
    // the items and link the story task "dev.travelEvent.storyTask" when set.
    if (GameFeatures::travelWorldEventFeature()) {
        // Added at install, while the manager's own list of events is decided only when it is
        // built. Both places test the same switch, so the event and its items come together as
        // long as it does not change in between.
        EventGroupsCatalogue::addGroups(&travelWorldParisGroups);
        if (const std::optional<std::int32_t> task = intSetting("dev.travelEvent.storyTask")) {
            // The number is copied into the closure because the optional it comes from ends with
            // this if block. A setting of "684" makes one link, from story task 684 to the filming
            // task. Without a readable number no factory is provided here.
            TravelWorldEventManager::provideFactory([task = *task] {
                return std::make_shared<TravelWorldEventManager>(
                    std::vector<TravelWorldTask>{{task, TravelWorldParis::kFilming}});
            });
        }
    }
    // The main task pop-up's promotion rows of the active board events go with the registered board events.
    const bool boardEvents = DevBoardEvent::isRegistered() || GameFeatures::travelWorldEventFeature();
    if (boardEvents) {
        // Stores a maker rather than a controller, so each call gives a new controller. The entry
        // is appended, leaving the extras of others in place.
        TaskManager::mainWorldExtras().push_back([] { return std::make_shared<ActiveMergeEventsTaskController>(); });
    }
#endif
    // The items are gathered anew on each call, so they follow the events active at that time.
    // Without a manager the list is empty and none is asked for.
    FlashSaleServicesBridge::boardEventsItems() = [] {
        std::vector<MergeOfferItem> items;
        if (!MergeEventsManager::hasInstance()) return items;
        for (const IMergeEventPtr& event : MergeEventsManager::Instance().getActiveEvents()) {
            // Kept in a local so that begin and end belong to the same vector. The events' items
            // are joined in the order of the active events and duplicates stay: two events with 2
            // and 3 items give 5.
            const std::vector<MergeOfferItem> own = event->generateFlashSaleItems();
            items.insert(items.end(), own.begin(), own.end());
        }
        return items;
    };
    AnalyticsManager::eventTaskControllers = [] {
        std::vector<const ITaskController*> controllers;
        if (!MergeEventsManager::hasInstance()) return controllers;
        for (const IMergeEventPtr& event : MergeEventsManager::Instance().getActiveEvents()) {
            // Not every event has story tasks, so the cast asks whether this one offers a task
            // controller at all. Events that do not, and those whose controller is null, are left
            // out, so the result holds no null pointers. The pointers own nothing and should be
            // used at once rather than kept.
            const auto* accessor = dynamic_cast<const IWorldTaskControllerAccessor*>(event.get());
            if (const ITaskController* controller = accessor ? accessor->taskController() : nullptr)
                controllers.push_back(controller);
        }
        return controllers;
    };
}

}  // namespace

// Ties each manager type to two optional names, where nullopt leaves that name out.
// WeekendTournamentManager has only the first, GrowUpEventManager only the second, and
// PiggyEventManager has both, which differ. The names are plain strings that the compiler cannot
// check, so a change here must be matched wherever they are looked up.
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

// Factories and hooks come first, then the town's entries, and the screens last.
void installLiveEvents() {
    provideMatchMaking();
    provideMergeEvents();
#if BW_DEV_BUILD
    provideDevelopmentEvents();
#endif
    TownSceneComponents& town = TownSceneComponents::current();
    // Appended to the town's shared list of buttons, while the launch steps below are each set in
    // a place of their own.
    town.buttons.push_back(&MergeEventButton::showInTown);
    // The launch steps are stored as functions, so the route is worked out when the town launches
    // and not here. Both steps set here are among those verifyInstalled asks for.
    town.setLaunchStep(TownLaunchStep::MergeEvents, &MergeEventsRoute::miniRoute);
    town.setLaunchStep(TownLaunchStep::PiggyEvent, &PiggyEventRoute::miniRoute);
    BattlePassScreens::install();
    GrowUpEventScreens::install();
    HolidayEventScreens::install();
    MagicBallsEventScreens::install();
    PiggyEventScreens::install();
    PiggyEventManager::reporter() = &AnalyticsManager::logEvent;
    TournamentEventScreens::install();
    // The scene is looked up when the player opens the help, so the pop-up goes over whatever
    // scene is active then.
    WeekendTournamentRoute::howToPlay() = [](CallbackVoid onClose) {
        HowToPlayPopUp::create(GameScene::activeScene(), std::move(onClose), HowToPlayLayout::WeekendTournament,
                               nullptr);
    };
    TravelEventScreens::install();
    TreasureChestEventScreens::install();
    // The events' screens go with the engine that runs the game; an install without one has none to show.
    if (engine::Engine* engine = engine::Engine::tryCurrent()) {
        registerBattlePassEventScreens(engine->scenes());
        registerGrowUpEventScreens(engine->scenes());
        registerHolidayEventScreens(engine->scenes(), engine->templates());
        registerMagicBallsEventScreens(engine->scenes(), engine->templates());
        registerMergeEventsScreens(engine->templates());
#if BW_DEV_BUILD
        DevBoardEvent::registerTemplates(engine->templates());
#endif
        registerPiggyEventScreens(engine->scenes(), engine->templates());
        registerTravelEventScreens(engine->scenes(), engine->templates());
        registerTournamentEventScreens(engine->scenes(), engine->templates());
        registerTreasureChestEventScreens(engine->scenes());
    }
}

}  // namespace bw
