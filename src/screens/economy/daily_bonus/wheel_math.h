#pragma once

#include <cstdint>

#include "platform/render/geometry.h"

namespace bw::wheel_math {

inline constexpr std::int32_t WHEEL_SECTIONS = 8;
inline constexpr float kSectorDegrees = 360.0f / WHEEL_SECTIONS;
// How far a scripted spin may land from the target sector's centre.
inline constexpr float kMaxLandingOffset = 14.0f;
// A finger release faster than this (degrees per second) asks for a spin.
inline constexpr float kFlickSpeed = 200.0f;
inline constexpr float kMaxSpeed = 500.0f;

// The shortest signed angle from a to b, in (-180, 180].
float deltaAngle(float a, float b);
// Into [0, 360).
float normalize(float angle);
std::int32_t getSector(float angle);
// 7 for category 0, 7 - category for 1..7, 0 otherwise.
std::int32_t sectorByCategory(std::int32_t category);
float getSectorCenter(std::int32_t sector);
// The signed angle between two touch vectors: positive when a.y b.x - a.x b.y is negative; 0 for degenerate
// vectors.
float signedAngle(render::Vec2 a, render::Vec2 b);
// The scripted spin's turn from r0 to target: the normalised delta plus five turns for direction +1 or 0, minus
// one and five turns for -1.
float spinTurn(float r0, float target, std::int32_t direction);
// Seconds of a turn: |turn| x 5 / 1200.
float spinDuration(float turn);
// The pointer tick's loudness at a speed in degrees per second: min(2 x speed / 500, 1), 0 for no speed.
float tickVolume(float speed);
// Where the pointer flicks to for a sector step at the given speed.
float pointerKick(float pointerRotation, float speed, std::int32_t step);

}  // namespace bw::wheel_math
