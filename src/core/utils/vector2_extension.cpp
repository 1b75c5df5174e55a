/*
 * Rotates a vector with the standard rotation matrix.
 */
#include "core/utils/vector2_extension.h"

#include <cmath>
#include <numbers>

namespace bw {

Vector2 Vector2Extension::Rotate(Vector2 v, float degrees) {
    // std::sin and std::cos take radians. 90 degrees turns (1, 0) into about (0, 1).
    const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
    const float sin = std::sin(radians);
    const float cos = std::cos(radians);
    return Vector2{v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

}  // namespace bw
