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
#include "shell/managers/manager_steps.h"
#include "shell/managers/push_notification_loading.h"
#include "shell/managers/tessel_loading.h"

namespace bw {

namespace {

bool managersLoaded = false;

ILoadingTaskV2Ptr helpDeskFork() {
    const auto& helpDesk = ManagerLoadingServices::current().helpDeskLoadingTask;
    if (!helpDesk) {
        engine::Log::error("[ManagerLoading] No help desk to load");
        return LoadingTaskV2::forkTask(LoadingTaskV2::empty());
    }
    return LoadingTaskV2::forkTask(helpDesk(GameConfig::Zendesk()));
}

async::Task<> initAbTestsLogged() {
    try {
        auto initialising = ManagerLoading::initAbTests();
        co_await initialising;
    } catch (...) {
        engine::Log::exception("[ManagerLoading] AbTests failed: " +
                               async::describeException(std::current_exception()));
    }
}

}  // namespace

ILoadingTaskV2Ptr ManagerLoading::getLoadingTask() {
    const bool firstRun = !managersLoaded;
    std::vector<ILoadingTaskV2Ptr> steps;
    if (firstRun) steps.push_back(onlyOnceEarly());
    steps.push_back(getEachTimeManagerInit());
    if (firstRun) steps.push_back(onlyOnceLate());
    steps.push_back(LoadingTaskV2::create("markManagersAsLoaded", &ManagerLoading::markManagersAsLoaded));
    return LoadingTaskV2::create("ManagerLoading", steps);
}

ILoadingTaskV2Ptr ManagerLoading::onlyOnceEarly() {
    const TesselFeatures features = getTesselFeatures();
    return LoadingTaskV2::create("ManagerLoading.onlyOnceEarly",
                                 {ManagerSteps::build("PriceListManager"), TesselLoading::getLoadingTask(features),
                                  TesselLoading::getRewardedVideoLoadingTask(features, getRewardedVideoConfig())});
}

ILoadingTaskV2Ptr ManagerLoading::getEachTimeManagerInit() {
    using Steps = ManagerSteps;
    return LoadingTaskV2::create("ManagerLoading.EachTimeManagerInit",
                                 {helpDeskFork(),
                                  LoadingTaskV2::waitFor(AnalyticsLoading::loadingRequirement()),
                                  Steps::build("LocalApi"),
                                  LoadingTaskV2::create("AbTests", initAbTestsLogged),
                                  Steps::build("MonetizationManager"),
                                  Steps::build("BalanceManager"),
                                  Steps::build("EnergyManager"),
                                  Steps::build("ExperienceManager"),
                                  Steps::build("ExperienceLockManager"),
                                  Steps::build("CrystalsManager"),
                                  Steps::build("CoinsManager"),
                                  Steps::build("Discoveries"),
                                  Steps::build("MergeTablesManager"),
                                  Steps::build("BoosterManager"),
                                  Steps::build("TutorialManager"),
                                  Steps::build("RequestsManager"),
                                  Steps::build("DailyBonusManager"),
                                  Steps::build("TaskItemsForDailyTask"),
                                  Steps::build("TaskManager"),
                                  Steps::build("SaleManager"),
                                  Steps::build("PiggyBank"),
                                  Steps::build("FriendsManager"),
                                  Steps::build("TournamentMatchMakingManager"),
                                  getMatchMakingRequestsLoading(),
                                  Steps::build("TravelWorldEventManager"),
                                  Steps::build("MergeEventsManager"),
                                  Steps::build("ApiLevel"),
                                  Steps::build("MergeDemand"),
                                  Steps::build("InterstitialManager"),
                                  Steps::build("DailyDealsManager"),
                                  Steps::build("ProgressiveButtonManager"),
                                  getAfterManagersLoadedTask()});
}

ILoadingTaskV2Ptr ManagerLoading::onlyOnceLate() {
    return LoadingTaskV2::create("ManagerLoading.onlyOnceLate", {PushNotificationLoading::getLoadingTask()});
}

ILoadingTaskV2Ptr ManagerLoading::getMatchMakingRequestsLoading() {
    std::vector<ILoadingTaskV2Ptr> steps{ManagerSteps::build("WeekendTournamentManager")};
    if (const auto& requirement = ManagerLoadingServices::current().matchMakingRequirement) {
        steps.push_back(LoadingTaskV2::finish(requirement()));
    } else {
        engine::Log::error("[ManagerLoading] No match-making requirement to finish");
    }
    return LoadingTaskV2::create("MatchMakingRequestsLoading", steps);
}

ILoadingTaskV2Ptr ManagerLoading::getAfterManagersLoadedTask() {
    return LoadingTaskV2::create(
        "AfterManagersLoaded",
        {LoadingTaskV2::waitFor(AnalyticsLoading::loadingRequirement()),
         LoadingTaskV2::create("reportCurrentPlayerInfo", &ManagerLoading::reportCurrentPlayerInfo),
         ManagerSteps::build("AnalyticsManager")});
}

void ManagerLoading::reportCurrentPlayerInfo() {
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
        co_return;
    }
    std::shared_ptr<IRemoteAbTestRunner> runner = newRunner();
    auto initialising = RemoteConfigManager::Instance().initAbTests(std::move(runner));
    co_await initialising;
}

TesselFeatures ManagerLoading::getTesselFeatures() {
    return TesselFeatures{std::make_shared<TesselGameApi>()};
}

RewardedVideoConfig ManagerLoading::getRewardedVideoConfig() {
    RewardedVideoConfig config;
    config.preloadPolicy = RewardedVideoConfig::PreloadPolicy::AlwaysPreloadAsync;
    config.maxLoadTime = 10.0f;
    config.manualInit = true;
    return config;
}

void ManagerLoading::markManagersAsLoaded() {
    managersLoaded = true;
    LoadGame::markGameAsReady();
}

bool ManagerLoading::wasManagersLoaded() {
    return managersLoaded;
}

void ManagerLoading::resetForTests() {
    managersLoaded = false;
}

}  // namespace bw
