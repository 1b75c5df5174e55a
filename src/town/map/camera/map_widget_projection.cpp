/*
 * Carries a map point to a widget in three hops: the map camera turns it into a screen pixel, the
 * widget's UI root turns the pixel into its own world, and the widget's inverse transform makes
 * that local.
 */
#include "town/map/camera/map_widget_projection.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/world_camera.h"
#include "platform/ui/ui_root.h"
#include "town/map/camera/iso_input.h"

namespace bw {

std::optional<Vector2> mapPointInWidget(const IsoInput& input, engine::Vector3 mapScreenPoint,
                                        const engine::Transform& widget) {
    const auto* mapCamera = input.getComponent<render::WorldCamera>();
    const ui::UiRoot* widgetRoot = ui::UiRoot::of(widget.gameObject());
    if (!mapCamera || !widgetRoot) return std::nullopt;
    // The root's screen size goes into the camera's projection, so both conversions measure pixels
    // on the same screen.
    const render::Vec2 screen =
        mapCamera->projection(widgetRoot->screenSize()).worldToScreen({mapScreenPoint.x, mapScreenPoint.y});
    const render::Vec2 widgetWorld = widgetRoot->screenToWorld(screen);
    const engine::Vector3 local = widget.inverseTransformPoint({widgetWorld.x, widgetWorld.y, 0.0f});
    return Vector2{local.x, local.y};
}

}  // namespace bw
