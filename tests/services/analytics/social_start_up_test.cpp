#include "session/social/social_start_up.h"
#include "analytics_fixture.h"
#include "platform/devices/social/social_network_stand_in.h"
#include "services/analytics/analytics_start_up.h"
#include "session/social/facebook_authenticate.h"
#include "session/social/social.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_tasks_extensions.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

// The social start-up's steps, then the analytics one that adds the social network's provider.
class SocialStartUpTest : public AnalyticsFixture {
protected:
    SocialStartUpTest() {
        // The network, the installed authenticator and the callback are shared by the whole
        // process, so the fixture clears them before installing the steps and again at the end.
        devices::SocialNetworkStandIn::reset();
        SocialAuthenticate::setInstance(nullptr);
        // This hook is the link from the login code to the analytics provider; without it the
        // provider would not learn that the SDK is ready.
        FacebookAuthenticate::onSdkReady = &Statistics2_Facebook::onSdkReady;
        SocialStartUp::install();
        AnalyticsStartUp::install();
    }
    ~SocialStartUpTest() override {
        FacebookAuthenticate::onSdkReady = nullptr;
        SocialAuthenticate::setInstance(nullptr);
        devices::SocialNetworkStandIn::reset();
    }
    void run(const std::string& stepId) {
        // Waits for the step to complete, so the steps of a test run strictly one after another.
        stepUntilCompleted(LoadingTasksExtensions::executeTask(StartUpServices::current().step(stepId)));
    }
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const std::string& line : recorded("Facebook"))
            names.push_back(JSONObject::createFromString(line).getString("event").value_or(""));
        return names;
    }
};

TEST_F(SocialStartUpTest, TheSocialStartUpReadiesTheSdkSoEachUserContextActivatesTheApp) {
    run("configureSocial");
    const auto facebook = std::dynamic_pointer_cast<FacebookAuthenticate>(SocialAuthenticate::Instance());
    ASSERT_TRUE(facebook) << "the social network is installed";
    EXPECT_EQ(facebook->facebookParams().friendPhotoSize, "250");
    EXPECT_EQ(facebook->facebookParams().permissions, FacebookParams::GamingPermissions);
    run("initSocialSdk");
    EXPECT_TRUE(devices::SocialNetworkStandIn::current().isInitialized());
    // The SDK must not log app events by itself, or activations would not come from the provider
    // alone.
    EXPECT_FALSE(devices::SocialNetworkStandIn::current().autoLogAppEventsEnabled());

    run("Facebook");
    Statistics2::setPlayerContext({"player-1", 2, 4});
    Statistics2::init();
    Statistics2::setUserData(user("player-1", 3, 4));
    // One activation belongs to the context set before init, the other to the user data set after
    // it.
    EXPECT_EQ(events(), (std::vector<std::string>{"fb_mobile_activate_app", "fb_mobile_activate_app"}));
    EXPECT_FALSE(logContains("Trying to send FB events while SDK is not ready"));
}

TEST_F(SocialStartUpTest, AnSdkThatFailsToStartEndsTheStepAndTheProviderStaysSilent) {
    // Replaces the fixture's working network and has to come before initSocialSdk, which is the
    // step that starts it.
    devices::SocialNetworkStandIn::reset({.initSucceeds = false});
    run("configureSocial");
    run("initSocialSdk");
    run("Facebook");
    Statistics2::setPlayerContext({"player-1", 2, 4});
    Statistics2::init();
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(logContains("Trying to send FB events while SDK is not ready")) << "the callback came, failed";
}

}  // namespace
}  // namespace bw::test
