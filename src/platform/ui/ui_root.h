#pragma once

#include "platform/engine/component.h"
#include "platform/render/camera.h"
#include "platform/render/render_backend.h"
#include "platform/ui/screen_metrics.h"

#include <vector>

namespace bw::engine {
class GameObject;
}

namespace bw::ui {

// The top of a widget tree: maps its UI units (design size 1080 x 1920, fitted to the screen's width, y up,
// the origin at the screen's centre) to screen pixels. Widgets are drawn only below an enabled UI root.
class UiRoot : public engine::Component {
public:
    UiRoot();
    ~UiRoot() override;

    // The current UI system's screen, or the design size without one.
    render::PixelSize screenSize() const;
    UiScale scale() const { return fitToWidth(screenSize()); }
    float pixelsPerUnit() const { return scale().pixelsPerUnit; }
    // The screen's height in UI units.
    int activeHeight() const { return scale().activeHeight; }

    // Looks at the root object's position.
    render::OrthographicCamera camera() const;
    render::Vec2 screenToWorld(render::Vec2 screen) const { return camera().screenToWorld(screen); }
    render::Vec2 worldToScreen(render::Vec2 world) const { return camera().worldToScreen(world); }

    // Every UI root that exists, in creation order.
    static const std::vector<UiRoot*>& all();
    // The nearest UI root on the object or above it, or none.
    static UiRoot* of(const engine::GameObject& object);
};

// Makes `object` a UI root that takes touches: a UiRoot, a Panel and a UiCamera, each added when missing.
UiRoot& addUiRoot(engine::GameObject& object);

}  // namespace bw::ui
