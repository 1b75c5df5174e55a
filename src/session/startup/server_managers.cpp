/*
 * Connects the server-side objects to the slots through which the rest of the game reaches them.
 * installInstances gives the singletons their factories; the other helpers fill the start-up,
 * reload and manager-loading slots with functions that look up the instance they need when they
 * run. A re-login can therefore replace an instance without these slots being filled again.
 * managers lists the entries with their loading and re-login names.
 */
#include "session/startup/server_managers.h"

#include "config/game_config.h"
#include "core/secure/secured_key_value.h"
#include "platform/devices/social/social_token_issuer.h"
#include "record/auth/api_user_id.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "record/services/backend_server_time.h"
#include "record/services/secured_server_storage.h"
#include "session/api/api_v2.h"
#include "session/auth/api_auth.h"
#include "session/social/fb_login_manager.h"
#include "session/social/social_route_services.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/load_game_services.h"
#include "shell/managers/manager_loading_services.h"
#include "shell/managers/manager_table.h"
#include "shell/managers/tessel_loading.h"

namespace bw {

namespace {

// The game's current record holder as the queue reaches it: Api::Instance(), which every re-login replaces.
class GameCurrentRecord final : public ICurrentRecord {
public:
    const PlayerPtr& currentPlayer() const override { return Api::Instance().currentPlayer(); }
    void notifyPlayerUpdated() override { Api::Instance().notifyPlayerUpdated(); }
};

// The game's merge-part holder and queue, which reference one another; built together once, each handed out
// as its class's instance.
struct GameHolders {
    // localApi is built first and is handed pending before that one is constructed, so LocalApi's
    // constructor may keep the reference but must not use it. Members are built in the order of
    // their declarations below, not of this list; currentRecord stands first because pending's
    // constructor takes it.
    GameHolders()
        : localApi(SecuredServerStorage::game(), pending),
          pending(currentRecord, SecuredServerStorage::game(), BackendServerTime::game()) {}

    GameCurrentRecord currentRecord;
    LocalApi localApi;
    ApiPendingActions pending;
};

std::shared_ptr<GameHolders> gameHolders() {
    // The LocalApi and ApiPendingActions factories must hand out parts of the same pair, so it is
    // built once, on the first call, and kept until the program ends.
    static const auto holders = std::make_shared<GameHolders>();
    return holders;
}

async::Task<> initPendingActions() {
    auto initialising = ApiPendingActions::Instance().init();
    co_await initialising;
}

void installStartUp() {
    StartUpServices& startUp = StartUpServices::current();
    startUp.steps["initSecuredKeyValue"] = [] {
        // The device id is read when the task runs, not when the step is installed.
        return LoadingTaskV2::create("initSecuredKeyValue",
                                     [] { SecuredKeyValue::init(ApiUserId::getUserDeviceId()); });
    };
    startUp.steps["ApiPendingActions.init"] = [] {
        return LoadingTaskV2::create("ApiPendingActions.init", initPendingActions);
    };
    startUp.authenticateUsingDataTask = [](ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
        return ApiAuth::Instance().getAuthenticateUsingDataTask(std::move(finalTask), std::move(callback));
    };

    LoadGameServices& reload = LoadGameServices::current();
    reload.reAuthenticateUsingData = [](ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
        ApiAuth::Instance().reAuthenticateUsingData(std::move(finalTask), std::move(callback));
    };
    // Reads the flag anew at each call instead of keeping the value it has at install time.
    reload.isGameLoadingInProcess = [] { return ApiAuth::Instance().isGameLoadingInProcess; };
}

void installManagerLoading() {
    ManagerLoadingServices& services = ManagerLoadingServices::current();
    services.managersContext = []() -> ISubjectContext* { return &LocalApi::Instance().ManagersContext(); };
    services.currentPlayerId = []() -> std::optional<std::string> {
        const PlayerPtr& player = Api::Instance().currentPlayer();
        // Without a current player the result is an empty optional, not an empty id.
        return player ? player->fullId : std::nullopt;
    };
}

}  // namespace

void ServerManagers::installInstances() {
    LocalApi::provideFactory([] {
        const auto holders = gameHolders();
        // This pointer leads to the member but shares ownership of the whole GameHolders, so
        // neither part can be destroyed while the other is in use. A repeated call gives the same
        // object again.
        return std::shared_ptr<LocalApi>(holders, &holders->localApi);
    });
    // Unlike the factories around it for the two held parts, this one makes a new object at each
    // call, over the shared LocalApi.
    Api::provideFactory([] { return std::make_shared<Api>(LocalApi::Instance()); });
    ApiPendingActions::provideFactory([] {
        const auto holders = gameHolders();
        return std::shared_ptr<ApiPendingActions>(holders, &holders->pending);
    });
    // Endpoints dropped by a re-login while a call is under way keep writing into the holder of their own log-in.
    ApiV2::provideFactory([] {
        const std::shared_ptr<Api> holder = Api::sharedInstance();
        // The deleter's copy of holder keeps the Api alive until the endpoints built on it are
        // deleted, even when a re-login has put another Api in its place.
        std::shared_ptr<ApiV2> endpoints(new ApiV2(*holder, LocalApi::Instance(), ApiPendingActions::Instance(),
                                                   BackendServerTime::game(), std::make_unique<net::HttpClient>()),
                                         [holder](ApiV2* dropped) { delete dropped; });
        endpoints->hooks = ApiV2::gameHooks();
        return endpoints;
    });
}

std::vector<ManagerEntry> ServerManagers::managers() {
    // The TesselLoading entry is filled in by hand with a re-login name and function only; its
    // other fields keep their defaults.
    return {
        managerEntry<Api>(std::nullopt, "Api"),
        managerEntry<ApiV2>(std::nullopt, "ApiV2"),
        managerEntry<LocalApi>("LocalApi", std::nullopt),
        ManagerEntry{.reloginName = "TesselLoading", .relogin = &TesselLoading::restart},
        managerEntry<FBLoginManager>(std::nullopt, "FBLoginManager"),
    };
}

void ServerManagers::install() {
    installInstances();
    installStartUp();
    installManagerLoading();
    // Unlike the functions installed above, this takes the address now, so ApiAuth must remain the
    // same object for as long as the social routes use it.
    SocialRouteServices::current().credentials = &ApiAuth::Instance();
    // The stand-ins' identity service is the game server's.
    if (auto backend = GameConfig::NewBackendConfig())
        devices::SocialTokenIssuer::install(std::make_unique<devices::SocialTokenIssuer>(backend->apiBaseUrl));
}

}  // namespace bw
