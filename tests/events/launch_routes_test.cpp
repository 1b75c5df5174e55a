/*
 * Checks that the launch steps for board events and the piggy event pass control on when neither
 * has anything to show.
 */
#include <gtest/gtest.h>

#include "config/game_features.h"
#include "events/framework/screens/merge_events_route.h"
#include "events/piggy/screens/piggy_event_route.h"
#include "shell/routes/route.h"

namespace bw {
namespace {

TEST(EventLaunchRoutesTest, WithNoEventToShowTheLaunchGoesOnAtOnceAndOnce) {
    EXPECT_FALSE(MergeEventsRoute::startNewEvent()) << "no board-event factory is registered";
    EXPECT_FALSE(GameFeatures::piggyBankFeature());
    for (const MiniRoute& step : {MiniRoute(&MergeEventsRoute::miniRoute), MiniRoute(&PiggyEventRoute::miniRoute)}) {
        MiniRouteParams args;
        int next = 0;
        step(nullptr, args, [&next] { ++next; });
        // Read right after the call: a late continuation would leave 0, and a doubled one 2.
        EXPECT_EQ(next, 1);
    }
}

}  // namespace
}  // namespace bw
