#pragma once

#include "core/utils/vector2.h"

namespace bw::Vector2Extension {

// v turned counter-clockwise by the given degrees.
Vector2 Rotate(Vector2 v, float degrees);

}  // namespace bw::Vector2Extension
