#pragma once

#include "platform/render/geometry.h"
#include "platform/ui/touch.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace bw::ui {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as seen in this frame, in screen pixels (y down).
struct PointerFinger {
    int id = 0;
    render::Vec2 position;
    PointerPhase phase = PointerPhase::Began;
};

// The pointer as polled once per frame: the fingers by id with their phases, the left mouse button's edges, the
// mouse position, the wheel and the back key (Escape, or a device's back button). Input recorded between two frames
// becomes visible at the next `advanceFrame` (the input phase); ended and cancelled fingers are listed for that one
// frame only.
class PointerState {
public:
    // Touches as the SDL translation makes them: kMouseTouchId is the left mouse button, other ids fingers.
    void recordTouch(const Touch& touch);
    void recordMousePosition(render::Vec2 position);
    // Positive: away from the user (zoom in).
    void recordWheel(float amount);
    // Every finger is cancelled and the button released.
    void recordFocusLost();
    void recordBackKey();
    // The SDL events that are not touches: the wheel, the window's focus and the back key.
    void recordEvent(const SDL_Event& event);

    // Starts a new frame: settles last frame's phases and edges, then applies what was recorded since.
    void advanceFrame();

    const std::vector<PointerFinger>& fingers() const { return fingers_; }
    const PointerFinger* finger(int id) const;
    bool leftButtonDown() const { return buttonDown_; }  // went down this frame
    bool leftButtonHeld() const { return buttonHeld_; }
    bool leftButtonUp() const { return buttonUp_; }  // went up this frame
    render::Vec2 mousePosition() const { return mousePosition_; }
    float wheel() const { return wheel_; }
    bool backKeyDown() const { return backKeyDown_; }  // pressed this frame

private:
    struct Pending {
        enum class Kind { Touch, MousePosition, Wheel, FocusLost, BackKey } kind;
        Touch touch;
        float wheel = 0.0f;
    };
    void apply(const Pending& input);
    void applyFinger(const Touch& touch);

    std::vector<Pending> pending_;
    std::vector<PointerFinger> fingers_;
    bool buttonDown_ = false;
    bool buttonHeld_ = false;
    bool buttonUp_ = false;
    render::Vec2 mousePosition_;
    float wheel_ = 0.0f;
    bool backKeyDown_ = false;
};

}  // namespace bw::ui
