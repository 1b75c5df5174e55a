#pragma once

#include "platform/render/geometry.h"

namespace bw::render {

// Maps points of an upright box (x right, y down, origin at the box's pivot) to screen pixels: rotated
// counter-clockwise as seen on screen, placed at `position` in view space, then through the view. A view that
// mirrors (a y-up world) gets the box's y turned over first, so images stay upright on screen either way.
class Placement {
public:
    Placement(const Transform2D& view, Vec2 position, float rotationDegrees);

    Vec2 toScreen(Vec2 local) const { return transform_.apply(local); }

private:
    Transform2D transform_;
};

}  // namespace bw::render
