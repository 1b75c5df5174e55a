#pragma once

#include "platform/render/geometry.h"

namespace bw::app {

// The UI root's design space as scripts and dumps name it: 1080 x 1920, origin top left, y down; UI world
// units have their origin at the centre and y up.
inline render::Vec2 worldToDesign(render::Vec2 world) {
    return {world.x + 540.0f, 960.0f - world.y};
}
inline render::Vec2 designToWorld(render::Vec2 design) {
    return {design.x - 540.0f, 960.0f - design.y};
}

}  // namespace bw::app
