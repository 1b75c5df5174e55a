#pragma once

#include <memory>

#include "core/callbacks/callback_types.h"
#include "core/utils/vector2.h"
#include "town/tutorials/building_intro_tutorial.h"

namespace bw {

class ChooseLevelScene;

// The five-video ladder's intro lesson on the town: the camera moves to the billboard and an overlay lights it and
// points at it; the skip or a click of the billboard restores the scene.
class Tutorial_MultipleRewardedIntro {
public:
    static constexpr float kZoom = 0.7f;
    static constexpr float kCameraHeightFactor = 0.87f;
    static constexpr float kArrowAngle = 180.0f;
    static constexpr float kArrowSize = 150.0f;
    static constexpr Vector2 moveArrow{-280.0f, 50.0f};
    // The lit cut-out around the billboard, a little above its place.
    static constexpr float kHoleLift = 30.0f;
    static constexpr Vector2 kHoleSize{360.0f, 380.0f};
    static constexpr const char* kText = "Click this billboard to start earning bonuses!";

    // Makes it the ladder intro's lesson.
    static void install();
    // Starts on the next frame; the callback runs once, at the skip (a click of the billboard leaves it to the
    // billboard's own route).
    static void startTutorial(ChooseLevelScene& scene, CallbackVoid callback);
    // The lesson now showing, if any.
    static std::shared_ptr<BuildingIntroTutorial> current() { return BuildingIntroTutorial::current(); }

private:
    static BuildingIntroLook look();
};

}  // namespace bw
