#pragma once

namespace bw {

// What a walker does on arrival.
enum class WalkTargetAction : int { Auto = 0, RotateToCamera = 1, FaceTarget = 2, Angle270 = 3, Angle180 = 4 };

}  // namespace bw
