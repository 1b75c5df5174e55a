#pragma once

#include "platform/render/counting_backend.h"
#include "platform/render/headless_backend.h"

#include <memory>

namespace bw::bench {

// How a bench frame is drawn: by SDL's software renderer, or handed to a back end that draws nothing (our own
// share of the frame).
enum class Rasterizer { Sdl, None };

inline std::unique_ptr<render::RenderBackend> makeBackend(int width, int height, Rasterizer rasterizer) {
    if (rasterizer == Rasterizer::None) return std::make_unique<render::CountingBackend>(width, height);
    return std::make_unique<render::HeadlessBackend>(width, height);
}

}  // namespace bw::bench
