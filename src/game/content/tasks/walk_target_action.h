#pragma once

#include <cstdint>

namespace bw {

// What a walker does on arrival (a script step's `walkTargetAction`).
enum class WalkTargetAction : std::int32_t { Auto = 0, RotateToCamera = 1, FaceTarget = 2, Angle270 = 3, Angle180 = 4 };

}  // namespace bw
