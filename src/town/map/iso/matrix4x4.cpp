/*
 * Supplies the matrix arithmetic for the iso projection. Rotations start from the identity and
 * overwrite four cells, products chain them, and the inverse is put together from cofactors. A new
 * matrix starts as all zeros, which both the identity and the singular inverse rely on.
 */
#include "town/map/iso/matrix4x4.h"

#include <cmath>

namespace bw {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 result;
    for (int i = 0; i < 4; ++i) result.m[i][i] = 1.0f;
    return result;
}

// A positive angle turns y towards z: 90 degrees takes (0, 1, 0) to about (0, 0, 1).
Matrix4x4 Matrix4x4::rotationX(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Matrix4x4 result = identity();
    result.m[1][1] = c;
    result.m[1][2] = -s;
    result.m[2][1] = s;
    result.m[2][2] = c;
    return result;
}

Matrix4x4 Matrix4x4::rotationY(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Matrix4x4 result = identity();
    result.m[0][0] = c;
    result.m[0][2] = s;
    result.m[2][0] = -s;
    result.m[2][2] = c;
    return result;
}

// With column points the right factor acts first, so a * b applies b and then a; swapping the
// factors changes the result.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[row][k] * b.m[k][column];
            result.m[row][column] = sum;
        }
    }
    return result;
}

// The bottom row is ignored and nothing is divided by w, so the result is right for rotations and
// translations but not for perspective matrices.
engine::Vector3 Matrix4x4::multiplyPoint(engine::Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Matrix4x4 Matrix4x4::inverse() const {
    // The 3x3 minor of the matrix without `row` and `column`.
    const auto minor = [this](int row, int column) {
        float r[3][3];
        for (int i = 0, ri = 0; i < 4; ++i) {
            if (i == row) continue;
            for (int j = 0, rj = 0; j < 4; ++j) {
                if (j == column) continue;
                r[ri][rj++] = m[i][j];
            }
            // Advances for kept rows only, which packs them without a gap: leaving out row 1 puts
            // rows 0, 2 and 3 into 0, 1 and 2.
            ++ri;
        }
        return r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1]) - r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0]) +
               r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0]);
    };
    Matrix4x4 cofactors;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) cofactors.m[i][j] = ((i + j) % 2 == 0 ? 1.0f : -1.0f) * minor(i, j);
    }
    // Expands along the first row, reusing the cofactors already computed.
    float determinant = 0.0f;
    for (int j = 0; j < 4; ++j) determinant += m[0][j] * cofactors.m[0][j];
    Matrix4x4 result;
    // An exact test: a determinant that is tiny but not zero still goes on to the division.
    if (determinant == 0.0f) return result;
    for (int i = 0; i < 4; ++i) {
        // The swapped indices transpose the cofactors, as the inverse requires.
        for (int j = 0; j < 4; ++j) result.m[i][j] = cofactors.m[j][i] / determinant;
    }
    return result;
}

}  // namespace bw
