/*
 * Sends the game's requests to the backend and puts the players it answers with into Api and
 * LocalApi. init comes first, as it makes the client that authenticate and updatePlayerFromBackend
 * check for. Both send a parcel of pending actions along and, by the outcome, confirm it or return
 * it. authenticate also sets the access token and keeps the log-in data that logInAgain uses when
 * an update's token is refused.
 */
#include "session/api/api_v2.h"

#include "config/game_config.h"
#include "config/remote/remote_config_manager.h"
#include "core/time/backend_time_manager.h"
#include "platform/engine/engine.h"
#include "record/api/store_charge_records.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/services/server_time.h"
#include "session/auth/api_loading.h"
#include "shell/loading_scene/load_game.h"

namespace bw {

namespace {

BackendRequestConfig attempts(int retries, int timeoutSeconds) {
    BackendRequestConfig config;
    config.retries = retries;
    config.timeoutSeconds = timeoutSeconds;
    return config;
}

}  // namespace

ApiV2::ApiV2(Api& api, LocalApi& localApi, ApiPendingActions& pendingActions, IServerTime& serverTime,
             net::HttpClient& http, net::SteadyClock& clock)
    : api_(api),
      localApi_(localApi),
      pendingActions_(pendingActions),
      serverTime_(serverTime),
      http_(http),
      clock_(clock) {
    // Registers this object's address, which the destructor withdraws, so the pending actions have
    // to outlive this object.
    pendingActions.setPlayerUpdater(this);
}

// http_ is initialised from *ownHttp_, so the client must not be null and ownHttp_ has to be
// declared before http_ in the class: members are initialised in declaration order, whatever this
// list says.
ApiV2::ApiV2(Api& api, LocalApi& localApi, ApiPendingActions& pendingActions, IServerTime& serverTime,
             std::unique_ptr<net::HttpClient> ownHttp)
    : api_(api),
      localApi_(localApi),
      pendingActions_(pendingActions),
      serverTime_(serverTime),
      ownHttp_(std::move(ownHttp)),
      http_(*ownHttp_),
      clock_(net::SteadyClock::system()) {
    pendingActions.setPlayerUpdater(this);
}

ApiV2::~ApiV2() {
    pendingActions_.clearPlayerUpdater(this);
}

ApiV2Hooks& ApiV2::gameHooks() {
    // Slot: filled when the game is installed.
    static ApiV2Hooks hooks;
    return hooks;
}

void ApiV2::init() {
    if (initMade_) return;
    // Set before the configuration is asked for, so a later call does not try again. Without a
    // client, authenticate and updatePlayerFromBackend fail at their first check.
    initMade_ = true;
    if (auto config = GameConfig::NewBackendConfig())
        mainBackend_ = std::make_unique<BackendClient>(std::move(*config), http_, clock_);
    subscribeToServerTime();
}

void ApiV2::subscribeToServerTime() {
    BackendTimeManager* timeManager = BackendTimeManager::Instance();
    if (!timeManager) return;
    // The handler captures nothing of this object, so it does not depend on its lifetime.
    timeManager->isBackendTimeUpdateRequired().subscribe(
        &localApi_.ManagersContext(), [](bool isRequired) { LoadGame::updateBackendTime(isRequired); }, true);
}

AuthenticationInformation ApiV2::createAuthenticationInformation(std::vector<SocialAuthData> providers) {
    AuthenticationInformation information;
    information.providers = std::move(providers);
    information.platform = engine::Engine::current().application().platformName();
    information.version = GameConfig::GameVersion();
    return information;
}

// Success needs a player and an access token that is not empty. Every failure after the parcel was
// taken returns it, so its actions can go with a later request.
async::Task<ApiAuthenticateResult> ApiV2::authenticate(AuthenticationInformation information) {
    // Keeps this object alive across the co_await when a shared_ptr owns it; otherwise lock gives
    // null and the caller has to keep it alive. The other requests do the same.
    const auto keepAlive = weak_from_this().lock();
    if (!mainBackend_) co_return ApiAuthenticateResult::Failed;
    AuthenticateEndpointRequest request;
    request.authenticationInformation = std::move(information);
    BackendPlayerResponse<AuthenticateEndpointResponse> answer;
    do {
        // Taken anew in each round, since the loop sends again when setAsideRefusedParcel returns
        // true. The request then holds the last parcel, the one to confirm or return.
        request.pendingActions = pendingActions_.takePendingActions();
        auto sending = makeRequest<AuthenticateEndpointResponse>(std::string(kAuthenticatePath), &request,
                                                                 attempts(3, BackendClient::LONG_TIMEOUT));
        answer = co_await sending;
    } while (setAsideRefusedParcel(answer, request.pendingActions, kAuthenticatePath));
    auto giveBack = [&] { pendingActions_.returnPendingActions(request.pendingActions, kAuthenticatePath); };
    if (answer.requestStatus != RequestResultStatus::Success) {
        giveBack();
        if (answer.data) engine::Log::exception("[ApiV2] authenticate no player returned");
        co_return ApiAuthenticateResult::Failed;
    }
    const AuthenticateEndpointResponse& data = *answer.data;
    if (data.forceUpdate) {
        giveBack();
        co_return ApiAuthenticateResult::UpdateNeeded;
    }
    // Comes before readAndSavePlayer, which reads the device time from serverTime_ for the record.
    // A time of 0 leaves the clock as it was.
    if (answer.backendTime > 0) serverTime_.setBackendTime(answer.backendTime);
    if (!data.player || !data.accessToken || data.accessToken->empty()) {
        giveBack();
        engine::Log::exception("[ApiV2] authenticate no player returned");
        co_return ApiAuthenticateResult::Failed;
    }
    // Settles the delivered parcel before readAndSavePlayer applies pending actions to the new
    // record.
    pendingActions_.confirmDelivery();
    mainBackend_->setAccessToken(data.accessToken);
    // Stored only after a success, so logInAgain repeats a log-in that the server has accepted.
    lastLogIn_ = request.authenticationInformation;
    readAndSavePlayer(data);
    if (hooks.setNewPriceList) hooks.setNewPriceList(data.priceList);
    countryCode_ = data.countryCode;
    RemoteConfigManager::Instance().setRemoteConfig(data.remoteConfig);
    co_return ApiAuthenticateResult::Success;
}

async::Task<bool> ApiV2::updatePlayerFromBackend(int timeoutSeconds) {
    const auto keepAlive = weak_from_this().lock();
    if (!mainBackend_) co_return false;
    UpdateEndpointRequest request;
    BackendPlayerResponse<UpdateEndpointResponse> answer;
    do {
        request.pendingActions = pendingActions_.takePendingActions();
        auto sending =
            makeRequest<UpdateEndpointResponse>(std::string(kUpdatePath), &request, attempts(2, timeoutSeconds));
        answer = co_await sending;
    } while (setAsideRefusedParcel(answer, request.pendingActions, kUpdatePath));
    if (answer.success && answer.data && answer.data->player) {
        pendingActions_.confirmDelivery();
        readAndSavePlayer(*answer.data);
        co_return true;
    }
    // Returned before the new log-in, because authenticate takes the pending actions itself and
    // would otherwise send without these.
    pendingActions_.returnPendingActions(request.pendingActions, kUpdatePath);
    if (!isTokenRefused(answer)) co_return false;
    auto loggingIn = logInAgain();
    // authenticate saves the player as well, so its success counts as the update's. It does not
    // start an update, so a refused token leads to one new log-in, not a loop.
    co_return co_await loggingIn;
}

async::Task<bool> ApiV2::logInAgain() {
    const auto keepAlive = weak_from_this().lock();
    if (!lastLogIn_) co_return false;
    engine::Log::warning("[ApiV2] the server refused the access token; logging in again");
    auto loggingIn = authenticate(*lastLogIn_);
    co_return co_await loggingIn == ApiAuthenticateResult::Success;
}

async::Task<bool> ApiV2::resetProgress() {
    const auto keepAlive = weak_from_this().lock();
    const EmptyData request;
    auto sending =
        makeRequest<EmptyData>(std::string(kResetProgressPath), &request, attempts(1, BackendClient::LONG_TIMEOUT));
    const auto answer = co_await sending;
    if (!answer.success || !answer.data) co_return false;
    // Reached only once the server has answered; a failed reset leaves the time as it was.
    serverTime_.markTimeAsInvalid();
    co_return true;
}

// Shared by both merges: the soft one sends no preferedId, the hard one the playerId of the chosen
// side. An empty result can mean that the request failed.
async::Task<std::optional<MergeProfileResult>> ApiV2::mergeProfile(std::optional<SocialAuthData> social,
                                                                   std::optional<std::string> preferedId) {
    const auto keepAlive = weak_from_this().lock();
    ApiMergeProfileRequest request;
    request.authenticationInformation = hooks.getAuthData ? hooks.getAuthData(social) : ApiLoading::getAuthData(social);
    request.preferedId = std::move(preferedId);
    auto sending = makeRequest<ApiMergeProfileResponse>(std::string(kMergeProfilePath), &request,
                                                        attempts(1, BackendClient::LONG_TIMEOUT));
    const auto answer = co_await sending;
    if (!answer.success || !answer.data) co_return std::nullopt;
    co_return answer.data->playerMergeProfileResult;
}

async::Task<std::optional<MergeProfileResult>> ApiV2::softMergeProfile(SocialAuthData social) {
    const auto keepAlive = weak_from_this().lock();
    auto merging = mergeProfile(std::move(social), std::nullopt);
    co_return co_await merging;
}

async::Task<std::optional<MergeProfileResult>> ApiV2::hardMergeProfile(SocialAuthData social, MergeProfileDiff chosen) {
    const auto keepAlive = weak_from_this().lock();
    auto merging = mergeProfile(std::move(social), chosen.playerId);
    co_return co_await merging;
}

async::Task<std::optional<SocialAuthData>> ApiV2::exchangeAppleLogInTemporaryToken(SocialAuthData temporary) {
    const auto keepAlive = weak_from_this().lock();
    ApiAppleTokenRequest request;
    request.token = std::move(temporary);
    // The answer is read as the request's own type, and its token field then holds the exchanged
    // data.
    auto sending = makeRequest<ApiAppleTokenRequest>(std::string(kAppleTokenPath), &request,
                                                     attempts(2, BackendClient::LONG_TIMEOUT));
    const auto answer = co_await sending;
    if (!answer.success || !answer.data) co_return std::nullopt;
    co_return answer.data->token;
}

async::Task<std::optional<std::string>> ApiV2::chargeStorePurchase(std::string productId) {
    const auto keepAlive = weak_from_this().lock();
    StoreChargeRequest request;
    request.productId = std::move(productId);
    auto sending = makeRequest<StoreChargeResponse>(std::string(kStoreChargePath), &request,
                                                    attempts(2, BackendClient::LONG_TIMEOUT));
    const auto answer = co_await sending;
    // An empty receipt id counts as a failure, so a caller that gets a value can rely on it not
    // being empty.
    if (!answer.success || !answer.data || answer.data->receiptId.empty()) co_return std::nullopt;
    co_return answer.data->receiptId;
}

void ApiV2::readAndSavePlayer(const IResponseWithPlayer& answer) {
    if (!answer.player) return;
    PlayerPtr record = PlayerReader::readPlayerFromResponse(*answer.player, serverTime_.deviceNow());
    // Applied before either holder gets the record, so actions still pending stay visible when the
    // server's state replaces the player. Until the pending actions are loaded, the record is
    // passed on without them.
    if (pendingActions_.isLoaded()) pendingActions_.applyPendingActions(*record);
    api_.setPlayerFromBackend(record);
    localApi_.setPlayerFromBackend(record->mergeData);
}

}  // namespace bw
