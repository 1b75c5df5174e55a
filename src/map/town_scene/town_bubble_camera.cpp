/*
 * Turns map positions into UI coordinates measured from the camera's centre, reading the camera's
 * position and zoom anew at each call.
 */
#include "map/town_scene/town_bubble_camera.h"

#include "map/camera/iso_input.h"
#include "map/iso/isometric.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_root.h"

namespace bw {

TownBubbleCamera::TownBubbleCamera(IsoInput& input, engine::GameObject& layer) : input_(&input), layer_(&layer) {}

engine::Vector3 TownBubbleCamera::convertMapToScreenCoordinates(const engine::Vector3& mapPosition) const {
    const IsoInput* input = input_.get();
    const float zoom = getCameraZoom();
    // The zoom is 0 without an input, and this check also keeps a zero divisor out of the scale
    // below.
    if (!input || zoom <= 0.0f) return {};
    const engine::Vector3 world = Isometric::IsoToScreen(mapPosition);
    const engine::Vector3 centre = input->getCameraPosition();
    // The camera's orthographic size is half the screen's height in map units.
    const ui::UiRoot* root = layer_ ? ui::UiRoot::of(*layer_) : nullptr;
    const float screenHeight = root ? static_cast<float>(root->activeHeight()) : 1920.0f;
    // At a height of 1920 and a zoom of 4.8 the scale is 1920 / 9.6 = 200, so a point 2 map units
    // right of the centre lands at x = 400.
    const float unitsPerMapUnit = screenHeight / (2.0f * zoom);
    return {(world.x - centre.x) * unitsPerMapUnit, (world.y - centre.y) * unitsPerMapUnit, 0.0f};
}

float TownBubbleCamera::getCameraZoom() const {
    const IsoInput* input = input_.get();
    return input ? input->getCameraZoom() : 0.0f;
}

}  // namespace bw
