/*
 * Runs a town lesson as a chain of callbacks. startTutorial puts start off to the next frame;
 * start sets the scene up, shows the overlay and hands over to followZoom, which re-places the
 * arrow and the cut-out frame by frame until the zoom settles. The skip and the building click
 * both end in restoreScene. The pending closures and signal listeners own the lesson, while the
 * slot behind shown() merely observes it. callback_ is emptied before it is called, and tutorial_
 * also marks that the scene still has to be restored.
 */
#include "town/tutorials/building_intro_tutorial.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "board_scene/tutorials/tutorial.h"
#include "core/ticker/each_second.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "town/characters/controller/world_heros_controller.h"
#include "town/map/buildings/building_base.h"
#include "town/map/camera/iso_input.h"
#include "town/map/choose_level_scene.h"
#include "town/tutorials/builder_tutorial_utilities.h"

namespace bw {
namespace {

// The zoom counts as arrived within this distance: for a target of 0.7, a level of 0.7005 ends the
// following and 0.702 asks for another frame.
constexpr float kZoomSettled = 0.001f;

// Returns a reference so that start and restoreScene change the same slot. The pointer is weak, so
// it keeps no lesson alive and locks to null once the last owner is gone.
std::weak_ptr<BuildingIntroTutorial>& shown() {
    // The current lesson: held while it runs.
    static std::weak_ptr<BuildingIntroTutorial> lesson;
    return lesson;
}

}  // namespace

BuildingIntroTutorial::BuildingIntroTutorial(BuildingIntroLook look, ChooseLevelScene& scene, CallbackVoid callback)
    : look_(std::move(look)), scene_(&scene), callback_(std::move(callback)) {}

std::shared_ptr<BuildingIntroTutorial> BuildingIntroTutorial::startTutorial(BuildingIntroLook look,
                                                                            ChooseLevelScene& scene,
                                                                            CallbackVoid callback) {
    auto lesson = std::make_shared<BuildingIntroTutorial>(std::move(look), scene, std::move(callback));
    // The closure owns the lesson until start has run, so a caller may drop the returned pointer.
    // start also needs a shared owner, because it calls shared_from_this.
    EachSecond::onNextFrame([lesson] { lesson->start(); });
    return lesson;
}

std::shared_ptr<BuildingIntroTutorial> BuildingIntroTutorial::current() {
    return shown().lock();
}

void BuildingIntroTutorial::start() {
    ChooseLevelScene* scene = scene_.get();
    WorldRenderer* renderer = scene ? scene->worldRenderer.get() : nullptr;
    IsoInput* input = renderer ? renderer->input.get() : nullptr;
    // An empty findBuilding counts as no building; calling an empty std::function would throw.
    BuildingBase* building = renderer && look_.findBuilding ? look_.findBuilding(*renderer) : nullptr;
    if (!input || !building) {
        engine::Log::warning(fmt::format("[{}] No scene or building; the intro ends", look_.logTag));
        // Nothing in the scene has been changed yet, so the continuation runs without a restore.
        if (CallbackVoid callback = std::exchange(callback_, nullptr)) callback();
        return;
    }
    input_ = input;
    building_ = building;
    scene->onDialogStarted();
    WorldHerosController::isTurnedOff = true;
    blockGUI_.emplace(scene->gameObject());
    BuilderTutorialUtilities::prepareSceneForTutorialStart(*scene, look_.zoom);
    const engine::Vector3 place = building->transform().position();
    // Only x and y follow the building and the camera keeps its z. With a factor of 0.87, a
    // building at y 100 puts the camera at y 87.
    input->setCameraPosition({place.x, place.y * look_.cameraHeightFactor, input->getCameraPosition().z}, false);

    TutorialConfig config;
    config.hintPosition = look_.hintPosition;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButton;
    TutorialArrowConfig arrow;
    arrow.arrowAngle = look_.arrowAngle;
    arrow.arrowSize = look_.arrowSize;
    // Needs input_ and building_, set above; without them the arrow would be placed from the
    // origin.
    arrow.arrowPosition = arrowPosition();
    config.tutorialArrow = arrow;
    Tutorial& overlay = Tutorial::createWithConfig(scene->gameObject(), scene->myDepth(), config);
    overlay.setTutorialText(Translation::_(look_.text));
    tutorial_ = &overlay;
    const auto self = shared_from_this();
    overlay.signalSkipTutorialClick.addListener([self] { self->onSkip(); });
    if (look_.clickSignal) {
        // The id is kept so that restoreScene can take this listener off the building's signal
        // again.
        buildingListener_ = look_.clickSignal(*building).addListener([self] { self->onBuildingClick(); });
    }
    shown() = self;
    followZoom();
}

Vector2 BuildingIntroTutorial::buildingOnScreen() const {
    const ChooseLevelScene* scene = scene_.get();
    const BuildingBase* building = building_.get();
    const IsoInput* input = input_.get();
    if (!scene || !building || !input) return {};
    return BuilderTutorialUtilities::convertMapToScreenCoordinates(building->transform(), *input,
                                                                   scene->gameObject().transform());
}

Vector2 BuildingIntroTutorial::arrowPosition() const {
    const Vector2 building = buildingOnScreen();
    return {building.x + look_.moveArrow.x, building.y + look_.moveArrow.y};
}

void BuildingIntroTutorial::followZoom() {
    Tutorial* overlay = tutorial_.get();
    const IsoInput* input = input_.get();
    // Ends the chain: restoreScene empties tutorial_, so a call still waiting for its frame stops
    // here.
    if (!overlay || !input) return;
    if (TutorialArrowWidget* arrow = overlay->tutorialArrow.get()) arrow->setPosition(arrowPosition());
    if (look_.holeSize) {
        const Vector2 building = buildingOnScreen();
        overlay->setClipRegion({building.x, building.y + look_.holeLift}, *look_.holeSize);
    }
    // Checked after the placing, so the frame in which the zoom settles still gets its arrow and
    // cut-out.
    if (std::abs(input->zoomLevelNow() - look_.zoom) < kZoomSettled) return;
    EachSecond::onNextFrame([self = shared_from_this()] { self->followZoom(); });
}

void BuildingIntroTutorial::onSkip() {
    // The scene is released before the continuation runs, so a lesson shown from there is not
    // undone by this restore.
    restoreScene();
    if (CallbackVoid callback = std::exchange(callback_, nullptr)) callback();
}

void BuildingIntroTutorial::onBuildingClick() {
    // The building's own click handling goes on, and calls back.
    callback_ = nullptr;
    restoreScene();
}

void BuildingIntroTutorial::restoreScene() {
    // Taking the overlay out of the field first makes a second call return at once, so the scene
    // is released a single time.
    Tutorial* overlay = std::exchange(tutorial_, nullptr).get();
    if (!overlay) return;
    overlay->hide();
    if (ChooseLevelScene* scene = scene_.get()) {
        scene->onDialogFinished();
        BuilderTutorialUtilities::releaseSceneAfterTutorialEnd(*scene);
    }
    WorldHerosController::isTurnedOff = false;
    if (blockGUI_) blockGUI_->unblockGUI();
    blockGUI_.reset();
    if (BuildingBase* building = building_.get(); building && buildingListener_ && look_.clickSignal) {
        look_.clickSignal(*building).removeListener(*buildingListener_);
    }
    buildingListener_.reset();
    // From here current() gives none, even while a listener's closure still owns the lesson.
    shown().reset();
}

}  // namespace bw
