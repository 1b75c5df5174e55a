/*
 * Projects a point onto a 3D segment, clamped to its ends.
 */
#include "town/map/graph/graph_geometry.h"

#include <cmath>

namespace bw {

engine::Vector3 nearestPointOnSegment(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p) {
    const engine::Vector3 d = b - a;
    // Also catches equal ends, before the division by length.
    if (dot(d, p - a) <= 0.0f) return a;
    if (dot(d, p - b) >= 0.0f) return b;
    const engine::Vector3 u = d * (1.0f / std::sqrt(dot(d, d)));
    return a + u * dot(p - a, u);
}

}  // namespace bw
