#pragma once

#include "core/utils/vector2.h"

namespace bw {

// A widget's rectangle in a scene's local space.
struct SceneBox {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

// Where a lesson arrow of `height` at `degrees`, meant to stand at `position`, stands so that it points at
// `target`: where it was when its fingertip is on the target already or would never meet it along its direction;
// otherwise moved along its direction until the fingertip rests just inside the target's rim.
Vector2 arrowPositionReaching(const SceneBox& target, Vector2 position, float degrees, float height);

}  // namespace bw
