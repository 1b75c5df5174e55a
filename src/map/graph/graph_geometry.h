#pragma once

#include "platform/engine/vector3.h"

namespace bw {

float dot(engine::Vector3 a, engine::Vector3 b);
// The 3D straight-line distance.
float distance(engine::Vector3 a, engine::Vector3 b);
// The point of the segment from a to b nearest to p.
engine::Vector3 nearestPointOnSegment(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p);

}  // namespace bw
