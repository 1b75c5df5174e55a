#pragma once

#include "platform/engine/vector3.h"

namespace bw::engine {

// Critically damped smoothing towards a target, one frame at a time: `velocity` is kept by the caller between
// frames. It has no speed limit and never passes the target. A frame time that is not positive leaves the
// value and the velocity as they are; smoothing times below 0.0001 s count as 0.0001 s.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// The same for a vector as a whole.
Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

// The shortest signed turn from `current` to `target`, in degrees within (-180, 180].
float deltaAngle(float current, float target);

// Turns `current` towards `target` by at most `maxDelta` degrees, the shorter way round; within reach it
// answers `target` itself.
float moveTowardsAngle(float current, float target, float maxDelta);

}  // namespace bw::engine
