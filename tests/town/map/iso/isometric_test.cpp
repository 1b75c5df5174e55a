/*
 * Checks the isometric projection against a fixed table, its inverse by round trips and by the
 * matrix product, and the sorting depth built on top of it. The depth cases rely on the
 * projection, so a wrong matrix can fail both groups. A smaller depth means nearer to the viewer:
 * height lowers it, and distance along the ground raises it.
 */
#include "town/map/iso/isometric.h"
#include "town/map/iso/heuristic_sorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace bw {
namespace {

// The table has seven decimals, so this allows one unit in the last of them.
constexpr float kTableTolerance = 1e-7f;

void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(IsometricTest, TheMatrixEqualsTheProjectionTable) {
    // Rows are the screen's x, y and z; columns are the weights of the iso x, y and z.
    const std::array<std::array<float, 3>, 3> table{{
        {0.7071068f, 0.0f, -0.7071068f},
        {0.3535526f, 0.8660261f, 0.3535526f},
        {0.6123729f, -0.4999989f, 0.6123729f},
    }};
    const Matrix4x4& matrix = Isometric::isoMatrix();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            EXPECT_NEAR(matrix.m[row][column], table[row][column], kTableTolerance);
        }
        EXPECT_EQ(matrix.m[row][3], 0.0f);  // no translation
    }
}

TEST(IsometricTest, UnitAxesProjectAsTheTableSays) {
    // A unit axis picks out one column of the table: iso x gives 0.7071068, 0.3535526 and
    // 0.6123729.
    expectNear(Isometric::IsoToScreen({1.0f, 0.0f, 0.0f}), {0.7071068f, 0.3535526f, 0.6123729f}, kTableTolerance);
    expectNear(Isometric::IsoToScreen({0.0f, 1.0f, 0.0f}), {0.0f, 0.8660261f, -0.4999989f}, kTableTolerance);
    expectNear(Isometric::IsoToScreen({0.0f, 0.0f, 1.0f}), {-0.7071068f, 0.3535526f, 0.6123729f}, kTableTolerance);
}

TEST(IsometricTest, ScreenToIsoUndoesIsoToScreen) {
    const std::array<engine::Vector3, 5> points{{
        {0.0f, 0.0f, 0.0f},
        {1.0f, 2.0f, 3.0f},
        {-12.5f, 0.25f, 40.0f},
        {100.0f, -3.0f, -75.5f},
        {0.001f, 7.0f, -0.002f},
    }};
    for (const engine::Vector3 point : points) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << ", " << point.z);
        // Single-precision error grows with the size of the coordinates: 1e-5 relative, at least absolute.
        const float scale = std::max({1.0f, std::abs(point.x), std::abs(point.y), std::abs(point.z)});
        // For (100, -3, -75.5) the scale is 100 and the tolerance 1e-3; for the origin it stays at
        // 1e-5.
        expectNear(Isometric::ScreenToIso(Isometric::IsoToScreen(point)), point, 1e-5f * scale);
    }
}

TEST(IsometricTest, TheInverseIsTheGeneralInverseOfTheMatrix) {
    // All four rows and columns are compared with the identity, so the translation parts are
    // covered too.
    const Matrix4x4 product = Isometric::isoMatrix() * Isometric::isoMatrixInverse();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(product.m[row][column], row == column ? 1.0f : 0.0f, 1e-6f);
        }
    }
    Matrix4x4 singular;  // all zero
    // A matrix that has no inverse answers 0 here, not the infinity or NaN of a division by a zero
    // determinant.
    EXPECT_EQ(singular.inverse().m[0][0], 0.0f);
}

TEST(IsometricTest, GetIsoMatrixOfTheIsoAngleIsTheHeldMatrix) {
    const Matrix4x4 built = Isometric::GetIsoMatrix(Isometric::IsoAngle);
    // Compared exactly, with no tolerance: both matrices must come out of the same arithmetic.
    EXPECT_EQ(built.m, Isometric::isoMatrix().m);
}

TEST(HeuristicSortingTest, AUnitBoxAtTheOriginHasTheTableDepth) {
    const float depth = HeuristicSorting::getZCoordinate({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f});
    // Anchor (0, 0, 0) measures the corner (-0.5, -0.5, -0.5), which projects to z = -0.3623735; a
    // further 0.5 is taken off.
    EXPECT_NEAR(depth, -0.8623735f, 1e-6f);
}

TEST(HeuristicSortingTest, TheAnchorMovesTheMeasuredPoint) {
    const engine::Vector3 size{2.0f, 1.0f, 2.0f};
    const engine::Vector3 position{3.0f, 0.5f, 1.0f};
    // Anchor (1, 1, 1): the far top corner (4, 1, 2).
    const float expected = Isometric::IsoToScreen({4.0f, 1.0f, 2.0f}).z - 1.0f;
    // Each coordinate is position - size / 2 + anchor * size, so x is 3 - 1 + 2 = 4. Here 1.0 is
    // taken off the projected z, against 0.5 for the unit box.
    EXPECT_FLOAT_EQ(HeuristicSorting::getZCoordinate({1.0f, 1.0f, 1.0f}, size, position), expected);
    // Moving the anchor from 0 to 1 on both ground axes shifts the point by 2 along each, which
    // adds about 2.45 to the depth.
    EXPECT_GT(HeuristicSorting::getZCoordinate({1.0f, 0.0f, 1.0f}, size, position),
              HeuristicSorting::getZCoordinate({0.0f, 0.0f, 0.0f}, size, position));
}

TEST(HeuristicSortingTest, TheHigherOfTwoStackedBoxesIsInFront) {
    const engine::Vector3 size{1.0f, 1.0f, 1.0f};
    const float lower = HeuristicSorting::getZCoordinate({}, size, {2.0f, 0.5f, 2.0f});
    const float upper = HeuristicSorting::getZCoordinate({}, size, {2.0f, 1.5f, 2.0f});
    // One unit of height lowers the depth by about 0.5.
    EXPECT_LT(upper, lower);
}

TEST(HeuristicSortingTest, FartherAlongTheGroundIsBehind) {
    const engine::Vector3 size{1.0f, 1.0f, 1.0f};
    const float near = HeuristicSorting::getZCoordinate({}, size, {0.0f, 0.5f, 0.0f});
    // Two units along either ground axis add about 1.22.
    EXPECT_GT(HeuristicSorting::getZCoordinate({}, size, {2.0f, 0.5f, 0.0f}), near);
    EXPECT_GT(HeuristicSorting::getZCoordinate({}, size, {0.0f, 0.5f, 2.0f}), near);
}

}  // namespace
}  // namespace bw
