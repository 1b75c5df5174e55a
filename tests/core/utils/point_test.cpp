/*
 * Checks integer grid points: making them from float vectors, hashing them, measuring angles and
 * listing the cells of an area. Converting a Vector2 rounds to the nearest integer with halves
 * going to the even neighbour, while floorToInt goes down, so (2.7, -1.2) would give (3, -1) one
 * way and (2, -2) the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "core/utils/point.h"
#include "core/utils/point_extensions.h"
#include "core/utils/point_ptr.h"
#include "core/utils/rounding.h"
#include "core/utils/utils_printers.h"

namespace bw {
namespace {

TEST(PointTest, FromAVectorRoundsHalvesToEven) {
    struct Case {
        Vector2 vector;
        Point expected;
    };
    // 2.5 goes to 2 but 3.5 to 4, because a half takes whichever neighbour is even, on the
    // negative side too.
    const std::vector<Case> cases = {
        {{2.5f, -1.5f}, {2, -2}}, {{3.5f, 0.5f}, {4, 0}}, {{-2.5f, 2.4f}, {-2, 2}}, {{2.6f, -2.6f}, {3, -3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Point(c.expected).ToString());
        EXPECT_EQ(Point(c.vector), c.expected);
    }
}

TEST(PointTest, FloorToIntRoundsDown) {
    EXPECT_EQ(Point::floorToInt(Vector2{2.7f, -1.2f}), Point(2, -2));
}

TEST(PointTest, HashIsYPlusXTimesAMillionWrapping) {
    EXPECT_EQ(Point(0, 5).GetHashCode(), 5);
    EXPECT_EQ(Point(1, 0).GetHashCode(), 1000000);
    EXPECT_NE(Point(1, 2).GetHashCode(), Point(2, 1).GetHashCode());
    // The product is kept in a signed 32-bit value: 3,000,000,000 - 4,294,967,296 =
    // -1,294,967,296.
    EXPECT_EQ(Point(3000, 0).GetHashCode(), -1294967296);  // 3e9 wraps
    std::unordered_set<Point> cells{{1, 2}, {2, 1}, {1, 2}};
    // The repeated (1, 2) collapses, which needs the hash and the equality of Point to agree.
    EXPECT_EQ(cells.size(), 2u);
}

TEST(PointTest, TextAndAxes) {
    EXPECT_EQ(Point(3, -2).ToString(), "(3 -2)");
    EXPECT_EQ(Point::Vertical(Point(3, -2)), Point(-2, 3));
    EXPECT_EQ(Point::Horizontal(Point(3, -2)), Point(3, -2));
    const Vector2 vector = Point(3, -2);
    EXPECT_EQ(vector, (Vector2{3.0f, -2.0f}));
}

TEST(PointTest, AngleToAPointIsMeasuredClockwiseFromUp) {
    struct Case {
        Vector2 target;
        float degrees;
    };
    // A target to the left gives 270 rather than -90, so the angle keeps growing clockwise from 0.
    const std::vector<Case> cases = {
        {{0, 1}, 0.0f}, {{1, 0}, 90.0f}, {{0, -1}, 180.0f}, {{-1, 0}, 270.0f}, {{1, 1}, 45.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(Point(0, 0).getYAxisAngleToPoint(c.target), c.degrees, 1e-4);
    }
    // Only the difference of the points counts: (2, 1) - (1, 1) = (1, 0), the direction that gave
    // 90 above.
    EXPECT_NEAR(Point::getAngleBetweenPoints(Point(1, 1), Vector2{2, 1}), 90.0f, 1e-4);
}

TEST(PointTest, PointPtrConvertsBothWays) {
    PointPtr shared(Point(4, 5));
    shared.x = 7;
    EXPECT_EQ(static_cast<Point>(shared), Point(7, 5));
}

TEST(PointExtensionsTest, AreaIsWalkedColumnByColumn) {
    // x is the outer step and y the inner one, and the start cell is included: x runs from 1 to 2,
    // y from 1 to 3.
    EXPECT_EQ(PointExtensions::getPointsInArea(Point(1, 1), Size(2, 3)),
              (std::vector<Point>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}));
    // A zero or negative side gives an empty list instead of an error.
    EXPECT_TRUE(PointExtensions::getPointsInArea(Point(1, 1), Size(0, 3)).empty());
    EXPECT_TRUE(PointExtensions::getPointsInArea(Point(1, 1), Size(2, -1)).empty());
}

TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
    const std::vector<std::pair<float, float>> cases = {{0.5f, 0.0f},   {1.5f, 2.0f},  {2.5f, 2.0f},  {-0.5f, -0.0f},
                                                        {-1.5f, -2.0f}, {2.49f, 2.0f}, {2.51f, 3.0f}, {-7.0f, -7.0f}};
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(roundHalfToEven(value), expected);
    }
}

}  // namespace
}  // namespace bw
