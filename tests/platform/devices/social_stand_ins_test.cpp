/*
 * Checks two scripted replacements for outside log-in services, one for a social network and one
 * for a platform sign-in. Each is reached through a static current() instance, and reset()
 * replaces its state and script, so the fixtures reset before their tests. A test fills in the
 * script, calls an operation and looks at the callbacks and the state that follow. The social
 * network runs its completion inside the call, while a sign-in manager holds its answer until
 * update() is called.
 */
#include "platform/devices/social/sign_in_service_stand_in.h"
#include "platform/devices/social/social_network_stand_in.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bw::devices {
namespace {

class SocialNetworkStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests that script a SocialAccount depend on no issuer being installed, because the
        // issuer is shared static state that another test could have set.
        SocialTokenIssuer::install(nullptr);
        SocialNetworkStandIn::reset();
    }
    SocialNetworkStandIn& network() { return SocialNetworkStandIn::current(); }
};

TEST_F(SocialNetworkStandInTest, InitialisesAsScripted) {
    int completions = 0;
    // The script is read when init() runs, so changing it between two calls is enough to turn a
    // failure into a success on the same instance.
    network().script.initSucceeds = false;
    network().init([&] { ++completions; });
    EXPECT_FALSE(network().isInitialized());
    network().script.initSucceeds = true;
    network().init([&] { ++completions; });
    EXPECT_TRUE(network().isInitialized());
    EXPECT_EQ(completions, 2) << "the completion runs whatever the outcome";
}

TEST_F(SocialNetworkStandInTest, LogInPromptWithoutAnIdentityServiceLogsNobodyIn) {
    int results = 0;
    network().logInWithReadPermissions({"public_profile"}, [&] { ++results; });
    EXPECT_FALSE(network().isLoggedIn()) << "no scripted account: the player cancelled";

    // An account alone is not a log-in. With no issuer to make a token for it, the completion
    // still runs, for the second time, and the user stays logged out.
    network().script.logInAs = SocialAccount{"u-1", "secret"};
    network().logInWithReadPermissions({"public_profile"}, [&] { ++results; });
    EXPECT_EQ(results, 2);
    EXPECT_FALSE(network().isLoggedIn()) << "no service signs the account in";
}

TEST_F(SocialNetworkStandInTest, LoggedInUserHandsOutItsTokenUntilItLogsOut) {
    network().script.loggedIn = SocialAccessToken{"token of u-1", "u-1"};
    ASSERT_TRUE(network().currentAccessToken());
    EXPECT_EQ(network().currentAccessToken()->userId, "u-1");
    EXPECT_EQ(network().currentAccessToken()->tokenString, "token of u-1");

    // Logging out clears the token even though it was scripted directly rather than gained through
    // a log-in.
    network().logOut();
    EXPECT_FALSE(network().isLoggedIn());
    EXPECT_FALSE(network().currentAccessToken());
}

TEST_F(SocialNetworkStandInTest, ScriptedFailureThrowsFromTheOperations) {
    // A non-empty failure text makes even the isLoggedIn() query throw, so callers need to guard
    // queries as well as actions.
    network().script.failure = "offline";
    EXPECT_THROW(network().init(nullptr), std::runtime_error);
    EXPECT_THROW(network().isLoggedIn(), std::runtime_error);
    EXPECT_THROW(network().logInWithReadPermissions({}, nullptr), std::runtime_error);
    EXPECT_THROW(network().logOut(), std::runtime_error);
}

TEST_F(SocialNetworkStandInTest, ResetStartsOverFromTheScript) {
    network().init(nullptr);
    // The earlier init() is forgotten, while the token in the new script counts as logged in
    // without any init() or log-in call.
    SocialNetworkStandIn::reset({.loggedIn = SocialAccessToken{"token of u-2", "u-2"}});
    EXPECT_FALSE(network().isInitialized());
    EXPECT_TRUE(network().isLoggedIn());
}

class SignInServiceStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        SocialTokenIssuer::install(nullptr);
        SignInServiceStandIn::reset();
    }
};

TEST_F(SignInServiceStandInTest, UnsupportedPlatformHasNoManager) {
    SignInServiceStandIn::reset({.supported = false});
    EXPECT_FALSE(SignInServiceStandIn::current().isCurrentPlatformSupported());
    // The manager comes back empty here, so code that uses it has to test it before calling it.
    EXPECT_FALSE(SignInServiceStandIn::current().createManager());
}

TEST_F(SignInServiceStandInTest, AnswersComeFromThePump) {
    const SignInIdCredential credential{"apple-1", {'t', 'm', 'p'}};
    SignInServiceStandIn::current().script.answer = SignInCredential{credential};
    const auto manager = SignInServiceStandIn::current().createManager();
    ASSERT_TRUE(manager);
    std::optional<std::string> user;
    manager->loginWithAppleId([&](const SignInCredential& answer) { user = std::get<SignInIdCredential>(answer).user; },
                              nullptr);
    EXPECT_FALSE(user) << "nothing before the pump";
    manager->update();
    EXPECT_EQ(user, "apple-1");
    // Cleared so that a second delivery of the same answer would show up as a value again.
    user.reset();
    manager->update();
    EXPECT_FALSE(user) << "each log-in answers once";
}

TEST_F(SignInServiceStandInTest, ScriptedErrorReachesTheErrorCallback) {
    SignInServiceStandIn::current().script.answer = SignInError{1001, "canceled"};
    const auto manager = SignInServiceStandIn::current().createManager();
    std::optional<int> code;
    // The success callback may be null here because the scripted answer is an error, which goes to
    // the other callback.
    manager->loginWithAppleId(nullptr, [&](const SignInError& error) { code = error.code; });
    manager->update();
    EXPECT_EQ(code, 1001);
    EXPECT_EQ(manager->logInsStarted(), 1);
}

TEST_F(SignInServiceStandInTest, AccountWithoutAnIdentityServiceIsAnError) {
    // An account has to be turned into a credential first. With no issuer that fails, and the
    // log-in ends in the error callback with code 1000.
    SignInServiceStandIn::current().script.answer = SocialAccount{"apple-1", "secret"};
    const auto manager = SignInServiceStandIn::current().createManager();
    bool signedIn = false;
    std::optional<int> code;
    manager->loginWithAppleId([&](const SignInCredential&) { signedIn = true; },
                              [&](const SignInError& error) { code = error.code; });
    manager->update();
    EXPECT_FALSE(signedIn);
    EXPECT_EQ(code, 1000);
}

}  // namespace
}  // namespace bw::devices
