#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/async/task.h"
#include "record/api/social_auth_data.h"

#include <memory>
#include <optional>

namespace bw {

using OptionalSocialAuthData = std::optional<SocialAuthData>;

// A provider's log-in. The base answers as a provider that is not there: false, or no credentials.
class SocialAuthenticate {
public:
    virtual ~SocialAuthenticate() = default;

    // The installed provider (Social::init sets it); none before.
    static std::shared_ptr<SocialAuthenticate> Instance();
    static void setInstance(std::shared_ptr<SocialAuthenticate> provider);

    virtual void initSDK(GenericCallback<bool> callback);
    virtual void isLoggedIn(GenericCallback<OptionalSocialAuthData> callback);
    virtual void logIn(GenericCallback<OptionalSocialAuthData> callback);
    virtual async::Task<OptionalSocialAuthData> logInAsync();
    virtual void logOut(GenericCallback<bool> callback);
    virtual async::Task<bool> logOutAsync();
};

}  // namespace bw
