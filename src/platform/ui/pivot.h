#pragma once

#include "platform/render/geometry.h"

namespace bw::ui {

// The point of a widget's rectangle that sits at its object's position.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Where the pivot lies within the rectangle: x from 0 (left) to 1 (right), y from 0 (bottom) to 1 (top).
render::Vec2 pivotOffset(Pivot pivot);

}  // namespace bw::ui
