#pragma once

#include <cmath>

#include "platform/engine/vector3.h"

namespace bw {

inline float dot(engine::Vector3 a, engine::Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The 3D straight-line distance.
inline float distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return std::sqrt(dot(d, d));
}
// The point of the segment from a to b nearest to p.
engine::Vector3 nearestPointOnSegment(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p);

}  // namespace bw
