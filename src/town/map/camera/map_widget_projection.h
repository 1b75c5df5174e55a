#pragma once

#include <optional>

#include "core/utils/vector2.h"
#include "platform/engine/vector3.h"

namespace bw {

class IsoInput;

namespace engine {
class Transform;
}

// Where a point of the map's screen space shows in a widget's local units, through the map camera of the moment
// and the widget's UI root; none when the input has no camera or the widget is under no UI root.
std::optional<Vector2> mapPointInWidget(const IsoInput& input, engine::Vector3 mapScreenPoint,
                                        const engine::Transform& widget);

}  // namespace bw
