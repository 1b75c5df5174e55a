/*
 * Blends vectors and colours by leaving the arithmetic to UTweenAction::scaleBy, which a colour
 * goes through once per channel.
 */
#include "shell/tween/u_tween_interpolation.h"

#include "shell/tween/u_tween_action.h"

namespace bw {

engine::Vector3 UTweenInterpolation::interpolate(engine::Vector3 a, engine::Vector3 b, float percents) {
    return UTweenAction::scaleBy(a, b, percents);
}

// Red going from 0.2 to 0.6 is 0.4 at percents 0.5.
render::Color UTweenInterpolation::interpolate(render::Color a, render::Color b, float percents) {
    return {UTweenAction::scaleBy(a.r, b.r, percents), UTweenAction::scaleBy(a.g, b.g, percents),
            UTweenAction::scaleBy(a.b, b.b, percents), UTweenAction::scaleBy(a.a, b.a, percents)};
}

}  // namespace bw
