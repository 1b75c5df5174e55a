#pragma once

#include "core/callbacks/callback_types.h"
#include "record/api/endpoint_records.h"
#include "record/api/social_auth_data.h"
#include "session/social/log_in_provider.h"

#include <functional>
#include <optional>

namespace bw {

class ApiV2;
class AppleLogIn;

// The screens the social routes open, all over the active scene. The shell fills it at start-up.
class ISocialRouteScreens {
public:
    virtual ~ISocialRouteScreens() = default;

    // The active scene's loading overlay (counted: every show is followed by one hide).
    virtual void showLoadingOverlay() = 0;
    virtual void hideLoadingOverlay() = 0;
    // "SocialLogIn": a picked provider hides the pop-up without its close signal, then reaches onPicked;
    // the player closing it reaches onClosed.
    virtual void openProviderChoice(GenericCallback<LogInProvider> onPicked, CallbackVoid onClosed) = 0;
    // "MergeProfilesPopUp" with both summaries: loading one hides the pop-up and reaches onLoad with it.
    virtual void openMergeProfiles(const MergeProfileResult& result, GenericCallback<MergeProfileDiff> onLoad,
                                   CallbackVoid onClosed) = 0;
    // The network-error pop-up with a retry button.
    virtual void openNetworkErrorWithRetry(CallbackVoid onRetry, CallbackVoid onClosed) = 0;
    // The road of every reload, without a final task or callback.
    virtual void reloadGame() = 0;
};

// The social credentials the log-in holds and sends with every log-in.
class ISocialCredentials {
public:
    virtual ~ISocialCredentials() = default;

    virtual std::optional<SocialAuthData> facebookData() const = 0;
    // Social network credentials are held.
    bool isSocialLoggedIn() const { return facebookData().has_value(); }
    // Social network or sign-in credentials are held.
    bool isLoggedIn() const { return isSocialLoggedIn() || appleLogInData().has_value(); }
    virtual void makeSocialLoggenIn(const SocialAuthData& data) = 0;
    virtual void makeSocialLoggedOut() = 0;
    virtual std::optional<SocialAuthData> appleLogInData() const = 0;
    virtual void setAppleLogInData(std::optional<SocialAuthData> data) = 0;
};

// What the social routes reach in other subsystems; every field is set before a route runs.
struct SocialRouteServices {
    ApiV2* api = nullptr;
    AppleLogIn* apple = nullptr;
    ISocialCredentials* credentials = nullptr;
    ISocialRouteScreens* screens = nullptr;
    // The analytics event of a social log-in.
    std::function<void()> logSocialLogIn;
    // The number of done tasks of the main world.
    std::function<int()> doneMainTasks;

    static SocialRouteServices& current();
    // Throws std::logic_error when a field is missing.
    static SocialRouteServices& checked();
};

}  // namespace bw
