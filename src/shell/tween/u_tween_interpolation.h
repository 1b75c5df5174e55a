#pragma once

#include "platform/engine/vector3.h"
#include "platform/render/color.h"

namespace bw {

// a + (b - a) * percents, component by component.
class UTweenInterpolation {
public:
    static engine::Vector3 interpolate(engine::Vector3 a, engine::Vector3 b, float percents);
    static render::Color interpolate(render::Color a, render::Color b, float percents);
};

}  // namespace bw
