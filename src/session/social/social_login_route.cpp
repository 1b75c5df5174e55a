/*
 * Runs one log-in attempt from the choice of a provider to a single success flag. Both provider
 * paths store the new credentials and then go through mergeProfile, which logs out again when the
 * merge fails. The route object has no fixed owner: the pop-up callbacks and the two outer
 * coroutines hold shared pointers to it, so it lives as long as a step is pending.
 */
#include "session/social/social_login_route.h"

#include "core/time/backend_time.h"
#include "core/time/key_value_reader_backend_time.h"
#include "platform/async/fire_and_forget.h"
#include "session/social/apple_log_in.h"
#include "session/social/fb_login_manager.h"
#include "session/social/social_authenticate.h"
#include "session/social/social_ensure_profiles_merged_route.h"
#include "session/social/social_route_services.h"

namespace bw {

namespace {
KeyValueReaderBackendTime lastPrompt() {
    return KeyValueReaderBackendTime(std::string(SocialLoginRoute::kLastPromptKey));
}
}  // namespace

SocialLoginRoute::SocialLoginRoute(SocialRouteServices& services, LogInProvider provider, CallbackSuccess callback)
    : services_(services), provider_(provider), callback_(std::move(callback)) {}

void SocialLoginRoute::logIn(LogInProvider provider, CallbackSuccess callback) {
    if (!FBLoginManager::Instance().isFacebookAllowed()) {
        if (callback) callback(false);
        return;
    }
    std::make_shared<SocialLoginRoute>(SocialRouteServices::checked(), provider, std::move(callback))->start();
}

void SocialLoginRoute::start() {
    if (provider_ == LogInProvider::Any)
        pickAProvider();
    else
        finishWithProvider(provider_);
}

void SocialLoginRoute::showPickProviderPopUp() {
    // The pointer made in logIn is a temporary, so these two lambdas are what keeps the route
    // alive while the pop-up is open.
    const auto self = shared_from_this();
    services_.screens->openProviderChoice([self](LogInProvider picked) { self->finishWithProvider(picked); },
                                          [self] { self->onEnd(false); });
}

void SocialLoginRoute::finishWithProvider(LogInProvider provider) {
    switch (provider) {
        case LogInProvider::Facebook:
            finishWithFacebook();
            return;
        case LogInProvider::Apple:
            finishWithApple();
            return;
        // Any names no provider to log in with; if the choice ever returned it, the attempt would
        // end as failed instead of asking again.
        case LogInProvider::Any:
            break;
    }
    onEnd(false);
}

void SocialLoginRoute::finishWithFacebook() {
    // Credentials already held end the attempt as a success at once, with no new log-in and no
    // merge.
    if (services_.credentials->isSocialLoggedIn()) {
        onEnd(true);
        return;
    }
    async::fireAndForget(performFacebookLogIn());
}

void SocialLoginRoute::finishWithApple() {
    async::fireAndForget(performLogInWithApple());
}

async::Task<> SocialLoginRoute::performFacebookLogIn() {
    // Keeps the route alive across the wait; loginStart and mergeProfile take no pointer of their
    // own and rely on this one.
    const auto self = shared_from_this();
    const bool success = co_await loginStart();
    onEnd(success);
}

async::Task<bool> SocialLoginRoute::loginStart() {
    services_.screens->showLoadingOverlay();
    std::optional<SocialAuthData> credentials;
    if (const auto provider = SocialAuthenticate::Instance()) credentials = co_await provider->logInAsync();
    // Hidden before the result is looked at, so a failed log-in balances the show above as well.
    services_.screens->hideLoadingOverlay();
    if (!credentials) co_return false;
    services_.credentials->makeSocialLoggenIn(*credentials);
    co_return co_await mergeProfile(std::move(*credentials));
}

async::Task<> SocialLoginRoute::performLogInWithApple() {
    const auto self = shared_from_this();
    services_.screens->showLoadingOverlay();
    auto credentials = co_await services_.apple->logIn();
    services_.screens->hideLoadingOverlay();
    if (!credentials) {
        onEnd(false);
        co_return;
    }
    services_.credentials->setAppleLogInData(credentials);
    const bool success = co_await mergeProfile(std::move(*credentials));
    onEnd(success);
}

async::Task<bool> SocialLoginRoute::mergeProfile(SocialAuthData credentials) {
    // Clears the merge mark first, so a mark left by an earlier log-in can't make the new
    // credentials count as merged.
    SocialEnsureProfilesMergedRoute::onLogIn();
    const auto result = co_await SocialEnsureProfilesMergedRoute::startRoute(std::move(credentials));
    if (!result.success) {
        co_await logOut();
        co_return false;
    }
    services_.logSocialLogIn();
    if (result.isReloginRequired) services_.screens->reloadGame();
    co_return true;
}

void SocialLoginRoute::onEnd(bool success) {
    // The callback is moved out and the field emptied before the call, so a second onEnd does
    // nothing, even one made from inside the callback.
    if (!callback_) return;
    const auto callback = std::move(callback_);
    callback_ = nullptr;
    callback(success);
}

async::Task<bool> SocialLoginRoute::logOut() {
    if (!FBLoginManager::Instance().isFacebookAllowed()) co_return false;
    SocialRouteServices& services = SocialRouteServices::checked();
    services.screens->showLoadingOverlay();
    bool loggedOut = false;
    if (const auto provider = SocialAuthenticate::Instance()) loggedOut = co_await provider->logOutAsync();
    co_await services.apple->logOut();
    services.credentials->setAppleLogInData(std::nullopt);
    services.screens->hideLoadingOverlay();
    // The Apple data is cleared in any case, while the social network credentials and the merge
    // mark go only when the provider reports a log-out.
    if (!loggedOut) co_return false;
    services.credentials->makeSocialLoggedOut();
    SocialEnsureProfilesMergedRoute::onLogOut();
    co_return true;
}

bool SocialLoginRoute::shouldShowRoute() {
    if (!FBLoginManager::Instance().isFacebookAllowed()) return false;
    const SocialRouteServices& services = SocialRouteServices::checked();
    if (services.credentials->isLoggedIn()) return false;
    // Any stored time means that the prompt was already used, however long ago that was.
    if (lastPrompt().value().isTimeSet()) return false;
    // The comparison is strict: with 29 done tasks the prompt stays away, with 30 it may show.
    return services.doneMainTasks() > kPromptDoneTasks;
}

void SocialLoginRoute::miniRoute(CallbackVoid next) {
    if (!shouldShowRoute()) {
        if (next) next();
        return;
    }
    // Stored before the choice opens, so closing it or failing to log in still uses up the prompt.
    lastPrompt().setValue(BackendTime::Now());
    logIn(LogInProvider::Any, [next = std::move(next)](bool) {
        if (next) next();
    });
}

}  // namespace bw
