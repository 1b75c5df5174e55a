#pragma once

#include "platform/engine/vector3.h"

#include <array>

namespace bw {

// A 4x4 matrix of floats, row-major: m[row][column]; points are columns (x, y, z, 1).
struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> m{};

    static Matrix4x4 identity();
    // Rotations by degrees about one axis, right-handed, in single precision.
    static Matrix4x4 rotationX(float degrees);
    static Matrix4x4 rotationY(float degrees);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    // The point (w = 1) through the matrix's upper 3x4 part.
    engine::Vector3 multiplyPoint(engine::Vector3 point) const;
    // The general inverse by cofactors; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
};

}  // namespace bw
