#pragma once

#include "core/runtime/manager.h"
#include "platform/async/task.h"
#include "platform/engine/log.h"
#include "record/api/endpoint_records.h"
#include "record/backend/backend_client.h"
#include "record/pending/api_pending_actions.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Api;
class LocalApi;
class IServerTime;

enum class ApiAuthenticateResult { Failed = 0, UpdateNeeded = 1, Success = 2 };

// What the endpoints hand to later subsystems.
struct ApiV2Hooks {
    // The price list of a log-in answer (the economy's price-list manager).
    std::function<void(const JSONObject&)> setNewPriceList;
    // The credentials of a profile merge for a social identity; none: the log-in's own (ApiLoading::getAuthData).
    std::function<AuthenticationInformation(const std::optional<SocialAuthData>&)> getAuthData;
};

// The game's face to the game server: one operation per endpoint with its attempts and time-out. The game's
// instance is Instance(), built by the start-up's factory and dropped at re-login with its client and token. Work still
// in flight keeps a dropped instance alive until it ends.
class ApiV2 : public Manager<ApiV2>, public IPlayerUpdater {
public:
    static constexpr std::string_view kAuthenticatePath = "/api/authenticate/";
    static constexpr std::string_view kUpdatePath = "/api/update-me/";
    static constexpr std::string_view kResetProgressPath = "/api/reset-progress/";
    static constexpr std::string_view kMergeProfilePath = "/api/merge-profile/";
    static constexpr std::string_view kAppleTokenPath = "/api/apple-token/";
    // The server's refusal of a token it does not know or that has expired.
    static constexpr std::string_view kUnauthorized = "unauthorized";

    // The endpoints over the holders, the queue (they become its update request) and the server time, sending
    // through http.
    ApiV2(Api& api, LocalApi& localApi, ApiPendingActions& pendingActions, IServerTime& serverTime,
          net::HttpClient& http, net::SteadyClock& clock = net::SteadyClock::system());
    // The same with an HTTP client of their own.
    ApiV2(Api& api, LocalApi& localApi, ApiPendingActions& pendingActions, IServerTime& serverTime,
          std::unique_ptr<net::HttpClient> ownHttp);
    ~ApiV2() override;
    ApiV2(const ApiV2&) = delete;
    ApiV2& operator=(const ApiV2&) = delete;

    // Once per instance: creates the client when GameConfig names a game server, and makes the server-time
    // manager's update-required flag reach LoadGame::updateBackendTime (in the managers' context, without the
    // flag's current value).
    void init() override;
    BackendClient* mainBackend() const { return mainBackend_.get(); }
    // A request of this instance is under way (between its attempts too).
    bool hasCallsInFlight() const { return requestsInFlight_ > 0; }
    const std::optional<std::string>& countryCode() const { return countryCode_; }

    ApiV2Hooks hooks;
    // Process-wide: what every new game instance starts with. The game fills them once at start-up.
    static ApiV2Hooks& gameHooks();

    // The attempts loop shared by every endpoint: a success ends it; every other answer is followed by the
    // next attempt, with the time-out times 1.5 rounded. When the server refuses the token (it expired), logs in
    // again with the credentials of the last log-in and sends the request once more (log-in and update-me
    // excepted: the update hands its batch back to the queue first, for the log-in to deliver).
    template <JsonReadableRecord TResponse, JsonWritableRecord TRequest>
    async::Task<BackendPlayerResponse<TResponse>> makeRequest(std::string endpoint, const TRequest* request,
                                                              std::optional<BackendRequestConfig> config);

    async::Task<ApiAuthenticateResult> authenticate(AuthenticationInformation information);
    // When the server refuses the token (it expired), logs in again with the credentials of the last log-in,
    // which delivers the queue as the update would have; true when that log-in succeeded.
    async::Task<bool> updatePlayerFromBackend(int timeoutSeconds) override;
    async::Task<bool> resetProgress();
    async::Task<std::optional<MergeProfileResult>> mergeProfile(std::optional<SocialAuthData> social,
                                                                std::optional<std::string> preferedId);
    async::Task<std::optional<MergeProfileResult>> softMergeProfile(SocialAuthData social);
    async::Task<std::optional<MergeProfileResult>> hardMergeProfile(SocialAuthData social, MergeProfileDiff chosen);
    async::Task<std::optional<SocialAuthData>> exchangeAppleLogInTemporaryToken(SocialAuthData temporary);
    // The store stand-in's charge of a product, recorded by the game server: its receipt id, or none.
    async::Task<std::optional<std::string>> chargeStorePurchase(std::string productId);

    // Makes the answer's player the current record, with the still-queued actions replayed onto it.
    void readAndSavePlayer(const IResponseWithPlayer& answer);
    // The game's version and the running platform's name with the given providers.
    static AuthenticationInformation createAuthenticationInformation(std::vector<SocialAuthData> providers);

private:
    void subscribeToServerTime();
    template <typename TResponse>
    static bool isTokenRefused(const BackendPlayerResponse<TResponse>& answer) {
        return answer.requestStatus == RequestResultStatus::BackendFailed && answer.error &&
               answer.error->message == kUnauthorized;
    }
    // Logs in again with the credentials of the last log-in; true when that log-in succeeded.
    async::Task<bool> logInAgain();
    // When the server refused the batch for one of its parcels: sets that parcel aside, puts the rest back and
    // answers true, to send again (ApiPendingActions::setAsideRefusedParcel).
    template <JsonReadableRecord TResponse>
    bool setAsideRefusedParcel(const BackendPlayerResponse<TResponse>& answer,
                               const std::optional<ApiPendingActions::Parcels>& batch, std::string_view url) {
        return answer.requestStatus == RequestResultStatus::BackendFailed &&
               pendingActions_.setAsideRefusedParcel(batch, answer.error, url);
    }

    // Counts a request from its start to its end, however it ends.
    class RequestInFlight {
    public:
        explicit RequestInFlight(int& count) : count_(count) { ++count_; }
        ~RequestInFlight() { --count_; }
        RequestInFlight(const RequestInFlight&) = delete;
        RequestInFlight& operator=(const RequestInFlight&) = delete;

    private:
        int& count_;
    };

    Api& api_;
    LocalApi& localApi_;
    ApiPendingActions& pendingActions_;
    IServerTime& serverTime_;
    std::unique_ptr<net::HttpClient> ownHttp_;
    net::HttpClient& http_;
    net::SteadyClock& clock_;
    std::unique_ptr<BackendClient> mainBackend_;
    bool initMade_ = false;
    std::optional<std::string> countryCode_;
    // The credentials of the last successful log-in, for logging in again when the token expires.
    std::optional<AuthenticationInformation> lastLogIn_;
    int requestsInFlight_ = 0;
};

template <JsonReadableRecord TResponse, JsonWritableRecord TRequest>
async::Task<BackendPlayerResponse<TResponse>> ApiV2::makeRequest(std::string endpoint, const TRequest* request,
                                                                 std::optional<BackendRequestConfig> config) {
    const auto keepAlive = weak_from_this().lock();
    if (!mainBackend_) co_return BackendResponse<TResponse>::failed(RequestResultStatus::NetworkFailed);
    const RequestInFlight inFlight(requestsInFlight_);
    BackendRequestConfig attemptConfig = config.value_or(BackendRequestConfig{});
    const JSONObject body = backendRequestBody(request);
    BackendPlayerResponse<TResponse> answer;
    for (int attempt = 0; attempt < attemptConfig.retries; ++attempt) {
        if (attempt > 0) {
            engine::Log::log(fmt::format("Retrying [{}/{}]", attempt + 1, attemptConfig.retries));
            attemptConfig.timeoutSeconds = static_cast<std::int32_t>(std::lround(attemptConfig.timeoutSeconds * 1.5));
        }
        auto sending = mainBackend_->sendRequest<TResponse>(endpoint, attemptConfig, body);
        answer = co_await sending;
        if (answer.success) break;
    }
    if (isTokenRefused(answer) && endpoint != kAuthenticatePath && endpoint != kUpdatePath) {
        auto loggingIn = logInAgain();
        if (co_await loggingIn) {
            auto sending = mainBackend_->sendRequest<TResponse>(endpoint, attemptConfig, body);
            answer = co_await sending;
        }
    }
    co_return answer;
}

}  // namespace bw
