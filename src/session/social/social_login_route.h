#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/async/task.h"
#include "record/api/social_auth_data.h"
#include "session/social/log_in_provider.h"

#include <memory>
#include <string_view>

namespace bw {

struct SocialRouteServices;

// Ties a social account to the player: pick a provider, log in with it, make sure the profiles are merged
// and reload the game when the merge changed the profile. One object per attempt, alive until its callback.
class SocialLoginRoute : public std::enable_shared_from_this<SocialLoginRoute> {
public:
    static constexpr std::string_view kLastPromptKey = "social-login-route.last";
    // The launch prompt shows once more than this many main-world tasks are done.
    static constexpr int kPromptDoneTasks = 29;

    // With social log-in switched off, the callback gets false at once.
    static void logIn(LogInProvider provider, CallbackSuccess callback);
    // Logs out of every provider; false at once with social log-in switched off.
    static async::Task<bool> logOut();
    static bool shouldShowRoute();
    // The launch prompt: at most once per installation; next runs when it is done, whatever the result.
    static void miniRoute(CallbackVoid next);

    SocialLoginRoute(SocialRouteServices& services, LogInProvider provider, CallbackSuccess callback);

private:
    void start();
    void pickAProvider() { showPickProviderPopUp(); }
    void showPickProviderPopUp();
    void finishWithProvider(LogInProvider provider);
    void finishWithFacebook();
    void finishWithApple();
    async::Task<> performFacebookLogIn();
    async::Task<> performLogInWithApple();
    async::Task<bool> loginStart();
    async::Task<bool> mergeProfile(SocialAuthData credentials);
    void onEnd(bool success);

    SocialRouteServices& services_;
    LogInProvider provider_;
    CallbackSuccess callback_;
};

}  // namespace bw
