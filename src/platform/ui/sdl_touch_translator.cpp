/*
 * Converts SDL mouse and finger events to output pixels and gives each a touch id and phase.
 * Events must come in the order they happened, because mouseDown_ and fingers_ carry state between
 * calls: a move or release whose start was not seen yields no touch.
 */
#include "platform/ui/sdl_touch_translator.h"

namespace bw::ui {

render::Vec2 SdlTouchTranslator::windowToOutput(Uint32 windowId, int x, int y, render::PixelSize output) {
    int windowWidth = 0, windowHeight = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // Window and output sizes can differ on high-density displays: a window 400 wide with an
    // output of 800 maps x 150 to 300. An unknown window or a zero size leaves the coordinate
    // unscaled.
    const float scaleX = windowWidth > 0 ? static_cast<float>(output.width) / static_cast<float>(windowWidth) : 1.0f;
    const float scaleY = windowHeight > 0 ? static_cast<float>(output.height) / static_cast<float>(windowHeight) : 1.0f;
    return {static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY};
}

std::optional<Touch> SdlTouchTranslator::fingerTouch(const SDL_TouchFingerEvent& finger, TouchPhase phase,
                                                     render::PixelSize output) {
    // SDL gives finger coordinates as fractions of the window, so the output size alone turns them
    // into pixels.
    const render::Vec2 position{finger.x * static_cast<float>(output.width),
                                finger.y * static_cast<float>(output.height)};
    auto held = fingers_.find(finger.fingerId);
    if (phase == TouchPhase::Began) {
        // A repeated down event for a held finger keeps its id instead of using up a second one.
        if (held == fingers_.end()) {
            const auto taken = [this](int id) {
                for (const auto& entry : fingers_) {
                    if (entry.second == id) return true;
                }
                return false;
            };
            // Ids are reused: with 0 and 1 held, lifting 0 makes the next finger 0 again, while
            // the finger holding 1 keeps it.
            int id = 0;
            while (taken(id)) ++id;
            held = fingers_.emplace(finger.fingerId, id).first;
        }
        return Touch{held->second, position, phase};
    }
    if (held == fingers_.end()) return std::nullopt;
    // Built before the erase below, which invalidates the iterator the id is read from.
    const Touch touch{held->second, position, phase};
    if (phase == TouchPhase::Ended) fingers_.erase(held);
    return touch;
}

std::optional<Touch> SdlTouchTranslator::translate(const SDL_Event& event, render::PixelSize output) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            if (button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // Stored before the button is checked, so other buttons also refresh mousePosition().
            mousePosition_ = windowToOutput(button.windowID, button.x, button.y, output);
            if (button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops a repeated down or up, so Began and Ended strictly alternate for the mouse.
            if (down == mouseDown_) return std::nullopt;
            mouseDown_ = down;
            return Touch{kMouseTouchId, *mousePosition_, down ? TouchPhase::Began : TouchPhase::Ended};
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& motion = event.motion;
            if (motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            mousePosition_ = windowToOutput(motion.windowID, motion.x, motion.y, output);
            if (!mouseDown_) return std::nullopt;
            return Touch{kMouseTouchId, *mousePosition_, TouchPhase::Moved};
        }
        case SDL_FINGERDOWN:
            return fingerTouch(event.tfinger, TouchPhase::Began, output);
        case SDL_FINGERMOTION:
            return fingerTouch(event.tfinger, TouchPhase::Moved, output);
        case SDL_FINGERUP:
            return fingerTouch(event.tfinger, TouchPhase::Ended, output);
        default:
            return std::nullopt;
    }
}

}  // namespace bw::ui
