/*
 * While the analytics manager has not started, logging an experience overflow leaves the user info
 * empty and does not start the manager.
 */
#include "services/analytics/economy_events.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(EconomyEventsTest, NoExperienceOverflowMarkBeforeTheAnalyticsManagerStarts) {
    AnalyticsManager::relogin();
    EconomyEvents events;
    events.logExperienceOverflow(1234, 6);
    EXPECT_FALSE(events.userInfo().has_value());
    EXPECT_FALSE(AnalyticsManager::Instance().isInitialized());
    AnalyticsManager::relogin();
}

}  // namespace
}  // namespace bw
