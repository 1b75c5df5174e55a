/*
 * Maps each pivot to its fractions of a rectangle's width and height, with y growing upwards.
 */
#include "platform/ui/pivot.h"

namespace bw::ui {

render::Vec2 pivotOffset(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft:
            return {0.0f, 1.0f};
        case Pivot::Top:
            return {0.5f, 1.0f};
        case Pivot::TopRight:
            return {1.0f, 1.0f};
        case Pivot::Left:
            return {0.0f, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1.0f, 0.5f};
        case Pivot::BottomLeft:
            return {0.0f, 0.0f};
        case Pivot::Bottom:
            return {0.5f, 0.0f};
        case Pivot::BottomRight:
            return {1.0f, 0.0f};
    }
    // Reached only by a value outside the enumerators, since each of those returns above; it
    // counts as centred, and the function still returns a value.
    return {0.5f, 0.5f};
}

}  // namespace bw::ui
