#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "session/social/apple_log_in.h"
#include "session/social/facebook_authenticate.h"
#include "session/social/fb_login_manager.h"
#include "session/social/social.h"
#include "session/social/social_fixture.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using devices::SocialNetworkStandIn;

// Answers every exchange with the permanent credentials it holds (none: the server refused).
class ScriptedTokenExchange : public IAppleTokenExchange {
public:
    async::Task<std::optional<SocialAuthData>> exchangeAppleLogInTemporaryToken(SocialAuthData temporary) override {
        received.push_back(temporary);
        co_return answer;
    }
    std::optional<SocialAuthData> answer;
    std::vector<SocialAuthData> received;
};

SocialAuthData appleCredentials(std::string user, std::string token) {
    SocialAuthData data;
    data.providerId = std::string(SocialAuthData::ID_APPLE_LOGIN);
    data.userId = std::move(user);
    data.token = std::move(token);
    return data;
}

template <typename T>
struct Received {
    std::optional<T> value;
    int calls = 0;
    GenericCallback<T> callback() {
        return [this](T answer) {
            value = std::move(answer);
            ++calls;
        };
    }
};

class FacebookProviderTest : public test::SocialFixture {
protected:
    FacebookAuthenticate provider{FacebookParams{}};
};

TEST_F(FacebookProviderTest, InitialisationSetsUpTheSdk) {
    int readyCalls = 0;
    FacebookAuthenticate::onSdkReady = [&] { ++readyCalls; };
    Received<bool> initialised;
    provider.initSDK(initialised.callback());
    FacebookAuthenticate::onSdkReady = nullptr;
    EXPECT_EQ(initialised.value, true);
    EXPECT_EQ(readyCalls, 1);
    const auto& sdk = SocialNetworkStandIn::current();
    EXPECT_EQ(sdk.activations(), 1);
    EXPECT_FALSE(sdk.autoLogAppEventsEnabled());
    EXPECT_TRUE(sdk.advertiserIdCollectionEnabled());

    Received<bool> again;
    provider.initSDK(again.callback());
    EXPECT_EQ(again.value, true) << "an initialised SDK answers true at once";
    EXPECT_EQ(sdk.activations(), 2);
}

TEST_F(FacebookProviderTest, FailedInitialisationAnswersFalseWithoutActivation) {
    SocialNetworkStandIn::current().script.initSucceeds = false;
    Received<bool> initialised;
    provider.initSDK(initialised.callback());
    EXPECT_EQ(initialised.value, false);
    EXPECT_EQ(SocialNetworkStandIn::current().activations(), 0);
}

TEST_F(FacebookProviderTest, SdkFailuresAreLoggedAndAnsweredWithTheDefault) {
    SocialNetworkStandIn::current().script.failure = "sdk broke";
    Received<bool> initialised;
    Received<OptionalSocialAuthData> loggedIn;
    Received<OptionalSocialAuthData> logIn;
    Received<bool> logOut;
    provider.initSDK(initialised.callback());
    provider.isLoggedIn(loggedIn.callback());
    provider.logIn(logIn.callback());
    provider.logOut(logOut.callback());
    EXPECT_EQ(initialised.value, false);
    EXPECT_EQ(logOut.value, false);
    ASSERT_EQ(loggedIn.calls, 1);
    EXPECT_FALSE(*loggedIn.value);
    ASSERT_EQ(logIn.calls, 1);
    EXPECT_FALSE(*logIn.value);
    EXPECT_TRUE(logContains("", engine::LogLevel::Error));
}

TEST_F(FacebookProviderTest, LoggedInUserGivesItsCredentials) {
    Received<OptionalSocialAuthData> loggedOut;
    provider.isLoggedIn(loggedOut.callback());
    ASSERT_EQ(loggedOut.calls, 1);
    EXPECT_FALSE(*loggedOut.value);

    SocialNetworkStandIn::current().script.loggedIn = devices::SocialAccessToken{"token of fb-1", "fb-1"};
    Received<OptionalSocialAuthData> loggedIn;
    provider.isLoggedIn(loggedIn.callback());
    ASSERT_TRUE(loggedIn.value && *loggedIn.value);
    const SocialAuthData& data = **loggedIn.value;
    EXPECT_EQ(data.providerId, "facebook");
    EXPECT_EQ(data.token, "token of fb-1");
    EXPECT_EQ(data.userId, "fb-1");
}

TEST_F(FacebookProviderTest, LogInAsksTheSettingsPermissionsAndAnswersTheLogInTest) {
    FacebookParams gaming;
    gaming.permissions = FacebookParams::GamingPermissions;
    FacebookAuthenticate gamingProvider(gaming);
    connect();
    SocialNetworkStandIn::current().script.logInAs = account("fb-2");
    const auto credentials = run(gamingProvider.logInAsync());
    ASSERT_TRUE(credentials);
    EXPECT_EQ(credentials->userId, "fb-2");
    EXPECT_EQ(credentials->token, facebookCredentials("fb-2").token) << "the identity service's token";
    EXPECT_EQ(SocialNetworkStandIn::current().lastPermissions(), FacebookParams::GamingPermissions);
    EXPECT_EQ(gamingProvider.facebookParams().permissions, FacebookParams::GamingPermissions);

    EXPECT_TRUE(stepUntilCompleted(gamingProvider.logOutAsync()));
    EXPECT_FALSE(SocialNetworkStandIn::current().isLoggedIn());
}

TEST_F(FacebookProviderTest, CancelledLogInAnswersNone) {
    EXPECT_FALSE(stepUntilCompleted(provider.logInAsync()));
}

TEST_F(FacebookProviderTest, BaseProviderIsAProviderThatIsNotThere) {
    SocialAuthenticate none;
    Received<bool> initialised;
    none.initSDK(initialised.callback());
    EXPECT_EQ(initialised.value, false);
    EXPECT_FALSE(stepUntilCompleted(none.logInAsync()));
    EXPECT_FALSE(stepUntilCompleted(none.logOutAsync()));
}

struct CountedFriends : SocialFriends {};

TEST_F(FacebookProviderTest, InstallingTheNetworkSetsEverySharedPart) {
    FacebookSocial::sourceFactories.friends = [](const FacebookParams&) { return std::make_shared<CountedFriends>(); };
    FacebookParams params;
    params.friendPhotoSize = "250";
    FacebookSocial network(params);
    Social::init(network);
    FacebookSocial::sourceFactories = {};
    const auto installed = std::dynamic_pointer_cast<FacebookAuthenticate>(SocialAuthenticate::Instance());
    EXPECT_TRUE(installed);
    EXPECT_EQ(installed ? installed->facebookParams().friendPhotoSize : std::string(), "250");
    EXPECT_TRUE(std::dynamic_pointer_cast<CountedFriends>(Social::friends()));
    EXPECT_FALSE(Social::requests());
    EXPECT_EQ(Social::socialIdPrefix(), "fb");

    Social nothing;
    Social::init(nothing);
    EXPECT_FALSE(SocialAuthenticate::Instance());
    EXPECT_FALSE(Social::friends());
    EXPECT_EQ(Social::socialIdPrefix(), "");
}

TEST(SocialSwitchesTest, ShippedBuildHasNoSocialLogInAndTestsMayForceIt) {
    FBLoginManager::relogin();
    EXPECT_FALSE(FBLoginManager::Instance().isFacebookAllowed());
    EXPECT_FALSE(FBLoginManager::Instance().hasAppleLogIn());
    {
        ScopedSocialSwitches on(SocialSwitches{true, false});
        EXPECT_TRUE(FBLoginManager::Instance().isFacebookAllowed());
        EXPECT_FALSE(FBLoginManager::Instance().hasAppleLogIn());
    }
    EXPECT_FALSE(FBLoginManager::Instance().isFacebookAllowed());
}

class AppleLogInTest : public test::SocialFixture {
protected:
    void answerWith(devices::SignInCredential credential) {
        devices::SignInServiceStandIn::current().script.answer = std::move(credential);
    }
    int hostObjects() {
        int count = 0;
        for (auto* object : engine().scenes().persistentScene().rootObjects())
            if (object->name() == "[AppleLogInHost]") ++count;
        return count;
    }

    ScriptedTokenExchange exchange;
};

TEST_F(AppleLogInTest, StoredCredentialsAreReadOnce) {
    SecuredKeyValue::write(AppleLogIn::STORAGE_KEY, appleCredentials("apple-1", "lasting"));
    const auto first = stepUntilCompleted(apple.isLoggedIn());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->token, "lasting");
    SecuredKeyValue::write(AppleLogIn::STORAGE_KEY, appleCredentials("apple-2", "other"));
    EXPECT_EQ(stepUntilCompleted(apple.isLoggedIn())->userId, "apple-1");
}

TEST_F(AppleLogInTest, StoredRecordWithoutUserCountsAsLoggedOut) {
    SecuredKeyValue::write(AppleLogIn::STORAGE_KEY, appleCredentials("", "lasting"));
    EXPECT_FALSE(stepUntilCompleted(apple.isLoggedIn()));
    EXPECT_TRUE(apple.dataLoaded());
}

TEST_F(AppleLogInTest, LogInExchangesTheTemporaryCredentialAndStoresTheAnswer) {
    apple.init(&exchange);
    exchange.answer = appleCredentials("apple-1", "lasting");
    answerWith(devices::SignInIdCredential{"apple-1", {'t', 'm', 'p'}});
    const auto credentials = stepUntilCompleted(apple.logIn());
    ASSERT_TRUE(credentials);
    EXPECT_EQ(credentials->token, "lasting");
    ASSERT_EQ(exchange.received.size(), 1u);
    EXPECT_EQ(exchange.received[0].token, "tmp");
    EXPECT_EQ(exchange.received[0].userId, "apple-1");
    EXPECT_EQ(exchange.received[0].providerId, "apple");
    EXPECT_FALSE(logContains("lasting")) << "no token value reaches the log";
    EXPECT_FALSE(logContains("tmp"));
    step(2);
    AppleLogIn restarted;
    EXPECT_EQ(stepUntilCompleted(restarted.isLoggedIn())->token, "lasting");

    stepUntilCompleted(apple.logOut());
    EXPECT_FALSE(apple.latestData());
    AppleLogIn afterLogOut;
    EXPECT_FALSE(stepUntilCompleted(afterLogOut.isLoggedIn()));
}

TEST_F(AppleLogInTest, RefusedExchangeStoresNothing) {
    apple.init(&exchange);
    SecuredKeyValue::write(AppleLogIn::STORAGE_KEY, appleCredentials("apple-0", "older"));
    answerWith(devices::SignInIdCredential{"apple-1", {'t'}});
    EXPECT_FALSE(stepUntilCompleted(apple.logIn()));
    EXPECT_TRUE(apple.dataLoaded());
    EXPECT_FALSE(apple.latestData());
    step(2);
    EXPECT_EQ(SecuredKeyValue::read(AppleLogIn::STORAGE_KEY, SocialAuthData{}).token, "older");
}

TEST_F(AppleLogInTest, CancelledLogInLogsTheErrorCodeAndAnswersNone) {
    apple.init(&exchange);
    devices::SignInServiceStandIn::current().script.answer = devices::SignInError{1001, "canceled"};
    EXPECT_FALSE(stepUntilCompleted(apple.logIn()));
    EXPECT_TRUE(logContains("[Apple login error] 1001 canceled", engine::LogLevel::Error));
    EXPECT_TRUE(exchange.received.empty());
}

TEST_F(AppleLogInTest, OtherCredentialKindAnswersNone) {
    apple.init(&exchange);
    answerWith(devices::SignInPasswordCredential{"apple-1"});
    EXPECT_FALSE(stepUntilCompleted(apple.logIn()));
    EXPECT_TRUE(exchange.received.empty());
}

TEST_F(AppleLogInTest, SecondLogInMakesNoSecondHost) {
    apple.init(&exchange);
    stepUntilCompleted(apple.logIn());
    stepUntilCompleted(apple.logIn());
    EXPECT_EQ(hostObjects(), 1);
    EXPECT_EQ(devices::SignInServiceStandIn::current().managersCreated(), 1);
    EXPECT_TRUE(apple.isInitMade());
}

TEST_F(AppleLogInTest, UnsupportedPlatformOrMissingExchangeEndWithAnError) {
    EXPECT_FALSE(stepUntilCompleted(apple.logIn()));
    EXPECT_TRUE(logContains("[AppleLogin] init is not called", engine::LogLevel::Error));

    devices::SignInServiceStandIn::reset({.supported = false});
    AppleLogIn unsupported;
    unsupported.init(&exchange);
    EXPECT_FALSE(stepUntilCompleted(unsupported.logIn()));
    EXPECT_TRUE(logContains("[AppleLogin] not supported", engine::LogLevel::Error));
    EXPECT_TRUE(unsupported.isInitMade());
}

}  // namespace
}  // namespace bw
