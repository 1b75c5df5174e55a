/*
 * Creates a texture that can be drawn into and copies parts of it back into an Image. Reading
 * borrows the renderer's current target for a moment, and viewport reads are turned into pixel
 * reads.
 */
#include "platform/render/render_texture.h"

#include "platform/render/renderer.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace bw::render {

RenderTexture::RenderTexture(Renderer& renderer, PixelSize size) : renderer_(renderer), size_(size) {
    if (size.width < 1 || size.height < 1) {
        throw std::invalid_argument(fmt::format("RenderTexture: bad size {} x {}", size.width, size.height));
    }
    texture_.reset(SDL_CreateTexture(renderer.backend().sdlRenderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                     size.width, size.height));
    if (!texture_) throw std::runtime_error(fmt::format("RenderTexture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
}

Image RenderTexture::readPixels(SDL_Rect area) const {
    const SDL_Rect whole{0, 0, size_.width, size_.height};
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&area, &whole, &clipped)) return {};
    Image image(clipped.w, clipped.h);
    SDL_Renderer* sdl = renderer_.backend().sdlRenderer();
    // The read works on the bound target, so the caller's target is put back before the result is
    // checked; a throw then leaves it as it was.
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, texture_.get());
    const int result = SDL_RenderReadPixels(sdl, &clipped, SDL_PIXELFORMAT_RGBA32, image.data(), clipped.w * 4);
    SDL_SetRenderTarget(sdl, previous);
    if (result != 0) throw std::runtime_error(fmt::format("RenderTexture::readPixels: {}", SDL_GetError()));
    return image;
}

Image RenderTexture::readViewport(const RectF& viewport) const {
    // floor rounds negative values down too, where a bare cast would go towards zero: -0.01 of 50
    // pixels becomes -1, not 0. readPixels then clips what lies outside.
    const auto scaled = [](float part, int whole) { return static_cast<int>(std::floor(part * whole)); };
    return readPixels({scaled(viewport.x, size_.width), scaled(viewport.y, size_.height),
                       scaled(viewport.width, size_.width), scaled(viewport.height, size_.height)});
}

}  // namespace bw::render
