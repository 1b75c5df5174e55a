/*
 * Checks smoothDamp for floats and Vector3 against a reference formula and by running many frames
 * of 1/60 s. The caller keeps the velocity between calls, and smoothDamp both reads and rewrites
 * it, so the loops pass the same variable again and again.
 */
#include "platform/engine/smooth_damp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bw::engine {
namespace {

TEST(SmoothDampTest, OneStepFollowsTheCriticallyDampedFormula) {
    struct Case {
        float current, target, velocity, smoothTime, deltaTime;
    };
    const std::vector<Case> cases{
        {.current = 0.0f, .target = 1.0f, .velocity = 0.0f, .smoothTime = 0.3f, .deltaTime = 1.0f / 60.0f},
        {.current = 5.0f, .target = -2.0f, .velocity = 3.0f, .smoothTime = 0.3f, .deltaTime = 0.05f},
        {.current = 0.5f, .target = 1.2f, .velocity = -0.4f, .smoothTime = 1.0f, .deltaTime = 0.02f}};
    for (const Case& c : cases) {
        const float omega = 2.0f / c.smoothTime;
        const float x = omega * c.deltaTime;
        // Approximates exp(-x) by a polynomial. In the first case omega is 6.667 and x is 0.111,
        // so decay is about 0.895; the value moves from 0 to about 0.0056 and the velocity becomes
        // about 0.663.
        const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float change = c.current - c.target;
        const float temp = (c.velocity + omega * change) * c.deltaTime;
        float velocity = c.velocity;
        EXPECT_FLOAT_EQ(smoothDamp(c.current, c.target, velocity, c.smoothTime, c.deltaTime),
                        c.target + (change + temp) * decay);
        EXPECT_FLOAT_EQ(velocity, (c.velocity - omega * temp) * decay);
    }
}

TEST(SmoothDampTest, ReachesTheTargetWithoutPassingIt) {
    float value = 0.0f;
    float velocity = 40.0f;  // a push towards the target that would overshoot
    for (int frame = 0; frame < 300; ++frame) {
        value = smoothDamp(value, 1.0f, velocity, 0.3f, 1.0f / 60.0f);
        // By the plain formula the second frame would already pass the target: the first reaches
        // about 0.60, the next about 1.09.
        EXPECT_LE(value, 1.0f);
    }
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(velocity, 0.0f);
}

TEST(SmoothDampTest, NoTimeLeavesValueAndVelocityAlone) {
    // NAN compares false with everything, so a plain "deltaTime <= 0" test would let it through.
    for (const float deltaTime : {0.0f, -0.1f, NAN}) {
        float velocity = 2.0f;
        EXPECT_FLOAT_EQ(smoothDamp(3.0f, 7.0f, velocity, 0.3f, deltaTime), 3.0f);
        EXPECT_FLOAT_EQ(velocity, 2.0f);
        Vector3 velocity3{1.0f, 1.0f, 1.0f};
        EXPECT_EQ(smoothDamp(Vector3{1.0f, 2.0f, 3.0f}, Vector3::zero(), velocity3, 0.3f, deltaTime),
                  (Vector3{1.0f, 2.0f, 3.0f}));
        EXPECT_EQ(velocity3, Vector3::one());
    }
}

TEST(SmoothDampTest, VectorsMoveAlongTheLineAndStopOnTheTarget) {
    Vector3 value{0.0f, 0.0f, 0.0f};
    Vector3 velocity;
    const Vector3 target{3.0f, 4.0f, 0.0f};
    value = smoothDamp(value, target, velocity, 0.3f, 1.0f / 60.0f);
    // Moving along the line keeps y / x at 4/3, so both axes must advance by the same fraction.
    EXPECT_NEAR(value.y / value.x, 4.0f / 3.0f, 1e-4f);
    for (int frame = 0; frame < 600; ++frame) value = smoothDamp(value, target, velocity, 0.3f, 1.0f / 60.0f);
    EXPECT_NEAR(value.x, 3.0f, 1e-4f);
    EXPECT_NEAR(value.y, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace bw::engine
