/*
 * Registers three providers, initialises them and sets two player contexts in a row, as happens
 * when another player logs in within one run. Each provider treats the second id in its own way,
 * so the messages are compared per provider.
 */
#include "analytics_fixture.h"
#include "platform/devices/social/social_network_stand_in.h"
#include "services/analytics/providers/statistics2_devtodev.h"
#include "services/analytics/providers/statistics2_engine_analytics.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

TEST_F(AnalyticsFixture, ALogInAsAnotherPlayerSendsNoSecondUserIdOrInitializeAndCarriesTheDevToDevId) {
    Statistics2::addProvider(std::make_shared<Statistics2_DevToDev>(
        "app-id", "app-secret", DevToDevCommon(senderTo(DevToDevCommon::JAVA_CLASS_NAME))));
    Statistics2::addProvider(std::make_shared<Statistics2_EngineAnalytics>(plugins.engineAnalytics));
    Statistics2::addProvider(std::make_shared<Statistics2_Firebase>(senderTo(Statistics2_Firebase::JAVA_CLASS_NAME)));
    Statistics2::init();
    // The first context comes after init and is what makes DevToDev send its user id and then
    // Initialize.
    Statistics2::setPlayerContext({"AAAAAA-player", 1, 3});
    Statistics2::setPlayerContext({"BBBBBB-player", 1, 1});

    EXPECT_EQ(
        parcelsTo(DevToDevCommon::JAVA_CLASS_NAME),
        (std::vector<std::string>{
            R"({"method":"InitialUserData","arguments":{"userId":"AAAAAA-player","level":3}})",
            R"({"method":"Initialize","arguments":{"appId":"***","appSecret":"***"}})",
            R"({"method":"InitialUserData","arguments":{"userId":"AAAAAA-player","newUserId":"BBBBBB-player","level":1}})"}));
    // Firebase keeps the first id for the whole run, while the engine's analytics below receives
    // both.
    EXPECT_EQ(parcelsTo(Statistics2_Firebase::JAVA_CLASS_NAME),
              (std::vector<std::string>{R"({"method":"init"})",
                                        R"({"method":"setUserId","arguments":{"userId":"AAAAAA-player"}})"}));
    EXPECT_EQ(recorded("EngineAnalytics"),
              (std::vector<std::string>{R"({"call":"setUserId","userId":"AAAAAA-player"})",
                                        R"({"call":"setUserId","userId":"BBBBBB-player"})"}));
    // The log shows only the first five characters of each id, although the message itself carries
    // them in full.
    EXPECT_TRUE(logContains("[DevToDev] Replace UserID=AAAAA*** to BBBBB***"));
}

}  // namespace
}  // namespace bw::test
