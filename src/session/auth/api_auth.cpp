/*
 * Builds the task lists that connect the game to its server and log it in, and runs them again for
 * a re-login. getLoadingTask puts the list of getServerConnectionTasks between a step that raises
 * isGameLoadingInProcess and one that lowers it. reAuthenticateUsingData clears the old managers
 * first, then plans that same list on the loading scene. Each list depends on its order: the
 * client must exist before the log-in, and the managers load after it.
 */
#include "session/auth/api_auth.h"

#include <memory>

#include "platform/engine/log.h"
#include "record/holders/local_api.h"
#include "session/api/api_v2.h"
#include "session/auth/api_loading.h"
#include "session/auth/log_in_services.h"
#include "session/social/social_ensure_profiles_merged_route.h"
#include "shell/entry/analytics_loading.h"
#include "shell/entry/initial_game_loader.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/load_game.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/managers/manager_loading.h"
#include "shell/managers/manager_table.h"

namespace bw {

namespace {

// Turns a slot of LogInServices that nobody filled into an empty task, so a list can add its step
// without checking the slot.
ILoadingTaskV2Ptr providedOrEmpty(const std::function<ILoadingTaskV2Ptr()>& provide) {
    return provide ? provide() : LoadingTaskV2::empty();
}

// Empty while the held Facebook credentials count as merged (none held counts as merged).
ILoadingTaskV2Ptr createProfileMergeCheck() {
    if (SocialEnsureProfilesMergedRoute::isProfileMerged(ApiAuth::Instance().facebookData()))
        return LoadingTaskV2::empty();
    return LoadingTaskV2::create("SocialEnsureProfilesMerged",
                                 &SocialEnsureProfilesMergedRoute::ensureHeldCredentialsMerged);
}

// ApiLoading has to be made by make_shared: its retries call shared_from_this, which throws on an
// object no shared_ptr owns. Each run of the task gets a new one.
async::Task<> performApiAuth() {
    const auto loading = std::make_shared<ApiLoading>();
    auto loggingIn = loading->performApiAuth();
    co_await loggingIn;
}

}  // namespace

const LoadingRequirement& ApiAuth::loadingRequirement() {
    return StartUpServices::backendLoading();
}

// Has to run before any request: until init has made the client, makeRequest answers NetworkFailed
// without sending anything.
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
    // createProfileMergeCheck is passed as a function, not called here, so building the list does
    // not itself read the held Facebook credentials.
    list->addTask(LoadingTaskV2::createDelayed(DelayedTaskSimple(createProfileMergeCheck)), 10);
    list->addTask(getServerAuthenticateTask(), 50);
    // Stands after the log-in step, which ends only on success, so whoever waits for this
    // requirement finds the player logged in.
    list->addTask(LoadingTaskV2::finish(loadingRequirement()), 1);
    // Both slots are read, and their providers called, while the list is being built; a slot
    // filled later is not seen by this list.
    list->addTask(LoadingTaskV2::makeParallel(providedOrEmpty(services.loadFriendsInBackground),
                                              providedOrEmpty(services.loadTournamentMatchesInBackground)),
                  30);
    return list;
}

ILoadingTaskV2Ptr ApiAuth::getLoadingTask(ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
    auto list = std::make_shared<LoadingTaskListV2>("ApiAuth");
    list->addTask(LoadingTaskV2::create("start", [this] { isGameLoadingInProcess = true; }), 1);
    list->addTask(getServerConnectionTasks(), 70);
    list->addTask(LoadingTaskV2::waitFor(InitialGameLoader::heavyTasks()), 1);
    list->addTask(ManagerLoading::getLoadingTask(), 10);
    list->addTask(finalTask ? std::move(finalTask) : LoadingTaskV2::empty(), 10);
    list->addTask(LoadingTaskV2::create("finishLoading",
                                        [this, callback = std::move(callback)] {
                                            // Lowered before the callback runs, so a callback that
                                            // reads the flag already sees the loading as over.
                                            isGameLoadingInProcess = false;
                                            if (callback) callback();
                                            LoadGame::checkTime();
                                        }),
                  0);
    return list;
}

void ApiAuth::reAuthenticateUsingData(ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
    // Subscriptions go before the singletons, so that nothing published during the drop reaches a
    // manager that is already gone.
    LocalApi::Instance().ManagersContext().unsubscribeAll();
    dropSingletons();
    // Built only after the drop, because building it already calls ManagerLoading::getLoadingTask
    // and the background providers, which should meet the new instances. The log-in itself is only
    // planned here; its end is reported through the callback.
    ILoadingTaskV2Ptr login = getLoadingTask(std::move(finalTask), std::move(callback));
    ILoadingTaskV2Ptr oneTimeTasks =
        LoadingTaskV2::create("OneTimeTasks", {LoadingTaskV2::finish(InitialGameLoader::oneTimeTasks()),
                                               AnalyticsLoading::getReloadingTask(), std::move(login)});
    LoadingScene::planLoadingTaskForNowOrLater("ApiAuth::reAuthenticateUsingData", LoadingScene::Style::Loading,
                                               std::move(oneTimeTasks), nullptr);
}

// A name added to kReloginOrder needs an entry of the same spelling in ManagerTable. Without one
// the error is logged, that manager stays, and the loop goes on to the remaining names.
void ApiAuth::dropSingletons() {
    const ManagerTable& table = ManagerTable::current();
    for (const std::string_view name : kReloginOrder) {
        const CallbackVoid drop = table.relogin(name);
        if (!drop) {
            engine::Log::error("[ApiAuth] Nothing drops " + std::string(name) + " at re-login");
            continue;
        }
        drop();
    }
}

}  // namespace bw
