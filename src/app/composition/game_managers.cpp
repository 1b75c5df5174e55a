/*
 * Assembles the game at start: GameManagers::install runs a fixed sequence of installers that
 * leave behind a manager table and a set of hooks in process-wide objects such as
 * ManagerLoadingServices, LogInServices and TownSceneComponents. Control later comes back through
 * those hooks, and many of them look up a manager's Instance() only when called, so they hold no
 * pointer to a particular instance. The adapters that the provide functions install by address are
 * function-local statics, which keeps those addresses valid while the game runs. Some steps read
 * what an earlier one installed, so the order in install matters.
 */
#include "app/composition/game_managers.h"

#include <array>
#include <iterator>
#include <memory>
#include <vector>

#include "app/composition/ads_install.h"
#include "app/composition/board_scene_links.h"
#include "app/composition/energy_route_services_bridge.h"
#include "app/composition/game_board_services.h"
#include "app/composition/game_tutorials.h"
#include "app/composition/live_events.h"
#include "app/composition/no_internet_pop_up_prompt.h"
#include "app/composition/sale_services_bridge.h"
#include "app/composition/settings_install.h"
#include "app/composition/social_install.h"
#include "app/composition/story_services.h"
#include "app/composition/task_script_player_install.h"
#include "app/composition/town_tutorials_install.h"
#include "board_scene/discovery/missing_item_route.h"
#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "game/board/discovery/discoveries_manager.h"
#include "game/board/discovery/main_world_tasks.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/merge_demand_manager.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/purchase_board_items.h"
#include "game/content/catalogue/items_list.h"
#include "game/economy/achievements/achievement_services.h"
#include "game/economy/daily_bonus/daily_bonus_manager.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/levels/api_level.h"
#include "game/economy/levels/experience_lock_manager.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/wallet/balances_benefit_processor.h"
#include "game/economy/wallet/balances_manager.h"
#include "game/economy/wallet/booster_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "game/economy/wallet/progressive_prices_manager.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "game/story/daily_tasks/task_items_for_daily_task.h"
#include "game/story/decor/task_decor_benefit_processor.h"
#include "platform/async/fire_and_forget.h"
#include "platform/devices/fake_store.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "record/services/backend_server_time.h"
#include "screens/economy/achievements/achievements_manager.h"
#include "screens/economy/achievements/screens/achievement_pop_ups.h"
#include "screens/economy/currency_views/purchase_screens.h"
#include "screens/economy/daily_bonus/screens/daily_bonus_route.h"
#include "screens/economy/daily_bonus/screens/decor_daily_bonus.h"
#include "screens/economy/ladder/screens/multiple_rewarded_video_pop_up.h"
#include "screens/economy/sales/sale_manager.h"
#include "screens/store/daily_deals_manager.h"
#include "screens/store/game_store_route.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "services/ads/flash_sale_services_bridge.h"
#include "services/ads/interstitial_manager.h"
#include "services/ads/merge_monetization_bridge.h"
#include "services/ads/monetization_manager.h"
#include "services/ads/rewarded_video_manager.h"
#include "services/ads/rewarded_video_services_bridge.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_start_up.h"
#include "services/analytics/economy_events.h"
#include "services/analytics/providers/statistics2_appsflyer.h"
#include "services/analytics/providers/statistics2_facebook.h"
#include "services/analytics/remote_ab_test_runner.h"
#include "services/analytics/statistics2.h"
#include "services/analytics/task_events.h"
#include "services/analytics/task_pop_up_events.h"
#include "services/analytics/tessel_analytics.h"
#include "services/native/native_plugins.h"
#include "services/notifications/energy_notification_services.h"
#include "services/notifications/push_mini_route.h"
#include "services/notifications/push_notifications_manager.h"
#include "services/notifications/push_notifications_start_up.h"
#include "services/notifications/push_permission_route.h"
#include "session/api/api_v2.h"
#include "session/auth/log_in_services.h"
#include "session/social/facebook_authenticate.h"
#include "session/social/social_login_route.h"
#include "session/social/social_route_services.h"
#include "session/social/social_start_up.h"
#include "session/startup/server_managers.h"
#include "shell/managers/manager_loading_services.h"
#include "shell/managers/manager_table.h"
#include "social/friends/friends_manager.h"
#include "social/friends/requests_manager.h"
#include "social/promo/cross_promo_route.h"
#include "social/prompts/invite_friends.h"
#include "social/prompts/like_mini_route.h"
#include "social/prompts/rate_mini_route.h"
#include "town/characters/controller/town_characters.h"
#include "town/map/choose_level_scene.h"
#include "town/map/town_scene/daily_reward_town.h"
#include "town/map/town_scene/friend_visit_friends.h"
#include "town/map/town_scene/friend_visit_scene.h"
#include "town/map/town_scene/town_scene_components.h"
#include "town/map/town_scene/town_task_services.h"
#include "town/task_popup/task_pop_up.h"
#include "town/tutorials/multiple_rewarded_intro_tutorial.h"

namespace bw {

namespace {

// Lists the game's own managers and two plain steps in a fixed order, which installManagerTable
// preserves. Each manager entry carries two optional names, and either may be absent: LevelManager
// has only the second, ApiLevel only the first. The names are literals independent of the class
// names, as DiscoveriesManager is entered as "Discoveries" and BalancesManager as "BalanceManager"
// in the first place, so renaming a class must not carry over to them.
std::vector<ManagerEntry> gameManagers() {
    return {
        managerEntry<PricelistManager>("PriceListManager", "PricelistManager"),
        managerEntry<MonetizationManager>("MonetizationManager", "MonetizationManager"),
        managerEntry<BalancesManager>("BalanceManager", "BalancesManager"),
        managerEntry<EnergyManager>("EnergyManager", "EnergyManager"),
        managerEntry<ExperienceManager>("ExperienceManager", "ExperienceManager"),
        managerEntry<ExperienceLockManager>("ExperienceLockManager", "ExperienceLockManager"),
        managerEntry<CrystalsManager>("CrystalsManager", "CrystalsManager"),
        managerEntry<CoinsManager>("CoinsManager", "CoinsManager"),
        managerEntry<DiscoveriesManager>("Discoveries", std::nullopt),
        managerEntry<MergeTablesManager>("MergeTablesManager", "MergeTablesManager"),
        managerEntry<BoosterManager>("BoosterManager", "BoosterManager"),
        managerEntry<TutorialManager>("TutorialManager", "TutorialManager"),
        managerEntry<RequestsManager>("RequestsManager", "RequestsManager"),
        managerEntry<DailyBonusManager>("DailyBonusManager", "DailyBonusManager"),
        managerEntry<TaskItemsForDailyTask>("TaskItemsForDailyTask", std::nullopt),
        managerEntry<TaskManager>("TaskManager", "TaskManager"),
        managerEntry<SaleManager>("SaleManager", "SaleManager"),
        managerEntry<FriendsManager>("FriendsManager", "FriendsManager"),
        managerEntry<ApiLevel>("ApiLevel", std::nullopt),
        managerEntry<MergeDemandManager>("MergeDemand", std::nullopt),
        managerEntry<InterstitialManager>("InterstitialManager", "InterstitialManager"),
        managerEntry<DailyDealsManager>("DailyDealsManager", "DailyDealsManager"),
        managerEntry<ProgressivePricesManager>("ProgressiveButtonManager", std::nullopt),
        managerEntry<AnalyticsManager>("AnalyticsManager", "AnalyticsManager"),
        managerEntry<LevelManager>(std::nullopt, "LevelManager"),
        managerEntry<AchievementsManager>(std::nullopt, "AchievementsManager"),
        stepEntry("PushPermissionRoute", &PushPermissionRoute::onLaunch),
        stepEntry("scheduleNotificationsOnAppLaunch",
                  [] { PushNotificationsManager::Instance().scheduleNotificationsOnAppLaunch(); }),
        managerEntry<PushNotificationsManager>("PushNotificationsManager.init", std::nullopt),
    };
}

// The managers' table: the log-in's entries, the game's and the live events'.
void installManagerTable() {
    // A reference to the table's own vector, so the changes below take effect in place.
    std::vector<ManagerEntry>& entries = ManagerTable::current().entries;
    // Assignment discards whatever the table held, so running this again rebuilds the list without
    // duplicates. Anything another installer had added before this point would be lost.
    entries = ServerManagers::managers();
    // The array owns the two temporary lists for the length of the loop, which is why their
    // entries can be moved out. The game's entries go in before those of the live events, after
    // the log-in's.
    for (std::vector<ManagerEntry>& area : std::array{gameManagers(), liveEventManagers()})
        entries.insert(entries.end(), std::make_move_iterator(area.begin()), std::make_move_iterator(area.end()));
}

// Builds the statistics context from scratch on each call. Without a current player the id and
// launch number keep their UserData defaults, but the level is still filled in and the context is
// still replaced, so details of an earlier player don't linger.
void reportCurrentPlayerInfo() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    Statistics2::UserData user;
    if (player) {
        user.playerId = player->analyticsId();
        user.launch = player->launch;
    }
    user.level = LevelManager::Instance().currentLevel();
    Statistics2::setPlayerContext(std::move(user));
}

// Fills the hooks that manager loading calls. The lambdas fetch each manager when they run, so
// installing them here doesn't require the managers to exist, but calling one does.
void provideServices() {
    ManagerLoadingServices& services = ManagerLoadingServices::current();
    services.currentLevel = [] { return LevelManager::Instance().currentLevel(); };
    services.dailyBonusTimeUsage = [] { return DailyBonusManager::Instance().dailyBonusTimeUsage(); };
    // Each call gives a fresh runner, so no test state is carried over from one runner object to
    // the next.
    services.newRemoteAbTestRunner = [] { return std::make_shared<RemoteAbTestRunner>(); };
    services.reportCurrentPlayerInfo = reportCurrentPlayerInfo;
    services.initTesselAnalytics = [](std::shared_ptr<ITesselGameApi> api) {
        return TesselAnalytics::Instance().init(std::move(api));
    };
    services.rewardedVideoLoadingTask = &RewardedVideoManager::getLoadingTaskV2;
    services.cancelNotification = [](std::string_view category) {
        PushNotificationsManager::Instance().cancelNotification(category);
    };
}

// Sets what the log-in uses for a network error and for loading friends. The prompt is held by
// shared pointer, so the services object keeps it alive after this function returns.
void provideLogIn() {
    LogInServices& logIn = LogInServices::current();
    logIn.networkErrorPrompt = std::make_shared<NoInternetPopUpPrompt>();
    logIn.loadFriendsInBackground = &FriendsManager::getLoadFriendsInBackgroundTask;
}

// The main world's tasks as the discovery manager reads them, from the task manager of the moment.
class TaskManagerMainWorld : public IMainWorldTasks {
public:
    // Zero covers both a main world with nothing done and a task manager that has no main
    // controller at the moment.
    std::int32_t doneTasks() const override {
        const WorldTaskController* main = TaskManager::Instance().mainTasks();
        return main ? main->getDoneTasks() : 0;
    }
    // Builds a new list on each call, in the order of the active tasks and without null entries.
    // Each element pairs a flag, true only for TaskType::MainTask, with the task's merge items.
    // With active tasks [main, null, side] the result has two elements, flagged true and false. No
    // main controller gives an empty list.
    std::vector<MainWorldBoardTask> activeLevelTasks() const override {
        std::vector<MainWorldBoardTask> tasks;
        const WorldTaskController* main = TaskManager::Instance().mainTasks();
        if (!main) return tasks;
        for (const auto& task : main->activeLevelTasks().value()) {
            if (task) tasks.push_back({task->getTaskType() == TaskType::MainTask, task->mergeItems()});
        }
        return tasks;
    }
};

// Publishes the adapter through MainWorldTasks, which is also where the daily task services read
// their count of done map tasks.
void provideMainWorldTasks() {
    // Owned by the composition root for the process.
    static TaskManagerMainWorld mainWorld;
    MainWorldTasks::install(&mainWorld);
}

// The visited player as the friends manager knows it; its requests and deletions run in the background.
class FriendsManagerVisitAnswers final : public IFriendVisitFriends {
public:
    bool canDeleteFriend(const PlayerShort& player) const override {
        return FriendsManager::Instance().canDeleteFriend(player);
    }
    bool canAddFriend(const PlayerShort& player) const override {
        return FriendsManager::Instance().canAddFriend(player);
    }
    bool isValidFriendCandidate(const PlayerShort& player) const override {
        return FriendsManager::Instance().isPlayerValidToAddAsFriend(player);
    }
    void sendFriendRequest(const PlayerShort& player) override {
        // The player is copied into a shared object because the request may still be running after
        // the caller's reference has gone. The method returns without waiting, so the scene learns
        // nothing of the outcome here.
        async::fireAndForget(FriendsManager::Instance().sendFriendRequest(std::make_shared<const PlayerShort>(player)));
    }
    void deleteFriend(const PlayerShort& player) override {
        // Copies the player for the same reason as a friend request does, and likewise gives the
        // caller no result.
        async::fireAndForget(FriendsManager::Instance().deleteFriend(std::make_shared<const PlayerShort>(player)));
    }
    void reportVisit() override { AnalyticsManager::logSocialEvent(SocialAnalyticsEvents::VisitFriendFarm); }
};

void provideFriendVisit() {
    // Owned by the composition root for the process.
    static FriendsManagerVisitAnswers answers;
    FriendVisitFriends::install(&answers);
}

// Installs the analytics receivers. One EconomyEvents object serves both the economy and the board
// interface, so any state it keeps is shared by the two kinds of report. The pop-up receiver is
// the one that the daily tasks' unlock report finds through TaskPopUpAnalytics::current().
void provideAnalytics() {
    // Owned by the composition root for the process.
    static EconomyEvents economy;
    EconomyAnalytics::install(&economy);
    BoardAnalytics::install(&economy);
    // Owned by the composition root for the process.
    static TaskPopUpEvents taskPopUp;
    TaskPopUpAnalytics::install(&taskPopUp);
    AnalyticsStartUp::install();
    // Stored as a function pointer for the Facebook sign-in code to call, so nothing is sent to
    // Facebook's statistics by this assignment.
    FacebookAuthenticate::onSdkReady = &Statistics2_Facebook::onSdkReady;
    SocialStartUp::install();
    SocialRouteServices::current().logSocialLogIn = &AnalyticsManager::logSocialLogIn;
}

// Installs the start-up part of push notifications and then the object through which energy
// reaches its notifications.
void provideNotifications() {
    PushNotificationsStartUp::install();
    // Owned by the composition root for the process.
    static EnergyNotificationServices energy;
    EnergyServices::install(&energy);
}

// Installs three separate bridges, for the board's monetization, flash sales and rewarded videos.
// They are independent of each other here, and each interface gets its own static object.
void provideMonetization() {
    // Owned by the composition root for the process.
    static MergeMonetizationBridge monetization;
    MergeMonetizationServices::install(&monetization);
    // Owned by the composition root for the process.
    static FlashSaleServicesBridge flashSale;
    FlashSaleServices::install(&flashSale);
    // Owned by the composition root for the process.
    static RewardedVideoServicesBridge rewardedVideos;
    RewardedVideoServices::install(&rewardedVideos);
}

// Gives the record layer ways back into the managers: new prices from the log-in answer, and the
// stopping and clearing that a progress reset asks for.
void provideRecordHooks() {
    ApiV2::gameHooks().setNewPriceList = [](const JSONObject& priceList) {
        // An answer without keys must not reach the manager, where it would replace the working
        // prices with a list built from nothing. Returning early leaves the previous list in force
        // and records a warning.
        if (priceList.Keys().empty()) {
            engine::Log::warning("[PriceList] the log-in answer holds no price list; the previous one stays");
            return;
        }
        // The list is parsed completely into an immutable object before it is handed over, so the
        // manager receives a whole list and not key-by-key changes.
        PricelistManager::Instance().setNewPriceList(
            std::make_shared<const FullPriceList>(FullPriceList::fromJSON(priceList)));
    };
    // Bound by reference, so the two assignments below write into LocalApi's own hooks and not
    // into a copy.
    ResetProgressHooks& reset = LocalApi::resetProgressHooks();
    reset.stopActiveTutorial = [] { TutorialManager::Instance().stopActiveTutorial(); };
    reset.resetAnalytics = [] { AnalyticsManager::Instance().reset(); };
}

void provideEconomy() {
    installPurchaseBoardItems();
    // A charge in the fake store is carried out by ApiV2, looked up at the time of purchase, and
    // its result goes straight back to the store.
    devices::FakeStore::setCharge(
        [](std::string productId) { return ApiV2::Instance().chargeStorePurchase(std::move(productId)); });
    GameStoreRoute::install();
    installPurchaseScreens();
    // Unlike the hooks that defer their lookup, this line calls
    // TransactionBenefitProcessor::Instance() at once, so the processor must be obtainable during
    // install. Only the booster lookup inside the lambda waits until a gift is confirmed.
    TransactionBenefitProcessor::Instance().balancesProcessor().boosterConfirmation = [](const BonusGift& gift) {
        return BoosterManager::getBoostersPurchaseConfirmation(gift.balances);
    };
}

// Casting the address gives null for another kind of scene, where casting the reference would
// throw. The decor daily bonus and the video ladder share this one test, so both agree on what
// counts as the town.
bool isTown(GameScene& scene) {
    return dynamic_cast<ChooseLevelScene*>(&scene) != nullptr;
}

// The wheel, the decor daily bonus, the five-video ladder and the achievements over the town.
void provideDailyRewards(TownSceneComponents& town) {
    DailyBonusTown::current().wheelButton = [](GameScene& scene) -> GGButton* {
        auto* chooseLevel = dynamic_cast<ChooseLevelScene*>(&scene);
        // The scene keeps ownership of the button and callers get a bare pointer. It is null
        // outside the town and also when the town has no wheel button, so it should be fetched
        // anew and not stored beyond the scene's life.
        return chooseLevel ? chooseLevel->wheelButton.get() : nullptr;
    };
    DailyBonusTown::current().finishTutorial = [] { TutorialManager::Instance().dailyBonus.markAsFinished(); };
    // The wheel's purchase types share their values with the analytics purchase types.
    DailyBonusTown::current().logSpin = [](DailyBonusPurchaseType type, DailyBonusGiftType gift) {
        // The cast checks nothing. A value inserted into or moved within one of the two enums must
        // be mirrored in the other, or spins will be logged under the wrong purchase type.
        AnalyticsManager::Instance().logDailyBonusSpin(static_cast<AnalyticsPurchaseType>(type), gift);
    };
    DecorDailyBonusTown::current().isTownScene = isTown;
    MultipleRewardedVideoRoute::isTownScene() = isTown;
    DailyRewardTown::install();
    Tutorial_MultipleRewardedIntro::install();
    AchievementServices::current().visitedFriendOf = [](GameScene& scene) -> std::optional<std::string> {
        auto* visit = dynamic_cast<FriendVisitScene*>(&scene);
        // No id is returned for a scene that isn't a visit, nor for a visit without a friend
        // player. The second test relies on the first having found the visit, so their order
        // matters.
        if (!visit || !visit->params().friendPlayer) return std::nullopt;
        return visit->params().friendPlayer->fullId;
    };
    // This entry is appended to a list, whereas the steps below are filed under a TownLaunchStep
    // key. Calling this function twice would leave two entries that both start the daily bonus
    // route for a scene.
    town.buttons.emplace_back([](ChooseLevelScene& scene) { DailyBonusRoute::miniRouteDefault(&scene); });
    town.setLaunchStep(TownLaunchStep::DailyBonus, &DailyBonusRoute::miniRouteAutoOpenPopUp);
    town.setLaunchStep(TownLaunchStep::DecorDailyBonus, &DecorDailyBonusRoute::miniRoute);
    town.setLaunchStep(TownLaunchStep::DecorDailyBonusOffer, &DecorDailyBonusOfferRoute::miniRoute);
    town.setLaunchStep(TownLaunchStep::MultipleRewardedVideo, &MultipleRewardedVideoRoute::miniRoute);
}

// The town's task services, its characters, the task-script player and its launch steps.
void provideTown() {
    // Has to run before the static below is built, because TaskEvents takes
    // TaskManagerServices::current() in its constructor and would otherwise wrap whatever was
    // installed earlier.
    TownTaskServices::install();
    // Owned by the composition root for the process; wraps the town's services installed just before.
    static TaskEvents taskEvents(TaskManagerServices::current());
    // From here on current() leads to the wrapper, so later callers pass through TaskEvents. As
    // the wrapper is a static, it is constructed on the first call only and keeps the services it
    // was given then.
    TaskManagerServices::install(&taskEvents);
    // The board scene exposes a replaceable callback for its tasks pop-up. This one opens the
    // pop-up over the given scene with the given task as the current pin and leaves the other
    // parameters at their defaults.
    MergeLevelScene::tasksPopUp() = [](ITaskPopUpScene& scene, std::shared_ptr<const IMapTask> task) {
        TaskPopUp::Params params;
        params.currentPin = std::move(task);
        TaskPopUp::showTasksPopUp(std::move(params), scene);
    };
    TownCharacters::install();
    installTaskScriptPlayer();
    installTownTutorials();
    TownSceneComponents& town = TownSceneComponents::current();
    // The back key in the town sends the game to the background and doesn't end it. The plugins
    // are looked up at the key press.
    town.backKey = [] { NativePlugins::current().packages.moveGameToBackground(); };
    town.setLaunchStep(TownLaunchStep::MissingItem, &MissingItemRoute::miniRoute);
    town.setLaunchStep(TownLaunchStep::Rate, &RateMiniRoute::miniRoute);
    town.setLaunchStep(TownLaunchStep::Like, &LikeMiniRoute::miniRoute);
    town.setLaunchStep(TownLaunchStep::InviteFriends, &InviteFriends::miniRouteInvite);
    town.setLaunchStep(TownLaunchStep::Push, &PushMiniRoute::miniRoute);
    town.setLaunchStep(TownLaunchStep::CrossPromo, &CrossPromoRoute::miniRoute);
    // The social log-in route needs only the continuation, so this lambda adapts it to the launch
    // step's signature and ignores the scene and parameters. The continuation must be passed on,
    // since it is the only means this step has to let the launch go on.
    town.setLaunchStep(TownLaunchStep::SocialLogin, [](GameScene*, MiniRouteParams&, CallbackVoid next) {
        SocialLoginRoute::miniRoute(std::move(next));
    });
    provideDailyRewards(town);
}

}  // namespace

// Runs once at start, before anything calls the hooks. The sequence holds dependencies that the
// calls don't show: provideTown wraps services that it installs itself, and installManagerTable
// overwrites the whole table, so a step that adds entries of its own belongs after it.
void GameManagers::install() {
    // Ownership of the plugins passes to NativePlugins. This comes first because the next line
    // changes the installed object through current(), and the town's back key reads it later.
    NativePlugins::install(std::make_unique<NativePlugins>());
    NativePlugins::current().packages.crossPromotion = &Statistics2_AppsFlyer::openCrossPromoPackage;
    ServerManagers::install();
    // The catalogue gets the address of the ItemsList singleton, so board code reads the item list
    // itself through an interface and no second list is kept here.
    MergeItemsCatalogue::install(&ItemsList::Instance());
    GameBoardServices::install();
    BoardSceneLinks::install();
    EnergyRouteServicesBridge::install();
    GameTutorials::install();
    TaskDecorBenefitProcessor::install();
    installManagerTable();
    provideServices();
    provideLogIn();
    provideRecordHooks();
    provideAnalytics();
    provideNotifications();
    provideMonetization();
    // Adds the ad steps to the start-up hooks and, in a development build, possibly one more task
    // to the ManagerLoadingServices object that provideServices has already filled. The two set
    // different fields, so neither undoes the other.
    installAds();
    provideMainWorldTasks();
    provideEconomy();
    installLiveEvents();
    SaleServicesBridge::install();
    installStoryServices();
    provideTown();
    provideFriendVisit();
    installSettings();
    installSocial();
}

}  // namespace bw
