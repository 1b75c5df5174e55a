#pragma once

#include "core/callbacks/callback_types.h"
#include "core/utils/vector2.h"
#include "town/tutorials/building_intro_tutorial.h"

namespace bw {

class ChooseLevelScene;

// The grow-up event's intro lesson: the camera frames the cake's nest and an arrow points at it; the skip ends
// it with its continuation, a click of the nest leaves the continuation to the nest.
class Tutorial_GrowUpEventIntro {
public:
    static constexpr float ZOOM_LEVEL = 0.7f;
    static constexpr float kCameraHeightFactor = 0.9f;
    static constexpr Vector2 MOVE_ARROW{300.0f, 170.0f};
    static constexpr float kArrowAngle = 0.0f;
    static constexpr float kArrowSize = 100.0f;
    static constexpr const char* kText = "Click this cake to start baking!";

    static void startTutorial(ChooseLevelScene& scene, CallbackVoid callback);
    static BuildingIntroLook look();
};

}  // namespace bw
