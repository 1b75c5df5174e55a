#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board_scene/tutorials/tutorial_config.h"
#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "core/utils/vector2.h"
#include "platform/engine/ref.h"
#include "shell/popups/block_gui.h"

namespace bw {

class BuildingBase;
class ChooseLevelScene;
class IsoInput;
class Tutorial;
class WorldRenderer;

// How an intro lesson frames its map building.
struct BuildingIntroLook {
    const char* logTag = "";
    float zoom = 0.7f;
    // The camera's vertical place: the building's times this.
    float cameraHeightFactor = 1.0f;
    TutorialHintPosition hintPosition = TutorialHintPosition::UpperEdge;
    float arrowAngle = 0.0f;
    float arrowSize = 100.0f;
    // The arrow's offset from the building on the overlay.
    Vector2 moveArrow;
    // A lit cut-out around the building, lifted above its place; none leaves the overlay whole.
    std::optional<Vector2> holeSize;
    float holeLift = 0.0f;
    // Untranslated.
    std::string text;
    // The lesson's building on the drawn town, or none; the lesson then ends with its continuation.
    std::function<BuildingBase*(const WorldRenderer& renderer)> findBuilding;
    std::function<SignalVoid&(BuildingBase& building)> clickSignal;
};

// A town lesson that moves the camera to a map building and points at it under an overlay. It starts on the next
// frame; a scene or building gone by then ends it with its continuation. The skip restores the scene and runs the
// continuation once; a click of the building restores the scene and leaves the continuation to the building's own
// click handling.
class BuildingIntroTutorial : public std::enable_shared_from_this<BuildingIntroTutorial> {
public:
    BuildingIntroTutorial(BuildingIntroLook look, ChooseLevelScene& scene, CallbackVoid callback);

    static std::shared_ptr<BuildingIntroTutorial> startTutorial(BuildingIntroLook look, ChooseLevelScene& scene,
                                                                CallbackVoid callback);

    Tutorial* overlay() const { return tutorial_.get(); }
    const BuildingIntroLook& look() const { return look_; }
    // The lesson now showing, if any.
    static std::shared_ptr<BuildingIntroTutorial> current();

private:
    void start();
    // The arrow follows the building while the camera zooms to the lesson's level.
    void followZoom();
    Vector2 buildingOnScreen() const;
    Vector2 arrowPosition() const;
    void onSkip();
    void onBuildingClick();
    void restoreScene();

    BuildingIntroLook look_;
    engine::Ref<ChooseLevelScene> scene_;
    CallbackVoid callback_;
    engine::Ref<IsoInput> input_;
    engine::Ref<BuildingBase> building_;
    engine::Ref<Tutorial> tutorial_;
    std::optional<BlockGUI> blockGUI_;
    std::optional<SignalVoid::ListenerId> buildingListener_;
};

}  // namespace bw
