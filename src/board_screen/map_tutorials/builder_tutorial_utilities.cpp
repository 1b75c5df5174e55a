/*
 * Prepares the town map for a tutorial, gives it back afterwards, and finds where an overlay must
 * sit to cover a building. The prepare and release methods work on the same scene and input flags,
 * so a start needs its matching release, or the map goes on ignoring drag and zoom.
 */
#include "board_screen/map_tutorials/builder_tutorial_utilities.h"

#include "map/camera/iso_input.h"
#include "map/choose_level_scene.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/render/world_camera.h"
#include "platform/ui/ui_root.h"

namespace bw {

Vector2 BuilderTutorialUtilities::convertMapToScreenCoordinates(const engine::Transform& building,
                                                                const IsoInput& input,
                                                                const engine::Transform& target) {
    const auto* mapCamera = input.getComponent<render::WorldCamera>();
    const ui::UiRoot* widgetRoot = ui::UiRoot::of(target.gameObject());
    if (!mapCamera || !widgetRoot) {
        engine::Log::warning("[BuilderTutorialUtilities] No map camera or no UI root to place the overlay");
        return {};
    }
    // The point goes from map world to screen, from there to UI world, then into the target's own
    // space. It is a snapshot: once the map camera moves or zooms, it has to be computed again.
    const engine::Vector3 world = building.position();
    const render::Vec2 screen = mapCamera->projection(widgetRoot->screenSize()).worldToScreen({world.x, world.y});
    const render::Vec2 widgetWorld = widgetRoot->screenToWorld(screen);
    const engine::Vector3 local = target.inverseTransformPoint({widgetWorld.x, widgetWorld.y, 0.0f});
    return {local.x, local.y};
}

void BuilderTutorialUtilities::prepareSceneForTutorialStart(ChooseLevelScene& scene, float zoomLevel) {
    scene.lowerUIPanelAlwaysHidden = true;
    scene.hideSceneLowerUI(true);
    WorldRenderer* renderer = scene.worldRenderer.get();
    // Without a renderer only the lower UI has been hidden.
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
    // Done before the renderer check below, so the lower UI comes back even when the map has no
    // renderer.
    scene.lowerUIPanelAlwaysHidden = false;
    scene.hideSceneLowerUI(false);
    if (!renderer) return;
    renderer->heroesController().showAllHeroes();
    if (IsoInput* input = renderer->input.get()) {
        input->removeTemporaryZoomLevel();
        // The prepare step does not set this one; clearing it here keeps a click filter set during
        // the tutorial from outliving it.
        input->tutorialAllowClick = nullptr;
        input->ignoreDrag = false;
        input->ignoreZoom = false;
    }
}

}  // namespace bw
