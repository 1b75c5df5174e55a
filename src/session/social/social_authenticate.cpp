/*
 * Keeps the installed log-in provider and gives the answers of an absent one. The async forms wrap
 * the virtual callback forms, so a provider that overrides only logIn and logOut gets working
 * async versions too.
 */
#include "session/social/social_authenticate.h"

#include "core/callbacks/awaitable_callback.h"

namespace bw {

namespace {
std::shared_ptr<SocialAuthenticate>& installed() {
    // Slot: filled when the game is installed.
    static std::shared_ptr<SocialAuthenticate> provider;
    return provider;
}
}  // namespace

std::shared_ptr<SocialAuthenticate> SocialAuthenticate::Instance() {
    // Returns an owning copy, so a caller's provider stays alive even if setInstance replaces it
    // meanwhile.
    return installed();
}
void SocialAuthenticate::setInstance(std::shared_ptr<SocialAuthenticate> provider) {
    installed() = std::move(provider);
}

void SocialAuthenticate::initSDK(GenericCallback<bool> callback) {
    if (callback) callback(false);
}

void SocialAuthenticate::isLoggedIn(GenericCallback<OptionalSocialAuthData> callback) {
    if (callback) callback(std::nullopt);
}

void SocialAuthenticate::logIn(GenericCallback<OptionalSocialAuthData> callback) {
    if (callback) callback(std::nullopt);
}

async::Task<OptionalSocialAuthData> SocialAuthenticate::logInAsync() {
    AwaitableCallback<OptionalSocialAuthData> awaitable;
    // The callback can run before Async() is reached, as it does with the base logIn.
    logIn(awaitable.callback());
    return awaitable.Async();
}

void SocialAuthenticate::logOut(GenericCallback<bool> callback) {
    if (callback) callback(false);
}

async::Task<bool> SocialAuthenticate::logOutAsync() {
    AwaitableCallback<bool> awaitable;
    logOut(awaitable.callback());
    return awaitable.Async();
}

}  // namespace bw
