#include "platform/engine/affine_transform.h"

#include <cmath>
#include <numbers>

namespace bw::engine {
namespace {

using Matrix = float[3][3];

void multiply(const Matrix& a, const Matrix& b, Matrix& out) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            out[row][column] = a[row][0] * b[0][column] + a[row][1] * b[1][column] + a[row][2] * b[2][column];
        }
    }
}

}  // namespace

AffineTransform AffineTransform::fromTranslationRotationScale(Vector3 position, Vector3 eulerDegrees, Vector3 scale) {
    constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
    const float cx = std::cos(eulerDegrees.x * kRadians), sx = std::sin(eulerDegrees.x * kRadians);
    const float cy = std::cos(eulerDegrees.y * kRadians), sy = std::sin(eulerDegrees.y * kRadians);
    const float cz = std::cos(eulerDegrees.z * kRadians), sz = std::sin(eulerDegrees.z * kRadians);
    const Matrix rx = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
    const Matrix ry = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
    const Matrix rz = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
    Matrix yx;
    multiply(ry, rx, yx);
    AffineTransform result;
    multiply(yx, rz, result.linear);
    const float scales[3] = {scale.x, scale.y, scale.z};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) result.linear[row][column] *= scales[column];
    }
    result.translation = position;
    return result;
}

Vector3 AffineTransform::apply(Vector3 p) const {
    return {linear[0][0] * p.x + linear[0][1] * p.y + linear[0][2] * p.z + translation.x,
            linear[1][0] * p.x + linear[1][1] * p.y + linear[1][2] * p.z + translation.y,
            linear[2][0] * p.x + linear[2][1] * p.y + linear[2][2] * p.z + translation.z};
}

AffineTransform AffineTransform::operator*(const AffineTransform& inner) const {
    AffineTransform result;
    multiply(linear, inner.linear, result.linear);
    result.translation = apply(inner.translation);
    return result;
}

AffineTransform AffineTransform::inverse() const {
    const auto& m = linear;
    const float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const float c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const float determinant = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    AffineTransform result;
    if (determinant == 0.0f) {
        result.linear[0][0] = result.linear[1][1] = result.linear[2][2] = 0.0f;
        return result;
    }
    const float f = 1.0f / determinant;
    result.linear[0][0] = c00 * f;
    result.linear[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * f;
    result.linear[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * f;
    result.linear[1][0] = c01 * f;
    result.linear[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * f;
    result.linear[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * f;
    result.linear[2][0] = c02 * f;
    result.linear[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * f;
    result.linear[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * f;
    AffineTransform inverseLinear = result;
    inverseLinear.translation = Vector3::zero();
    result.translation = inverseLinear.apply(translation) * -1.0f;
    return result;
}

}  // namespace bw::engine
