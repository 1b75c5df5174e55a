/*
 * Builds the iso-to-screen matrix and its inverse together on first use, so the two directions
 * always match.
 */
#include "town/map/iso/isometric.h"

#include <cmath>

namespace bw {

Matrix4x4 Isometric::GetIsoMatrix(float angle) {
    // For 26.565 degrees the tangent is about 0.5, which gives a tilt of about -30 degrees.
    const float tilt = std::asin(std::tan(angle * 0.017453292f)) * -57.29578f;
    return Matrix4x4::rotationX(tilt) * Matrix4x4::rotationY(-45.0f);
}

const Isometric::Matrices& Isometric::matrices() {
    static const Matrices built = [] {
        const Matrix4x4 iso = GetIsoMatrix(IsoAngle);
        return Matrices{iso, iso.inverse()};
    }();
    return built;
}

}  // namespace bw
