/*
 * Answers log-in requests through the one current SDK object and turns its state into credentials.
 * Each request hands CallbackUtilities a lambda that reports through done, and a fallback of false
 * or no credentials. Start-up and log-in end in SDK callbacks that carry no result, so the answer
 * is read from the SDK's state at that moment.
 */
#include "session/social/facebook_authenticate.h"

#include "core/callbacks/callback_utilities.h"
#include "platform/devices/social/social_network_stand_in.h"
#include "platform/engine/log.h"

#include <fmt/format.h>

#include <exception>

namespace bw {

namespace {
devices::SocialNetworkStandIn& sdk() {
    return devices::SocialNetworkStandIn::current();
}
}  // namespace

FacebookAuthenticate::FacebookAuthenticate(FacebookParams params) : params_(std::move(params)) {}

void FacebookAuthenticate::afterInit() {
    // A std::exception from the hook or the SDK is logged and goes no further, so initSDK still
    // reaches done. The steps after the throw are skipped.
    try {
        // Runs before the check below, so the hook is called even when the SDK did not initialise.
        if (onSdkReady) onSdkReady();
        if (!sdk().isInitialized()) return;
        sdk().activateApp();
        sdk().setAutoLogAppEventsEnabled(false);
        sdk().setAdvertiserIdCollectionEnabled(true);
    } catch (const std::exception& failure) {
        engine::Log::error(fmt::format("[Facebook] after init: {}", failure.what()));
    }
}

// Needs both a logged-in SDK and a token. A log-in that leaves the SDK logged out therefore
// reports no credentials.
OptionalSocialAuthData FacebookAuthenticate::currentCredentials() {
    if (!sdk().isLoggedIn()) return std::nullopt;
    const auto token = sdk().currentAccessToken();
    if (!token) return std::nullopt;
    SocialAuthData data;
    data.providerId = std::string(SocialAuthData::ID_FACEBOOK);
    data.token = token->tokenString;
    data.userId = token->userId;
    return data;
}

void FacebookAuthenticate::initSDK(GenericCallback<bool> callback) {
    CallbackUtilities::callMethodWithCallback<bool>(
        [](GenericCallback<bool> done) {
            // An SDK that is already up is not initialised again, but afterInit is repeated, so
            // onSdkReady has to bear more than one call.
            if (sdk().isInitialized()) {
                afterInit();
                done(true);
                return;
            }
            sdk().init([done] {
                afterInit();
                done(sdk().isInitialized());
            });
        },
        std::move(callback), false);
}

void FacebookAuthenticate::isLoggedIn(GenericCallback<OptionalSocialAuthData> callback) {
    CallbackUtilities::callMethodWithCallback<OptionalSocialAuthData>(
        [](GenericCallback<OptionalSocialAuthData> done) { done(currentCredentials()); }, std::move(callback),
        std::nullopt);
}

void FacebookAuthenticate::logIn(GenericCallback<OptionalSocialAuthData> callback) {
    // The permissions are copied into the lambda, so it does not depend on this object's lifetime.
    CallbackUtilities::callMethodWithCallback<OptionalSocialAuthData>(
        [permissions = params_.permissions](GenericCallback<OptionalSocialAuthData> done) {
            sdk().logInWithReadPermissions(permissions, [done] { done(currentCredentials()); });
        },
        std::move(callback), std::nullopt);
}

void FacebookAuthenticate::logOut(GenericCallback<bool> callback) {
    CallbackUtilities::callMethodWithCallback<bool>(
        [](GenericCallback<bool> done) {
            sdk().logOut();
            done(true);
        },
        std::move(callback), false);
}

}  // namespace bw
