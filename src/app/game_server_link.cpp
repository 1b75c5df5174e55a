/*
 * Builds the objects that talk to the game server, fills the start-up's and the reload's log-in
 * slots with tasks over them, and repeats the log-in until it succeeds. Both slots lead to the
 * same task list, whose connection step runs the connect coroutine. One flag spans that list from
 * its first task to its last, the other a single authenticate call. The lambdas handed out hold
 * `this`, so the link must outlive their use.
 */
#include "game_server_link.h"

#include "core/subjects/manual_subject_context.h"
#include "core/time/backend_time_manager.h"
#include "core/time/time_utils_ms.h"
#include "platform/crypto/guid.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "platform/net/http_client.h"
#include "server/api/api_v2.h"
#include "server/api/device_token.h"
#include "server/backend/backend_config.h"
#include "server/holders/api.h"
#include "server/holders/local_api.h"
#include "server/pending/api_pending_actions.h"
#include "server/services/server_storage.h"
#include "server/services/server_time.h"
#include "shell/entry/initial_game_loader.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/load_game.h"
#include "shell/loading_scene/load_game_services.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/loading_scene/no_internet_pop_up.h"

namespace bw::app {

namespace {

constexpr std::string_view kDeviceIdKey = "UID5";

// Server time as the server-time manager keeps it.
class ManagedServerTime final : public IServerTime {
public:
    // The manager's value is subtracted from the device clock: device time 10000 with a value of
    // 1500 gives 8500. Without a manager this is plain device time, and isTimeValid answers false.
    std::int64_t backendNow() const override {
        const BackendTimeManager* manager = BackendTimeManager::Instance();
        return deviceNow() - (manager != nullptr ? manager->backendTimeToDeviceTime().value() : 0);
    }
    std::int64_t deviceNow() const override { return TimeUtilsMS::DeviceNow(); }
    bool isTimeValid() const override {
        const BackendTimeManager* manager = BackendTimeManager::Instance();
        return manager != nullptr && manager->isTimeValid();
    }
    void setBackendTime(std::int64_t backendTimeMs) override {
        if (BackendTimeManager* manager = BackendTimeManager::Instance()) manager->setBackendTime(backendTimeMs);
    }
    void markTimeAsInvalid() override {
        if (BackendTimeManager* manager = BackendTimeManager::Instance()) manager->markTimeAsInvalid();
    }
};

// The stored device id, made on first use.
std::string deviceId() {
    // Reads the current Preferences, so these must be set before a GameServerLink is built. An
    // empty stored value counts as none.
    engine::Preferences& preferences = engine::Preferences::current();
    std::string id = preferences.getString(kDeviceIdKey);
    if (id.empty()) {
        id = "mb-" + crypto::Guid::newGuid().toString();
        preferences.setString(kDeviceIdKey, id);
    }
    return id;
}

}  // namespace

// Members are built in the order declared and destroyed in reverse, so an object passed to
// another's constructor has to be declared above it: http, for instance, must stay above client.
struct GameServerLink::Parts {
    explicit Parts(const std::filesystem::path& userDataFolder)
        : storage(userDataFolder / "server_storage.json"),
          api(localApi),
          device(deviceId()),
          pending(api, storage, serverTime, device),
          client(api, localApi, pending, serverTime, http) {}

    FileServerStorage storage;
    ManagedServerTime serverTime;
    LocalApi localApi;
    Api api;
    std::string device;
    ApiPendingActions pending;
    net::HttpClient http;
    ApiV2 client;
    ManualSubjectContext managersContext;
};

GameServerLink::GameServerLink(const std::filesystem::path& userDataFolder)
    : parts_(std::make_unique<Parts>(userDataFolder)) {
    // The device's credentials are always included; social ones, if given, go in front. The log-in
    // in connect passes none, so it sends the device's alone.
    parts_->client.hooks.getAuthData = [this](const std::optional<SocialAuthData>& social) {
        SocialAuthData credentials;
        credentials.providerId = std::string(SocialAuthData::ID_DEVICE);
        credentials.userId = parts_->device;
        credentials.token = deviceToken(parts_->device, engine::Settings::get("device.salt").value_or(""));
        std::vector<SocialAuthData> providers{credentials};
        if (social) providers.insert(providers.begin(), *social);
        return parts_->client.createAuthenticationInformation(providers);
    };
    // The client takes the queue in its constructor, so the queue can be given the client only
    // once both exist.
    parts_->pending.setPlayerUpdater(&parts_->client);
}

GameServerLink::~GameServerLink() {
    parts_->managersContext.unsubscribeAll();
}

bool GameServerLink::hasCallsInFlight() const {
    // The flag covers the whole authenticate call, even moments without an active transfer; the
    // count covers other transfers of the same HTTP client. While the retry pop-up waits, the flag
    // is down.
    return authenticating_ || parts_->http.activeTransfers() > 0;
}

void GameServerLink::install() {
    StartUpServices& startUp = StartUpServices::current();
    startUp.steps["ApiPendingActions.init"] = [this] {
        return LoadingTaskV2::create("ApiPendingActions.init", [this] { return parts_->pending.prepareForUse(); });
    };
    startUp.authenticateUsingDataTask = [this](ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
        return authenticateUsingDataTask(std::move(finalTask), std::move(callback));
    };
    LoadGameServices& reload = LoadGameServices::current();
    reload.reAuthenticateUsingData = [this](ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
        reAuthenticateUsingData(std::move(finalTask), std::move(callback));
    };
    reload.isGameLoadingInProcess = [this] { return loadingInProcess_; };
}

async::Task<> GameServerLink::connect(ILoadingTaskContext& context) {
    parts_->client.init(BackendConfig::fromSettings());
    if (BackendTimeManager* manager = BackendTimeManager::Instance()) {
        // connect runs again with each reload, so the earlier subscription is dropped first;
        // otherwise one demand would call updateBackendTime twice.
        parts_->managersContext.unsubscribeAll();
        manager->isBackendTimeUpdateRequired().subscribe(
            &parts_->managersContext, [](const bool& required) { LoadGame::updateBackendTime(required); }, true);
    }
    // Left only on Success or by an exception. Any other result, UpdateNeeded included, shows the
    // pop-up and, after Retry, starts over with newly built credentials.
    while (true) {
        const AuthenticationInformation information = parts_->client.hooks.getAuthData(std::nullopt);
        ApiAuthenticateResult result = ApiAuthenticateResult::Failed;
        authenticating_ = true;
        try {
            result = co_await parts_->client.authenticate(information);
        } catch (...) {
            // The flag must drop on this path too, or hasCallsInFlight would stay true after the
            // failure.
            authenticating_ = false;
            throw;
        }
        authenticating_ = false;
        if (result == ApiAuthenticateResult::Success) break;
        if (result == ApiAuthenticateResult::UpdateNeeded) {
            engine::Log::error("[ApiAuth] the game server asks for a newer game version");
        }
        co_await NoInternetPopUp::showAndWaitForRetry();
    }
    context.markAsDone(StartUpServices::backendLoading());
}

ILoadingTaskV2Ptr GameServerLink::authenticateUsingDataTask(ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
    auto list = std::make_shared<LoadingTaskListV2>("ApiAuth.AuthenticateUsingData");
    // Raised by a task rather than here, so building the list does not yet report a load in
    // process. The numbers given with the tasks add up to 100 (1 + 20 + 1 + 10 + 67 + 1).
    list->addTask(LoadingTaskV2::create("start", [this] { loadingInProcess_ = true; }), 1);
    list->addTask(LoadingTaskV2::create("ApiAuth.ServerConnectionTasks",
                                        [this](ILoadingTaskContext& context) { return connect(context); }),
                  20);
    list->addTask(LoadingTaskV2::waitFor(InitialGameLoader::heavyTasks()), 1);
    list->addTask(LoadingTaskV2::create("ManagerLoading", [] { LoadGame::markGameAsReady(); }), 10);
    list->addTask(std::move(finalTask), 67);
    list->addTask(LoadingTaskV2::create("finishLoading",
                                        [this, callback = std::move(callback)] {
                                            // Cleared before the callback, which therefore already
                                            // sees the loading as finished.
                                            loadingInProcess_ = false;
                                            if (callback) callback();
                                            LoadGame::checkTime();
                                        }),
                  1);
    return list;
}

void GameServerLink::reAuthenticateUsingData(ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
    // Keeps the time manager from demanding another reload while this one is pending; connect
    // subscribes again.
    parts_->managersContext.unsubscribeAll();
    auto list = std::make_shared<LoadingTaskListV2>("OneTimeTasks");
    list->addTask(LoadingTaskV2::finish(InitialGameLoader::oneTimeTasks()), 1);
    list->addTask(authenticateUsingDataTask(std::move(finalTask), std::move(callback)), 99);
    LoadingScene::planLoadingTaskForNowOrLater("ApiAuth::reAuthenticateUsingData", LoadingScene::Style::Loading, list,
                                               nullptr);
}

}  // namespace bw::app
