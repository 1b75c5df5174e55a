#pragma once

#include "core/utils/vector2.h"
#include "platform/engine/vector3.h"
#include "town/map/iso/matrix4x4.h"

namespace bw {

// The one projection between the map's iso space (x and z on the ground, y up) and screen space (x right,
// y up, z the depth: larger is farther). Built once on first use; no trigonometry runs after that.
class Isometric {
public:
    static constexpr float IsoAngle = 26.565f;

    // Ground directions (x, z); no map code reads them.
    static constexpr Vector2 North{1.0f, 0.0f};
    static constexpr Vector2 South{-1.0f, 0.0f};
    static constexpr Vector2 East{0.0f, -1.0f};
    static constexpr Vector2 West{0.0f, 1.0f};
    static constexpr Vector2 NorthEast{1.0f, -1.0f};
    static constexpr Vector2 NorthWest{1.0f, 1.0f};
    static constexpr Vector2 SouthEast{-1.0f, -1.0f};
    static constexpr Vector2 SouthWest{-1.0f, 1.0f};

    static engine::Vector3 IsoToScreen(engine::Vector3 isoPoint) { return matrices().iso.multiplyPoint(isoPoint); }
    static engine::Vector3 ScreenToIso(engine::Vector3 screenPoint) {
        return matrices().inverse.multiplyPoint(screenPoint);
    }

    // A turn of -45 degrees about the vertical, then a tilt about x by -asin(tan(angle)), in single precision.
    static Matrix4x4 GetIsoMatrix(float angle);
    static const Matrix4x4& isoMatrix() { return matrices().iso; }
    static const Matrix4x4& isoMatrixInverse() { return matrices().inverse; }

private:
    struct Matrices {
        Matrix4x4 iso;
        Matrix4x4 inverse;
    };
    static const Matrices& matrices();
};

}  // namespace bw
