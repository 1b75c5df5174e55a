/*
 * Checks rotation by degrees and a quadratic curve that is given the point it must pass at t = 0.5
 * instead of its control point. The first getNextPoint call derives the control point from the two
 * ends, and the curve keeps it for later calls.
 */
#include <gtest/gtest.h>

#include "core/utils/quadratic_bezier_curve.h"
#include "core/utils/utils_printers.h"
#include "core/utils/vector2_extension.h"

namespace bw {
namespace {

TEST(Vector2ExtensionTest, RotatesCounterClockwise) {
    const Vector2 quarter = Vector2Extension::Rotate(Vector2{1, 0}, 90);
    EXPECT_NEAR(quarter.x, 0.0f, 1e-6);
    EXPECT_NEAR(quarter.y, 1.0f, 1e-6);
    const Vector2 back = Vector2Extension::Rotate(Vector2{0, 2}, -90);
    EXPECT_NEAR(back.x, 2.0f, 1e-6);
    EXPECT_NEAR(back.y, 0.0f, 1e-6);
}

TEST(QuadraticBezierCurveTest, PassesTheMaxPointAtTheMiddle) {
    QuadraticBezierCurve curve(Vector2{0, 10});
    EXPECT_FALSE(curve.isCenterPointFound());
    const Vector2 start{-10, 0};
    const Vector2 end{10, 0};
    EXPECT_EQ(curve.getNextPoint(start, end, 0.5f), (Vector2{0, 10}));
    EXPECT_TRUE(curve.isCenterPointFound());
    // Twice the max point minus the midpoint of the ends: 2 * (0, 10) - (0, 0) = (0, 20).
    EXPECT_EQ(curve.centerPoint(), (Vector2{0, 20}));
    EXPECT_EQ(curve.getNextPoint(start, end, 0.0f), start);
    EXPECT_EQ(curve.getNextPoint(start, end, 1.0f), end);
    // At t = 2 the weights of start, control and end are 1, -4 and 4: x = -10 + 0 + 40 = 30, y =
    // -4 * 20 = -80.
    EXPECT_EQ(curve.getNextPoint(start, end, 2.0f), (Vector2{30, -80}));  // t is not clamped
}

TEST(QuadraticBezierCurveTest, KeepsTheFirstControlPointForLaterEnds) {
    QuadraticBezierCurve curve(Vector2{0, 10});
    curve.getNextPoint(Vector2{-10, 0}, Vector2{10, 0}, 0.0f);
    // With both ends at the origin only the control point counts, with weight 2 * 0.5 * 0.5 = 0.5.
    const Vector2 moved = curve.getNextPoint(Vector2{0, 0}, Vector2{0, 0}, 0.5f);
    EXPECT_EQ(curve.centerPoint(), (Vector2{0, 20}));
    EXPECT_EQ(moved, (Vector2{0, 10}));  // half of the kept control point's pull
}

}  // namespace
}  // namespace bw
