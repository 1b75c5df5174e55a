#pragma once

#include <cstdint>

#include "board_scene/rendering/rendering_enums.h"
#include "core/utils/point.h"

namespace bw {

// The base drawing depth of a layer at a board point: each row owns 10 depth units, lower rows over upper
// ones, plus the layer's own offset; 0 for a value outside the layers.
std::int32_t baseDepth(ZDepth depth, Point point, std::int32_t boardHeight);

}  // namespace bw
