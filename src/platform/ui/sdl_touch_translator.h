#pragma once

#include "platform/render/render_backend.h"
#include "platform/ui/touch.h"

#include <SDL.h>

#include <map>
#include <optional>

namespace bw::ui {

// Turns SDL's mouse and finger events into touches in pixels of the renderer's output. The left mouse button
// is the touch kMouseTouchId; each finger gets the smallest id not held by another finger that is down.
// Mouse events that SDL makes up from fingers are left out, so a finger counts once.
class SdlTouchTranslator {
public:
    // The touch the event stands for, or none (other events, other buttons, moves with no button held).
    std::optional<Touch> translate(const SDL_Event& event, render::PixelSize output);
    // Where the mouse was last seen, touching or not.
    std::optional<render::Vec2> mousePosition() const { return mousePosition_; }

private:
    static render::Vec2 windowToOutput(Uint32 windowId, int x, int y, render::PixelSize output);
    std::optional<Touch> fingerTouch(const SDL_TouchFingerEvent& finger, TouchPhase phase, render::PixelSize output);

    bool mouseDown_ = false;
    std::optional<render::Vec2> mousePosition_;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace bw::ui
