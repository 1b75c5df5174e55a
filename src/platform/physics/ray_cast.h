#pragma once

#include "platform/physics/polygon_collider.h"

#include <cstdint>

namespace bw::physics {

// The front-most collider under a world point: among the enabled colliders of active objects whose layer is
// in `layerMask` (bit n for layer n) and whose polygon holds the point, the one of smallest world z; the
// earlier created on equal z. None when nothing is hit.
PolygonCollider* rayCast(Point2 worldPoint, std::uint32_t layerMask);

}  // namespace bw::physics
