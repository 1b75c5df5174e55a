#pragma once

#include "platform/render/render_backend.h"

#include <SDL.h>

namespace bw::render {

// Where a design of `design`'s proportions is shown on an output of `output` pixels: an output wider than the
// design keeps its height and is narrowed, centred, to the design's proportions (the margins stay outside);
// one as wide or narrower is used whole, since the design grows in height. An output without area is used whole.
SDL_Rect fitDesignWidth(PixelSize output, PixelSize design);

}  // namespace bw::render
