#pragma once

#include "session/social/facebook_params.h"
#include "session/social/social_authenticate.h"

#include <functional>

namespace bw {

// The social network's log-in through its SDK (on Linux, the stand-in of platform/devices).
class FacebookAuthenticate : public SocialAuthenticate {
public:
    explicit FacebookAuthenticate(FacebookParams params);

    const FacebookParams& facebookParams() const { return params_; }
    // Called once the SDK is ready (the analytics provider of the network's app events); may be empty.
    static inline std::function<void()> onSdkReady;

    void initSDK(GenericCallback<bool> callback) override;
    void isLoggedIn(GenericCallback<OptionalSocialAuthData> callback) override;
    void logIn(GenericCallback<OptionalSocialAuthData> callback) override;
    void logOut(GenericCallback<bool> callback) override;

private:
    static void afterInit();
    static OptionalSocialAuthData currentCredentials();

    FacebookParams params_;
};

}  // namespace bw
