#pragma once

#include "platform/engine/vector3.h"

namespace bw::engine {

// A point mapping p -> linear * p + translation (rotation and scale in `linear`, row-major).
struct AffineTransform {
    float linear[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 translation;

    // Translation, then rotation by Euler angles in degrees (applied about z, then x, then y), then scale.
    static AffineTransform fromTranslationRotationScale(Vector3 position, Vector3 eulerDegrees, Vector3 scale);

    Vector3 apply(Vector3 point) const;
    // The mapping of `inner` followed by this one.
    AffineTransform operator*(const AffineTransform& inner) const;
    // The reverse mapping; a transform with a zero scale maps every point to the origin of its parent.
    AffineTransform inverse() const;
};

}  // namespace bw::engine
