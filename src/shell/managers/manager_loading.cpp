/*
 * Composes the managers' start-up out of nested lists and supplies the steps that are not plain
 * manager entries. getLoadingTask() puts the each-time list between the two once-only lists when
 * no earlier run has finished, and closes with the step that records the finish. Services are
 * looked up in ManagerLoadingServices, and a missing one that a step needs is logged and passed
 * over so that the rest of the list can go on. The order of the entries is the order of
 * initialisation, so moving one changes what is ready before it.
 */
#include "shell/managers/manager_loading.h"

#include <memory>
#include <string>
#include <vector>

#include "config/game_config.h"
#include "config/remote/remote_config_manager.h"
#include "platform/engine/log.h"
#include "shell/entry/analytics_loading.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/load_game.h"
#include "shell/managers/manager_loading_services.h"
#include "shell/managers/push_notification_loading.h"
#include "shell/managers/tessel_loading.h"

namespace bw {

namespace {

using Tasks = std::vector<ILoadingTaskV2Ptr>;

// Returned by reference: markManagersAsLoaded() and resetForTests() write through it.
bool& managersLoaded() {
    // Per-run state: whether the list has run to its end in this process.
    static bool loaded = false;
    return loaded;
}

ILoadingTaskV2Ptr helpDeskFork() {
    const auto& helpDesk = ManagerLoadingServices::current().helpDeskLoadingTask;
    if (!helpDesk) {
        engine::Log::error("[ManagerLoading] No help desk to load");
        // An empty fork stands in, so the caller always gets a task to put in its list.
        return LoadingTaskV2::forkTask(LoadingTaskV2::empty());
    }
    return LoadingTaskV2::forkTask(helpDesk(GameConfig::Zendesk()));
}

// Catches whatever the A/B test set-up throws, so a failure there is logged and the step still
// ends normally, letting the managers behind it start.
async::Task<> initAbTestsLogged() {
    try {
        auto initialising = ManagerLoading::initAbTests();
        co_await initialising;
    } catch (...) {
        engine::Log::exception("[ManagerLoading] AbTests failed: " +
                               async::describeException(std::current_exception()));
    }
}

// The framework's per-player counters and its rewarded videos, on one api; its interstitials when the game
// provides them.
Tasks tesselTasks() {
    // Fetched once and passed to each task, because every call of getTesselFeatures() makes a new
    // api object; separate calls would split the counters and the videos between two apis.
    const TesselFeatures features = ManagerLoading::getTesselFeatures();
    Tasks tasks{TesselLoading::getLoadingTask(features),
                TesselLoading::getRewardedVideoLoadingTask(features, ManagerLoading::getRewardedVideoConfig())};
    // The result holds two tasks, or three when the game provides interstitials. A missing
    // provider is a normal case here and is not logged.
    if (ManagerLoadingServices::current().interstitialVideoLoadingTask)
        tasks.push_back(TesselLoading::getInterstitialVideoLoadingTask(features));
    return tasks;
}

// Marks the match-making requirement; nothing, logged, while none is provided.
Tasks matchMakingFinish() {
    // Checked while the list is being built, so the provider must be in place by then; an empty
    // result adds no task to the list.
    const auto& requirement = ManagerLoadingServices::current().matchMakingRequirement;
    if (!requirement) {
        engine::Log::error("[ManagerLoading] No match-making requirement to finish");
        return {};
    }
    return {LoadingTaskV2::finish(requirement())};
}

}  // namespace

ILoadingTaskV2Ptr ManagerLoading::getLoadingTask() {
    // Read when the list is built, not when it runs. A first run that stops before its last step
    // leaves the flag down, so the next list built holds the once-only parts again.
    const bool firstRun = !managersLoaded();
    std::vector<ILoadingTaskV2Ptr> steps;
    if (firstRun) steps.push_back(onlyOnceEarly().build());
    steps.push_back(getEachTimeManagerInit().build());
    if (firstRun) steps.push_back(onlyOnceLate().build());
    // Has to stay last, as it declares the whole list done. A first run thus has four entries
    // (early, each-time, late, mark) and a later one two (each-time, mark).
    steps.push_back(LoadingTaskV2::create("markManagersAsLoaded", &ManagerLoading::markManagersAsLoaded));
    return LoadingTaskV2::create("ManagerLoading", steps);
}

std::vector<std::string> ManagerLoading::stepIds() {
    std::vector<std::string> ids;
    // Makes the list descriptions but no loading tasks, whatever the loaded flag says. The order
    // here must match getLoadingTask(), or the ids would no longer follow the running order.
    for (const ManagerList& list : {onlyOnceEarly(), getEachTimeManagerInit(), onlyOnceLate()}) list.addStepIds(ids);
    return ids;
}

ManagerList ManagerLoading::onlyOnceEarly() {
    return ManagerList("ManagerLoading.onlyOnceEarly",
                       {ManagerList::step("PriceListManager"), ManagerList::own(tesselTasks)});
}

ManagerList ManagerLoading::getEachTimeManagerInit() {
    using List = ManagerList;
    // The entries run in the order written. Makers given to own() are called on each build, so
    // every log-in gets fresh tasks.
    return List(
        "ManagerLoading.EachTimeManagerInit",
        {List::own([] {
             // The help desk is forked and loads alongside the list, while the wait holds back all
             // that follows until analytics is ready.
             return Tasks{helpDeskFork(), LoadingTaskV2::waitFor(AnalyticsLoading::loadingRequirement())};
         }),
         // Each log-in's player has its own counters (the first run loaded them early).
         List::own([] { return Tasks{TesselLoading::getLoadingTask(getTesselFeatures())}; }), List::step("LocalApi"),
         List::own([] { return Tasks{LoadingTaskV2::create("AbTests", initAbTestsLogged)}; }),
         List::step("MonetizationManager"), List::step("BalanceManager"), List::step("EnergyManager"),
         List::step("ExperienceManager"), List::step("ExperienceLockManager"), List::step("CrystalsManager"),
         List::step("CoinsManager"), List::step("Discoveries"), List::step("MergeTablesManager"),
         List::step("BoosterManager"), List::step("TutorialManager"), List::step("RequestsManager"),
         List::step("DailyBonusManager"), List::step("TaskItemsForDailyTask"), List::step("TaskManager"),
         List::step("SaleManager"), List::step("PiggyBank"), List::step("FriendsManager"),
         List::step("TournamentMatchMakingManager"), getMatchMakingRequestsLoading(),
         List::step("TravelWorldEventManager"), List::step("MergeEventsManager"), List::step("ApiLevel"),
         List::step("MergeDemand"), List::step("InterstitialManager"), List::step("DailyDealsManager"),
         List::step("ProgressiveButtonManager"), getAfterManagersLoadedTask()});
}

// Comes after the whole each-time list, so every manager has had its step by the time this runs in
// a first start-up.
ManagerList ManagerLoading::onlyOnceLate() {
    return ManagerList("ManagerLoading.onlyOnceLate", {PushNotificationLoading::getLoadingTask()});
}

// The requirement is marked behind the tournament step, so whatever waits for it does not go on
// before that step has run.
ManagerList ManagerLoading::getMatchMakingRequestsLoading() {
    return ManagerList("MatchMakingRequestsLoading",
                       {ManagerList::step("WeekendTournamentManager"), ManagerList::own(matchMakingFinish)});
}

// The report needs analytics to be ready, hence the wait in front of it. The each-time list has
// waited for the same requirement at its start; this wait keeps the order right wherever the list
// is used by itself.
ManagerList ManagerLoading::getAfterManagersLoadedTask() {
    return ManagerList(
        "AfterManagersLoaded",
        {ManagerList::own([] {
             return Tasks{LoadingTaskV2::waitFor(AnalyticsLoading::loadingRequirement()),
                          LoadingTaskV2::create("reportCurrentPlayerInfo", &ManagerLoading::reportCurrentPlayerInfo)};
         }),
         ManagerList::step("AnalyticsManager")});
}

void ManagerLoading::reportCurrentPlayerInfo() {
    // Looked up when the step runs, not when the list is built, so a facade provided in between is
    // still used.
    const auto& report = ManagerLoadingServices::current().reportCurrentPlayerInfo;
    if (!report) {
        engine::Log::error("[ManagerLoading] No analytics facade to report the player to");
        return;
    }
    report();
}

async::Task<> ManagerLoading::initAbTests() {
    const auto& newRunner = ManagerLoadingServices::current().newRemoteAbTestRunner;
    if (!newRunner) {
        engine::Log::error("[ManagerLoading] No A/B test runner");
        // Without a runner the task completes normally, so callers cannot tell this from a
        // finished set-up except by the log.
        co_return;
    }
    // Each call makes a new runner and gives it up to the config manager; none is kept here
    // between log-ins.
    std::shared_ptr<IRemoteAbTestRunner> runner = newRunner();
    auto initialising = RemoteConfigManager::Instance().initAbTests(std::move(runner));
    co_await initialising;
}

// Makes a new api object on each call. Tasks that should work on the same one must be given the
// same returned value.
TesselFeatures ManagerLoading::getTesselFeatures() {
    return TesselFeatures{std::make_shared<TesselGameApi>()};
}

// Fields not set here keep the defaults of RewardedVideoConfig.
RewardedVideoConfig ManagerLoading::getRewardedVideoConfig() {
    RewardedVideoConfig config;
    config.preloadPolicy = RewardedVideoConfig::PreloadPolicy::AlwaysPreloadAsync;
    config.maxLoadTime = 10.0f;
    config.manualInit = true;
    return config;
}

// Raises two separate flags: this class's own, which drops the once-only lists from later builds,
// and the game-ready flag of LoadGame.
void ManagerLoading::markManagersAsLoaded() {
    managersLoaded() = true;
    LoadGame::markGameAsReady();
}

// Still false while the first list is running, and true throughout later re-logins.
bool ManagerLoading::wasManagersLoaded() {
    return managersLoaded();
}

void ManagerLoading::resetForTests() {
    // Lowers only this class's flag; the game-ready flag has its own reset in LoadGame.
    managersLoaded() = false;
}

}  // namespace bw
