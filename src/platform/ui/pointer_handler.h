#pragma once

#include "platform/render/geometry.h"

namespace bw::ui {

struct PointerEvent {
    int touchId = 0;
    render::Vec2 screenPosition;  // pixels, y down
    render::Vec2 worldPosition;   // UI world units, y up
    render::Vec2 worldDelta;      // for drags: the move since the touch's last event
};

// Components that implement this receive the touch events of the collider on their object: a press when a
// touch begins on it, drags and the release for that touch wherever it goes, and a click after the release
// when the touch ended over the same collider without having wandered off (kClickTravel). Exceptions thrown
// by a handler are logged and end only that call.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPress(bool /*pressed*/, const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onClick(const PointerEvent& /*event*/) {}
};

// How far (UI units) a touch may travel from where it was pressed and still click.
inline constexpr float kClickTravel = 40.0f;

}  // namespace bw::ui
