#include "services/analytics/economy_events.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(EconomyEventsTest, NoExperienceOverflowMarkBeforeTheAnalyticsManagerStarts) {
    AnalyticsManager::relogin();
    EconomyEvents events;
    events.logExperienceOverflow(1234, 6);
    EXPECT_FALSE(events.userInfo().has_value());
    EXPECT_FALSE(AnalyticsManager::hasInstance());
}

TEST(EconomyEventsTest, TheExperienceOverflowMarkIsKeptInTheAccumulatedInformationUntilItsReset) {
    AnalyticsManager::Instance().userInfo().emplace();
    EconomyEvents events;
    ASSERT_TRUE(events.userInfo().has_value());
    EXPECT_EQ(events.userInfo()->experienceOverflowTime, 0);

    events.logExperienceOverflow(1234, 6);
    EXPECT_EQ(events.userInfo()->experienceOverflowTime, 1234);
    EXPECT_EQ(events.userInfo()->experienceOverflowLevel, 6);

    AnalyticsManager::Instance().reset();
    EXPECT_EQ(events.userInfo()->experienceOverflowTime, 0);
    EXPECT_EQ(events.userInfo()->experienceOverflowLevel, 0);
    AnalyticsManager::relogin();
}

}  // namespace
}  // namespace bw
