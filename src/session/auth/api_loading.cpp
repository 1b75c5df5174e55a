/*
 * Repeats the log-in until the game server accepts it, and presents that chain of callbacks as one
 * awaitable task. performApiAuth stores the completion callback and starts a cycle; runCycle then
 * either ends through onEnd or hands a retry to the prompt or the update route. The retry holds a
 * shared_ptr to the object, which keeps it alive while the player decides. The provider lists sent
 * with a log-in or a profile merge are put together here too.
 */
#include "session/auth/api_loading.h"

#include "core/callbacks/awaitable_callback.h"
#include "core/ticker/each_second.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/scheduler.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "record/api/device_token.h"
#include "record/auth/api_user_id.h"
#include "session/auth/api_auth.h"
#include "session/auth/log_in_services.h"

#include <vector>

namespace bw {

namespace {

std::string deviceSalt() {
    std::optional<std::string> salt = engine::Settings::get(std::string(ApiLoading::kDeviceSaltSetting));
    if (!salt || salt->empty()) {
        engine::Log::error("[ApiLoading] The setting \"device.salt\" is missing; the device cannot log in");
        return {};
    }
    return std::move(*salt);
}

}  // namespace

// The token is computed from the same id that goes out as userId, so the two have to change
// together.
SocialAuthData ApiLoading::getDeviceInfo() {
    SocialAuthData device;
    device.providerId = std::string(SocialAuthData::ID_DEVICE);
    const std::string& deviceId = ApiUserId::getUserDeviceId();
    device.userId = deviceId;
    device.token = deviceToken(deviceId, deviceSalt());
    return device;
}

// Never empty, since the device comes last in every case: with Facebook held and no Apple, the
// list is Facebook, device. It is rebuilt for each cycle, so credentials changed between two
// cycles count in the next.
AuthenticationInformation ApiLoading::getAllAuthData() {
    const ApiAuth& auth = ApiAuth::Instance();
    std::vector<SocialAuthData> providers;
    if (const auto facebook = auth.facebookData()) providers.push_back(*facebook);
    if (const auto apple = auth.appleLogInData()) providers.push_back(*apple);
    providers.push_back(getDeviceInfo());
    return ApiV2::createAuthenticationInformation(std::move(providers));
}

AuthenticationInformation ApiLoading::getAuthData(const std::optional<SocialAuthData>& social) {
    std::vector<SocialAuthData> providers;
    if (social) providers.push_back(*social);
    providers.push_back(getDeviceInfo());
    return ApiV2::createAuthenticationInformation(std::move(providers));
}

async::Task<ApiAuthenticateResult> ApiLoading::authenticateUsingDataAsync() {
    return ApiV2::Instance().authenticate(getAllAuthData());
}

async::Task<> ApiLoading::performApiAuth() {
    AwaitableCallback<int> loggedIn(async::Scheduler::require().shutdownToken());
    // Set before the first cycle starts: a cycle that succeeded earlier would find no callback in
    // onEnd, and the wait below would not end. The 0 carries no meaning.
    callback = [fire = loggedIn.callback()] { fire(0); };
    tryToAuthenticate();
    auto waiting = loggedIn.Async();
    co_await waiting;
}

void ApiLoading::tryToAuthenticate() {
    async::fireAndForget(runCycle(shared_from_this()));
}

// Static, with the pointer as a parameter: a coroutine keeps its parameters in its frame, so the
// object outlives the suspension. A retry starts a new cycle instead of looping here.
async::Task<> ApiLoading::runCycle(std::shared_ptr<ApiLoading> self) {
    auto authenticating = self->authenticateUsingDataAsync();
    const ApiAuthenticateResult result = co_await authenticating;
    switch (result) {
        case ApiAuthenticateResult::Failed:
            self->showNoInternetPopUp();
            break;
        case ApiAuthenticateResult::UpdateNeeded:
            self->startUpdateRoute();
            break;
        case ApiAuthenticateResult::Success:
            self->onEnd();
            break;
    }
}

void ApiLoading::showNoInternetPopUp() {
    auto retry = [self = shared_from_this()] { self->tryToAuthenticate(); };
    // The local copy keeps the prompt alive through the call even if the slot is refilled
    // meanwhile.
    const std::shared_ptr<INetworkErrorPrompt> prompt = LogInServices::current().networkErrorPrompt;
    if (prompt) {
        prompt->showNoInternetPopUp(retry);
    } else {
        RetryingNetworkErrorPrompt().showNoInternetPopUp(retry);
    }
}

void ApiLoading::startUpdateRoute() {
    auto retry = [self = shared_from_this()] { self->tryToAuthenticate(); };
    const auto& startRoute = LogInServices::current().startUpdateRoute;
    if (!startRoute) {
        engine::Log::error("[ApiLoading] The game server asks for an update and there is no update route");
        // The pause of 2 seconds keeps an unanswered update request from turning into a tight loop
        // of log-ins.
        EachSecond::waitSeconds(RetryingNetworkErrorPrompt::kRetryDelaySeconds, retry);
        return;
    }
    startRoute(retry);
}

void ApiLoading::onEnd() {
    // Emptied before the call, so a second onEnd, even from inside the callback, does nothing. The
    // explicit nullptr is needed because a moved-from function may still hold something.
    CallbackVoid ending = std::move(callback);
    callback = nullptr;
    if (ending) ending();
}

}  // namespace bw
