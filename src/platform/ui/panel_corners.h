#pragma once

#include "platform/engine/vector3.h"

#include <array>

namespace bw::ui {

class Panel;

// The corners of what a panel shows, in world space: bottom-left, top-left, top-right, bottom-right. A
// clipping panel shows its clip region (with its clip offset); any other panel its UI root's whole screen.
std::array<engine::Vector3, 4> panelWorldCorners(const Panel& panel);

}  // namespace bw::ui
