/*
 * Places tutorial overlays over map buildings and switches the town scene in and out of tutorial
 * mode. The prepare and release calls form a pair: the second undoes the flags, zoom and hidden
 * heroes set by the first.
 */
#include "town/tutorials/builder_tutorial_utilities.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "town/map/camera/iso_input.h"
#include "town/map/camera/map_widget_projection.h"
#include "town/map/choose_level_scene.h"

namespace bw {

Vector2 BuilderTutorialUtilities::convertMapToScreenCoordinates(const engine::Transform& building,
                                                                const IsoInput& input,
                                                                const engine::Transform& target) {
    if (const std::optional<Vector2> placed = mapPointInWidget(input, building.position(), target)) return *placed;
    engine::Log::warning("[BuilderTutorialUtilities] No map camera or no UI root to place the overlay");
    // The fallback is a default Vector2, which a caller cannot tell from a real point of that
    // value; only the warning marks it.
    return {};
}

void BuilderTutorialUtilities::prepareSceneForTutorialStart(ChooseLevelScene& scene, float zoomLevel) {
    scene.lowerUIPanelAlwaysHidden = true;
    scene.hideSceneLowerUI(true);
    WorldRenderer* renderer = scene.worldRenderer.get();
    // Without a renderer only the lower panel is handled.
    if (!renderer) return;
    renderer->heroesController().hideAllHeroes();
    renderer->noLevelUp = true;
    if (IsoInput* input = renderer->input.get()) {
        input->setTemporaryZoomLevel(zoomLevel);
        input->ignoreDrag = true;
        input->ignoreZoom = true;
    }
}

void BuilderTutorialUtilities::releaseSceneAfterTutorialEnd(ChooseLevelScene& scene) {
    WorldRenderer* renderer = scene.worldRenderer.get();
    if (renderer) renderer->noLevelUp = false;
    scene.lowerUIPanelAlwaysHidden = false;
    // Comes after the always-hidden flag is cleared, and before the renderer check so that the
    // panel is restored even without a renderer.
    scene.hideSceneLowerUI(false);
    if (!renderer) return;
    renderer->heroesController().showAllHeroes();
    if (IsoInput* input = renderer->input.get()) {
        input->removeTemporaryZoomLevel();
        // Also drops a click filter set during the tutorial, which prepareSceneForTutorialStart
        // does not set itself.
        input->tutorialAllowClick = nullptr;
        input->ignoreDrag = false;
        input->ignoreZoom = false;
    }
}

}  // namespace bw
