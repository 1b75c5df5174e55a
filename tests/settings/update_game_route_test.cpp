#include "settings/update_game_route.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(UpdateGameRouteTest, TheLaunchStepGoesOnAtOnceInEveryRun) {
    for (const bool freshStart : {true, false}) {
        MiniRouteParams args;
        args.freshStart = freshStart;
        int next = 0;
        UpdateGameRoute::miniRoute(nullptr, args, [&next] { ++next; });
        EXPECT_EQ(next, 1);
    }
}

}  // namespace
}  // namespace bw
