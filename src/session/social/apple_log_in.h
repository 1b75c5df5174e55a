#pragma once

#include "core/callbacks/callback_types.h"
#include "core/runtime/singleton.h"
#include "platform/async/task.h"
#include "platform/devices/social/sign_in_service_stand_in.h"
#include "platform/engine/ref.h"
#include "record/api/social_auth_data.h"
#include "session/social/i_apple_token_exchange.h"
#include "session/social/social_authenticate.h"

#include <string_view>

namespace bw {

class AppleLogInHost;

// The sign-in service's log-in: its permanent credentials, kept in the enciphered store.
class AppleLogIn : public Singleton<AppleLogIn> {
public:
    static constexpr std::string_view STORAGE_KEY = "apple-id.credentials";

    AppleLogIn() = default;

    void init(IAppleTokenExchange* tokenExchange) { tokenExchange_ = tokenExchange; }

    // The held credentials; read from the store once.
    async::Task<OptionalSocialAuthData> isLoggedIn();
    // The service's log-in, then the exchange of its temporary credential; none on any failure.
    async::Task<OptionalSocialAuthData> logIn();
    // Forgets the credentials, here and in the store.
    async::Task<> logOut();
    // Exchanges the temporary credential on the game server, keeps the answer and hands it to the callback.
    async::Task<> processToken(SocialAuthData temporary, GenericCallback<OptionalSocialAuthData> callback);
    void initManager();

    bool isInitMade() const { return isInitMade_; }
    bool dataLoaded() const { return dataLoaded_; }
    const OptionalSocialAuthData& latestData() const { return latestData_; }
    devices::SignInServiceManager* manager() const;

private:
    void startPlatformLogIn(GenericCallback<OptionalSocialAuthData> callback);

    bool isInitMade_ = false;
    engine::Ref<AppleLogInHost> host_;
    OptionalSocialAuthData latestData_;
    bool dataLoaded_ = false;
    IAppleTokenExchange* tokenExchange_ = nullptr;
};

}  // namespace bw
