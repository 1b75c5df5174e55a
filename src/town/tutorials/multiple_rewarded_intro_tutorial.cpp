#include "town/tutorials/multiple_rewarded_intro_tutorial.h"

#include <cmath>
#include <utility>

#include "board_scene/tutorials/tutorial.h"
#include "board_scene/tutorials/tutorial_config.h"
#include "core/ticker/each_second.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "screens/economy/ladder/screens/multiple_rewarded_video_pop_up.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "town/characters/controller/world_heros_controller.h"
#include "town/map/buildings/building_base.h"
#include "town/map/camera/iso_input.h"
#include "town/map/choose_level_scene.h"
#include "town/tutorials/builder_tutorial_utilities.h"

namespace bw {
namespace {

std::weak_ptr<Tutorial_MultipleRewardedIntro>& shown() {
    // The current lesson: held while it runs.
    static std::weak_ptr<Tutorial_MultipleRewardedIntro> lesson;
    return lesson;
}

}  // namespace

void Tutorial_MultipleRewardedIntro::install() {
    MultipleRewardedVideoRoute::introTutorial() = [](GameScene& scene, CallbackVoid done) {
        auto* town = dynamic_cast<ChooseLevelScene*>(&scene);
        if (!town) {
            if (done) done();
            return;
        }
        startTutorial(*town, std::move(done));
    };
}

Tutorial_MultipleRewardedIntro::Tutorial_MultipleRewardedIntro(ChooseLevelScene& scene, CallbackVoid callback)
    : scene_(&scene), callback_(std::move(callback)) {}

void Tutorial_MultipleRewardedIntro::startTutorial(ChooseLevelScene& scene, CallbackVoid callback) {
    auto lesson = std::make_shared<Tutorial_MultipleRewardedIntro>(scene, std::move(callback));
    EachSecond::onNextFrame([lesson] { lesson->start(); });
}

std::shared_ptr<Tutorial_MultipleRewardedIntro> Tutorial_MultipleRewardedIntro::current() {
    return shown().lock();
}

void Tutorial_MultipleRewardedIntro::start() {
    ChooseLevelScene* scene = scene_.get();
    WorldRenderer* renderer = scene ? scene->worldRenderer.get() : nullptr;
    IsoInput* input = renderer ? renderer->input.get() : nullptr;
    MultipleRewardedVideoBuilding* building =
        renderer ? BuilderTutorialUtilities::getBuildingByType<MultipleRewardedVideoBuilding>(*renderer) : nullptr;
    if (!input || !building || !building->gameObject().activeInHierarchy()) {
        engine::Log::warning("[MultipleRewardedIntro] No billboard on the town; the intro ends");
        if (CallbackVoid callback = std::exchange(callback_, nullptr)) callback();
        return;
    }
    input_ = input;
    building_ = building;
    scene->onDialogStarted();
    WorldHerosController::isTurnedOff = true;
    blockGUI_.emplace(scene->gameObject());
    BuilderTutorialUtilities::prepareSceneForTutorialStart(*scene, kZoom);
    const engine::Vector3 billboard = building->transform().position();
    input->setCameraPosition({billboard.x, billboard.y * kCameraHeightFactor, input->getCameraPosition().z}, false);

    TutorialConfig config;
    // Below the billboard: the town's billboard stands where a block at the upper edge would cover it.
    config.hintPosition = TutorialHintPosition::Bottom;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButton;
    TutorialArrowConfig arrow;
    arrow.arrowAngle = kArrowAngle;
    arrow.arrowSize = kArrowSize;
    arrow.arrowPosition = arrowPosition();
    config.tutorialArrow = arrow;
    Tutorial& overlay = Tutorial::createWithConfig(scene->gameObject(), scene->myDepth(), config);
    overlay.setTutorialText(Translation::_(kText));
    tutorial_ = &overlay;
    const auto self = shared_from_this();
    overlay.signalSkipTutorialClick.addListener([self] { self->onSkip(); });
    billboardListener_ = building->signalOnClick.addListener([self] { self->onBillboardClick(); });
    shown() = self;
    followZoom();
}

Vector2 Tutorial_MultipleRewardedIntro::billboardOnScreen() const {
    const ChooseLevelScene* scene = scene_.get();
    const MultipleRewardedVideoBuilding* building = building_.get();
    const IsoInput* input = input_.get();
    if (!scene || !building || !input) return {};
    return BuilderTutorialUtilities::convertMapToScreenCoordinates(building->transform(), *input,
                                                                   scene->gameObject().transform());
}

Vector2 Tutorial_MultipleRewardedIntro::arrowPosition() const {
    const Vector2 billboard = billboardOnScreen();
    return {billboard.x + moveArrow.x, billboard.y + moveArrow.y};
}

void Tutorial_MultipleRewardedIntro::followZoom() {
    Tutorial* overlay = tutorial_.get();
    const IsoInput* input = input_.get();
    if (!overlay || !input) return;
    if (TutorialArrowWidget* arrow = overlay->tutorialArrow.get()) arrow->setPosition(arrowPosition());
    const Vector2 billboard = billboardOnScreen();
    overlay->setClipRegion({billboard.x, billboard.y + kHoleLift}, kHoleSize);
    if (std::abs(input->zoomLevelNow() - kZoom) < kZoomSettled) return;
    EachSecond::onNextFrame([self = shared_from_this()] { self->followZoom(); });
}

void Tutorial_MultipleRewardedIntro::onSkip() {
    restoreScene();
    if (CallbackVoid callback = std::exchange(callback_, nullptr)) callback();
}

void Tutorial_MultipleRewardedIntro::onBillboardClick() {
    // The billboard's rerouted click opens the ladder, whose end calls back.
    callback_ = nullptr;
    restoreScene();
}

void Tutorial_MultipleRewardedIntro::restoreScene() {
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
    if (MultipleRewardedVideoBuilding* building = building_.get(); building && billboardListener_) {
        building->signalOnClick.removeListener(*billboardListener_);
    }
    billboardListener_.reset();
    shown().reset();
}

}  // namespace bw
