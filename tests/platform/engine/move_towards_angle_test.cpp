/*
 * Checks the angle helpers, in degrees, where values a full turn apart mean the same direction.
 */
#include "platform/engine/smooth_damp.h"

#include <gtest/gtest.h>

namespace bw::engine {
namespace {

TEST(MoveTowardsAngleTest, TurnsByAtMostTheStepTheShorterWayRound) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // From 170 to -170 is 20 degrees through 180, so a step of 5 gives 175. A target within reach
    // is returned as given, which is why 0 towards 720 yields 720.
    for (const Case& c :
         {Case{0.0f, 90.0f, 10.0f, 10.0f}, Case{0.0f, -90.0f, 10.0f, -10.0f}, Case{170.0f, -170.0f, 5.0f, 175.0f},
          Case{-170.0f, 170.0f, 5.0f, -175.0f}, Case{10.0f, 15.0f, 10.0f, 15.0f}, Case{350.0f, 10.0f, 30.0f, 10.0f},
          Case{0.0f, 720.0f, 5.0f, 720.0f}}) {
        EXPECT_FLOAT_EQ(moveTowardsAngle(c.current, c.target, c.maxDelta), c.expected)
            << c.current << " -> " << c.target;
    }
}

TEST(MoveTowardsAngleTest, TheSignedDifferenceLiesWithinAHalfTurn) {
    EXPECT_FLOAT_EQ(deltaAngle(0.0f, 270.0f), -90.0f);
    EXPECT_FLOAT_EQ(deltaAngle(-135.0f, 180.0f), -45.0f);
    // An exact half turn counts as positive.
    EXPECT_FLOAT_EQ(deltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(deltaAngle(90.0f, -630.0f), 0.0f);
}

}  // namespace
}  // namespace bw::engine
