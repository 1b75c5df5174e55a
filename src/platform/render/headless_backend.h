#pragma once

#include "platform/render/render_backend.h"
#include "platform/render/sdl_handles.h"

namespace bw::render {

// Draws with SDL's software renderer into a surface in memory; needs no video driver and no display.
class HeadlessBackend final : public RenderBackend {
public:
    // Throws std::runtime_error when the surface or renderer cannot be made (for example a size below 1).
    HeadlessBackend(int width, int height);

    SDL_Renderer* sdlRenderer() const override { return renderer_.get(); }
    void present() override {}

    SDL_Surface* surface() const { return surface_.get(); }

private:
    SurfacePtr surface_;
    SdlRendererPtr renderer_;
};

}  // namespace bw::render
