/*
 * Signs in through the platform's Apple service and trades the temporary identity token for a
 * lasting credential at the game server. logIn waits on a callback that travels through
 * startPlatformLogIn into processToken. The result is kept in latestData_ and, when there is one,
 * in secured storage for later runs; dataLoaded_ says that memory, not storage, now has the
 * answer.
 */
#include "session/social/apple_log_in.h"

#include "core/callbacks/awaitable_callback.h"
#include "core/secure/secured_key_value.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/log.h"
#include "session/social/apple_log_in_host.h"

#include <fmt/format.h>

namespace bw {

devices::SignInServiceManager* AppleLogIn::manager() const {
    return host_ ? host_->manager() : nullptr;
}

async::Task<OptionalSocialAuthData> AppleLogIn::isLoggedIn() {
    if (!dataLoaded_) {
        auto stored = SecuredKeyValue::read<SocialAuthData>(STORAGE_KEY, SocialAuthData{});
        // A record without a user id, such as the default for a missing key, counts as not logged
        // in.
        if (stored.userId && !stored.userId->empty())
            latestData_ = std::move(stored);
        else
            latestData_.reset();
        dataLoaded_ = true;
    }
    co_return latestData_;
}

void AppleLogIn::initManager() {
    if (isInitMade_) return;
    host_ = AppleLogInHost::create();
    // Set even when no host came back, so creation is tried only once.
    isInitMade_ = true;
}

async::Task<OptionalSocialAuthData> AppleLogIn::logIn() {
    initManager();
    AwaitableCallback<OptionalSocialAuthData> awaitable;
    if (!manager()) {
        engine::Log::error("[AppleLogin] not supported");
        co_return std::nullopt;
    }
    // Checked before the platform log-in starts, because processToken uses tokenExchange_ without
    // a check.
    if (!tokenExchange_) {
        engine::Log::error("[AppleLogin] init is not called");
        co_return std::nullopt;
    }
    startPlatformLogIn(awaitable.callback());
    co_return co_await awaitable.Async();
}

// Every outcome has to end in the callback, or logIn stays suspended; another kind of credential
// and an error both answer none. The object must live until the platform has answered and the
// exchange is over.
void AppleLogIn::startPlatformLogIn(GenericCallback<OptionalSocialAuthData> callback) {
    manager()->loginWithAppleId(
        [this, callback](const devices::SignInCredential& credential) {
            const auto* appleId = std::get_if<devices::SignInIdCredential>(&credential);
            if (!appleId) {
                callback(std::nullopt);
                return;
            }
            SocialAuthData temporary;
            temporary.providerId = std::string(SocialAuthData::ID_APPLE_LOGIN);
            temporary.token = std::string(appleId->identityToken.begin(), appleId->identityToken.end());
            temporary.userId = appleId->user;
            async::fireAndForget(processToken(std::move(temporary), callback));
        },
        [callback](const devices::SignInError& error) {
            engine::Log::error(fmt::format("[Apple login error] {} {}", error.code, error.localizedDescription));
            callback(std::nullopt);
        });
}

async::Task<> AppleLogIn::processToken(SocialAuthData temporary, GenericCallback<OptionalSocialAuthData> callback) {
    OptionalSocialAuthData lasting = co_await tokenExchange_->exchangeAppleLogInTemporaryToken(std::move(temporary));
    if (lasting) SecuredKeyValue::writeAsyncLater(std::string(STORAGE_KEY), *lasting);
    latestData_ = lasting;
    // From here isLoggedIn answers from memory, without depending on whether the delayed write has
    // been made.
    dataLoaded_ = true;
    engine::Log::log(fmt::format("[AppleLogin] temporary credential exchanged: {}", lasting ? "kept" : "refused"));
    if (callback) callback(std::move(lasting));
}

async::Task<> AppleLogIn::logOut() {
    latestData_.reset();
    // Stays true, so the next isLoggedIn answers none without reading storage again.
    dataLoaded_ = true;
    SecuredKeyValue::deleteKey(STORAGE_KEY);
    co_return;
}

}  // namespace bw
