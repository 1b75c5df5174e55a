/*
 * Assembles the loading tasks that connect to the server and bring the game up, both at start and
 * on a re-login. The connection list sits inside the full loading list, between raising the
 * in-progress flag and loading the managers. A re-login first ends the managers' subscriptions and
 * drops the singletons, then builds the same list again and plans it. Optional steps come from the
 * current log-in services, and those not provided become empty tasks.
 */
#include "server/auth/api_auth.h"

#include <memory>

#include "platform/engine/log.h"
#include "server/api/api_v2.h"
#include "server/auth/api_loading.h"
#include "server/auth/log_in_services.h"
#include "server/holders/local_api.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/managers/analytics_loading.h"
#include "shell/managers/load_game.h"
#include "shell/managers/manager_loading.h"
#include "shell/managers/start_up_requirements.h"

namespace bw {

namespace {

// Calling an empty std::function throws, so an unset service yields an empty task and the list
// keeps its shape.
ILoadingTaskV2Ptr providedOrEmpty(const std::function<ILoadingTaskV2Ptr()>& provide) {
    return provide ? provide() : LoadingTaskV2::empty();
}

async::Task<> performApiAuth() {
    // The coroutine frame holds this pointer, so the loader lives until the awaited log-in ends.
    const auto loading = std::make_shared<ApiLoading>();
    auto loggingIn = loading->performApiAuth();
    co_await loggingIn;
}

}  // namespace

const LoadingRequirement& ApiAuth::loadingRequirement() {
    // One static object, so those who wait for the requirement and the task that finishes it refer
    // to the same one.
    static const LoadingRequirement requirement("BackendLoading");
    return requirement;
}

void ApiAuth::initApi() {
    ApiV2::Instance().init();
}

ILoadingTaskV2Ptr ApiAuth::getServerAuthenticateTask() {
    return LoadingTaskV2::create("PerformApiAuth", performApiAuth);
}

ILoadingTaskV2Ptr ApiAuth::getServerConnectionTasks() {
    const LogInServices& services = LogInServices::current();
    auto list = std::make_shared<LoadingTaskListV2>("ApiAuth.ServerConnectionTasks");
    list->addTask(LoadingTaskV2::create("InitApi", &ApiAuth::initApi), 1);
    list->addTask(providedOrEmpty(services.profileMergeCheck), 10);
    list->addTask(getServerAuthenticateTask(), 50);
    // Placed after authentication and ahead of the friends and tournament loads, so the
    // requirement does not depend on those two.
    list->addTask(LoadingTaskV2::finish(loadingRequirement()), 1);
    list->addTask(LoadingTaskV2::makeParallel(providedOrEmpty(services.loadFriendsInBackground),
                                              providedOrEmpty(services.loadTournamentMatchesInBackground)),
                  30);
    return list;
}

ILoadingTaskV2Ptr ApiAuth::getLoadingTask(ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
    auto list = std::make_shared<LoadingTaskListV2>("ApiAuth");
    // The task captures this, so the ApiAuth object must outlive the whole list.
    list->addTask(LoadingTaskV2::create("start", [this] { isGameLoadingInProcess = true; }), 1);
    list->addTask(getServerConnectionTasks(), 70);
    list->addTask(LoadingTaskV2::waitFor(InitialGameLoader::heavyTasks()), 1);
    list->addTask(ManagerLoading::getLoadingTask(), 10);
    list->addTask(finalTask ? std::move(finalTask) : LoadingTaskV2::empty(), 10);
    list->addTask(LoadingTaskV2::create("finishLoading",
                                        [this, callback = std::move(callback)] {
                                            // Cleared before the callback, so code called from
                                            // there already sees loading as over.
                                            isGameLoadingInProcess = false;
                                            if (callback) callback();
                                            LoadGame::checkTime();
                                        }),
                  0);
    return list;
}

void ApiAuth::reAuthenticateUsingData(ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
    // Subscriptions go first, then the singletons, and the new list is built only afterwards,
    // because building it already queries the services and managers.
    LocalApi::Instance().ManagersContext().unsubscribeAll();
    dropSingletons();
    ILoadingTaskV2Ptr login = getLoadingTask(std::move(finalTask), std::move(callback));
    // The one-time requirement is marked finished rather than its work being run again, and the
    // analytics step is the reloading variant.
    ILoadingTaskV2Ptr oneTimeTasks = LoadingTaskV2::create(
        "OneTimeTasks", {LoadingTaskV2::finish(InitialGameLoader::oneTimeTasks()), AnalyticsLoading::getReloadingTask(),
                         std::move(login)});
    LoadGame::planLoadingTaskForNowOrLater("ApiAuth::reAuthenticateUsingData", std::move(oneTimeTasks), {});
}

void ApiAuth::dropSingletons() {
    const auto& relogins = LogInServices::current().relogins;
    // The fixed order decides the sequence, not the map's own order. A name with no usable entry
    // is logged and skipped, so the remaining ones are still dropped.
    for (const std::string_view name : kReloginOrder) {
        const auto found = relogins.find(name);
        if (found == relogins.end() || !found->second) {
            engine::Log::error("[ApiAuth] Nothing drops " + std::string(name) + " at re-login");
            continue;
        }
        found->second();
    }
}

}  // namespace bw
