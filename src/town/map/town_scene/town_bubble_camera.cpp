/*
 * Converts map points to the bubble layer's local units and reports the map camera's zoom,
 * resolving both references again on each call.
 */
#include "town/map/town_scene/town_bubble_camera.h"

#include "platform/engine/game_object.h"
#include "town/map/camera/iso_input.h"
#include "town/map/camera/map_widget_projection.h"

namespace bw {

TownBubbleCamera::TownBubbleCamera(IsoInput& input, engine::GameObject& layer) : input_(&input), layer_(&layer) {}

engine::Vector3 TownBubbleCamera::convertMapToScreenCoordinates(const engine::Vector3& mapPosition) const {
    const IsoInput* input = input_.get();
    const engine::GameObject* layer = layer_.get();
    if (!input || !layer) return {};
    // The result is flat, with z at 0. A point that cannot be placed gives the origin, which
    // callers cannot tell from a real point there.
    const std::optional<Vector2> placed = mapPointInWidget(*input, mapPosition, layer->transform());
    return placed ? engine::Vector3{placed->x, placed->y, 0.0f} : engine::Vector3{};
}

float TownBubbleCamera::getCameraZoom() const {
    const IsoInput* input = input_.get();
    // Zero stands for a missing camera, so check it before dividing by the zoom.
    return input ? input->getCameraZoom() : 0.0f;
}

}  // namespace bw
