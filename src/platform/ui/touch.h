#pragma once

#include "platform/render/geometry.h"

namespace bw::ui {

enum class TouchPhase { Began, Moved, Ended };

// One step of a finger or of the mouse's left button, in screen pixels (y down).
struct Touch {
    int id = 0;
    render::Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

// The mouse's left button; fingers count from 0.
inline constexpr int kMouseTouchId = -1;

}  // namespace bw::ui
