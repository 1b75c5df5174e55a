/*
 * Supplies the settings of the billboard lesson and leaves the running of it to
 * BuildingIntroTutorial. install fills the ladder's intro slot with a closure that ends in
 * startTutorial, which passes on what look builds.
 */
#include "town/tutorials/multiple_rewarded_intro_tutorial.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "screens/economy/ladder/screens/multiple_rewarded_video_pop_up.h"
#include "town/map/buildings/building_base.h"
#include "town/map/choose_level_scene.h"
#include "town/tutorials/builder_tutorial_utilities.h"

namespace bw {

void Tutorial_MultipleRewardedIntro::install() {
    MultipleRewardedVideoRoute::introTutorial() = [](GameScene& scene, CallbackVoid done) {
        // A scene that is not the town cannot show the lesson, so its continuation runs at once
        // and the caller's flow goes on.
        auto* town = dynamic_cast<ChooseLevelScene*>(&scene);
        if (!town) {
            if (done) done();
            return;
        }
        startTutorial(*town, std::move(done));
    };
}

BuildingIntroLook Tutorial_MultipleRewardedIntro::look() {
    return {
        .logTag = "MultipleRewardedIntro",
        .zoom = kZoom,
        .cameraHeightFactor = kCameraHeightFactor,
        // Below the billboard: the town's billboard stands where a block at the upper edge would cover it.
        .hintPosition = TutorialHintPosition::Bottom,
        .arrowAngle = kArrowAngle,
        .arrowSize = kArrowSize,
        .moveArrow = moveArrow,
        .holeSize = kHoleSize,
        .holeLift = kHoleLift,
        .text = kText,
        .findBuilding = [](const WorldRenderer& renderer) -> BuildingBase* {
            auto* billboard = BuilderTutorialUtilities::getBuildingByType<MultipleRewardedVideoBuilding>(renderer);
            // An inactive billboard counts as none, so the lesson ends with its continuation
            // instead of pointing at a hidden building.
            return billboard && billboard->gameObject().activeInHierarchy() ? billboard : nullptr;
        },
        .clickSignal = [](BuildingBase& building) -> SignalVoid& {
            // The unchecked cast relies on findBuilding above, which returns no other building
            // type; the two must change together.
            return static_cast<MultipleRewardedVideoBuilding&>(building).signalOnClick;
        },
    };
}

void Tutorial_MultipleRewardedIntro::startTutorial(ChooseLevelScene& scene, CallbackVoid callback) {
    BuildingIntroTutorial::startTutorial(look(), scene, std::move(callback));
}

}  // namespace bw
