/*
 * Cuts an output too wide for the design down to a centred full-height area, working only from the
 * two sizes.
 */
#include "platform/render/screen_area.h"

#include <cmath>

namespace bw::render {

SDL_Rect fitDesignWidth(PixelSize output, PixelSize design) {
    const SDL_Rect whole{0, 0, output.width, output.height};
    if (output.width <= 0 || output.height <= 0 || design.width <= 0 || design.height <= 0) return whole;
    const double designAspect = static_cast<double>(design.width) / static_cast<double>(design.height);
    // Output 2000x1000, design 1x2: width 500, left margin (2000 - 500) / 2 = 750.
    const int width = static_cast<int>(std::lround(static_cast<double>(output.height) * designAspect));
    if (width >= output.width) return whole;
    return {(output.width - width) / 2, 0, width, output.height};
}

}  // namespace bw::render
