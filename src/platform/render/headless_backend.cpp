#include "platform/render/headless_backend.h"

#include <fmt/format.h>

#include <stdexcept>

namespace bw::render {

HeadlessBackend::HeadlessBackend(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::runtime_error(fmt::format("HeadlessBackend: invalid size {}x{}", width, height));
    }
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) throw std::runtime_error(fmt::format("HeadlessBackend: no surface: {}", SDL_GetError()));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw std::runtime_error(fmt::format("HeadlessBackend: no renderer: {}", SDL_GetError()));
}

}  // namespace bw::render
