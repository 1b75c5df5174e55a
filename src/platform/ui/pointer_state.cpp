/*
 * Collects input as it arrives and turns it into a picture of the pointer that stays fixed for a
 * frame. The record methods only append to a queue; advanceFrame clears the last frame's phases
 * and edges, then replays the queue in order through apply and applyFinger. Queries therefore show
 * new input only after the next advanceFrame.
 */
#include "platform/ui/pointer_state.h"

#include <algorithm>

namespace bw::ui {

void PointerState::recordTouch(const Touch& touch) {
    pending_.push_back({Pending::Kind::Touch, touch});
}

void PointerState::recordMousePosition(render::Vec2 position) {
    pending_.push_back({Pending::Kind::MousePosition, Touch{kMouseTouchId, position, TouchPhase::Moved}});
}

void PointerState::recordWheel(float amount) {
    pending_.push_back({Pending::Kind::Wheel, {}, amount});
}

void PointerState::recordFocusLost() {
    pending_.push_back({Pending::Kind::FocusLost, {}});
}

void PointerState::recordBackKey() {
    pending_.push_back({Pending::Kind::BackKey, {}});
}

void PointerState::recordEvent(const SDL_Event& event) {
    // Wheel events that SDL makes from touches are skipped. A flipped wheel reports the opposite
    // sign, so it is negated back to keep positive meaning away from the user.
    if (event.type == SDL_MOUSEWHEEL && event.wheel.which != SDL_TOUCH_MOUSEID) {
        const float amount = event.wheel.preciseY;
        recordWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -amount : amount);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        recordFocusLost();
    } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
               (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        recordBackKey();
    }
}

// The pointer refers into the finger list, so it must not be kept across advanceFrame, which
// erases and adds entries.
const PointerFinger* PointerState::finger(int id) const {
    const auto found = std::ranges::find(fingers_, id, &PointerFinger::id);
    return found == fingers_.end() ? nullptr : &*found;
}

void PointerState::advanceFrame() {
    // Ended and cancelled fingers were visible for one frame and go now, before the replay, so
    // that fingers ending in this frame stay listed until the next call.
    std::erase_if(fingers_, [](const PointerFinger& finger) {
        return finger.phase == PointerPhase::Ended || finger.phase == PointerPhase::Canceled;
    });
    for (PointerFinger& finger : fingers_) finger.phase = PointerPhase::Stationary;
    buttonDown_ = false;
    buttonUp_ = false;
    wheel_ = 0.0f;
    backKeyDown_ = false;
    // Swapping empties the queue before the replay, so each input is applied once.
    std::vector<Pending> due;
    due.swap(pending_);
    for (const Pending& input : due) apply(input);
}

void PointerState::apply(const Pending& input) {
    switch (input.kind) {
        case Pending::Kind::Touch:
            if (input.touch.id != kMouseTouchId) {
                applyFinger(input.touch);
                return;
            }
            mousePosition_ = input.touch.position;
            if (input.touch.phase == TouchPhase::Began) {
                buttonDown_ = true;
                buttonHeld_ = true;
            } else if (input.touch.phase == TouchPhase::Ended) {
                // A release counts as an edge only if the button was held; one arriving a frame
                // after focus loss gives no second edge.
                buttonUp_ = buttonHeld_;
                buttonHeld_ = false;
            }
            return;
        case Pending::Kind::MousePosition:
            mousePosition_ = input.touch.position;
            return;
        case Pending::Kind::Wheel:
            // Wheel steps within one frame add up: 1 and 0.5 are read as 1.5.
            wheel_ += input.wheel;
            return;
        case Pending::Kind::FocusLost:
            // Cancelled fingers stay listed for this frame so that pollers can see the
            // cancellation.
            for (PointerFinger& finger : fingers_) finger.phase = PointerPhase::Canceled;
            buttonUp_ = buttonHeld_;
            buttonHeld_ = false;
            return;
        case Pending::Kind::BackKey:
            backKeyDown_ = true;
            return;
    }
}

void PointerState::applyFinger(const Touch& touch) {
    auto found = std::ranges::find(fingers_, touch.id, &PointerFinger::id);
    if (touch.phase == TouchPhase::Began) {
        // A touch beginning under a listed id restarts that entry in place, which keeps ids unique
        // in the list.
        if (found == fingers_.end()) {
            fingers_.push_back({touch.id, touch.position, PointerPhase::Began});
        } else {
            *found = {touch.id, touch.position, PointerPhase::Began};
        }
        return;
    }
    // Events of an unknown or cancelled finger are ignored until it begins again, so a late move
    // cannot revive it.
    if (found == fingers_.end() || found->phase == PointerPhase::Canceled) return;
    found->position = touch.position;
    if (touch.phase == TouchPhase::Ended) {
        found->phase = PointerPhase::Ended;
    } else if (found->phase != PointerPhase::Began) {
        found->phase = PointerPhase::Moved;
    }
}

}  // namespace bw::ui
