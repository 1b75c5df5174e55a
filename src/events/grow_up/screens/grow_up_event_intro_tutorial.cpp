/*
 * Describes the cake's lesson as a set of values and two functions, and leaves running it to
 * BuildingIntroTutorial. One function finds the nest on the map, the other gives the signal that
 * its click raises.
 */
#include "events/grow_up/screens/grow_up_event_intro_tutorial.h"

#include <utility>

#include "events/grow_up/buildings/grow_up_event_building.h"
#include "town/tutorials/builder_tutorial_utilities.h"

namespace bw {

BuildingIntroLook Tutorial_GrowUpEventIntro::look() {
    return {
        .logTag = "GrowUpEventIntro",
        .zoom = ZOOM_LEVEL,
        .cameraHeightFactor = kCameraHeightFactor,
        .hintPosition = TutorialHintPosition::UpperEdge,
        .arrowAngle = kArrowAngle,
        .arrowSize = kArrowSize,
        .moveArrow = MOVE_ARROW,
        .text = kText,
        .findBuilding = [](const WorldRenderer& renderer) -> BuildingBase* {
            return BuilderTutorialUtilities::getBuildingByType<GrowUpEventBuilding>(renderer);
        },
        .clickSignal = [](BuildingBase& building) -> SignalVoid& {
            // The cast relies on findBuilding returning a GrowUpEventBuilding; change the two
            // together.
            return static_cast<GrowUpEventBuilding&>(building).signalOnClick;
        },
    };
}

void Tutorial_GrowUpEventIntro::startTutorial(ChooseLevelScene& scene, CallbackVoid callback) {
    BuildingIntroTutorial::startTutorial(look(), scene, std::move(callback));
}

}  // namespace bw
