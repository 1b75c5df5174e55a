#pragma once

#include "platform/render/geometry.h"
#include "platform/render/image.h"
#include "platform/render/render_backend.h"
#include "platform/render/sdl_handles.h"

#include <SDL.h>

namespace bw::render {

class Renderer;

// An off-screen texture that a camera can draw into and that can be read back. It belongs to the renderer's
// SDL renderer and must go before the renderer does.
class RenderTexture {
public:
    // Throws std::invalid_argument for a side below 1 and std::runtime_error when SDL cannot make it.
    RenderTexture(Renderer& renderer, PixelSize size);

    PixelSize size() const { return size_; }
    SDL_Texture* sdlTexture() const { return texture_.get(); }

    // The pixels of `area` (texture pixels, y down), clipped to the texture; empty when nothing is left.
    Image readPixels(SDL_Rect area) const;
    // The pixels under a viewport given in fractions of the texture, its edges rounded down to pixels.
    Image readViewport(const RectF& viewport) const;

private:
    Renderer& renderer_;
    PixelSize size_;
    TexturePtr texture_;
};

}  // namespace bw::render
