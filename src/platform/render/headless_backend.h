#pragma once

#include "platform/render/render_backend.h"
#include "platform/render/sdl_handles.h"

namespace bw::render {

// Draws with SDL's software renderer into memory; needs no display. The renderer belongs to a hidden window of
// SDL's offscreen video driver and draws into a target texture: a software renderer made on a plain surface
// runs every draw call at once, each after a viewport and a clip command of its own, while this one batches
// them as SDL's window renderers do. The pixels are the same. Since the frame is a target texture, code that
// draws into another target restores the previous one, not none. Without the offscreen driver it draws on a
// surface directly.
class HeadlessBackend final : public RenderBackend {
public:
    // Throws std::runtime_error when the renderer cannot be made (for example a size below 1).
    HeadlessBackend(int width, int height);
    ~HeadlessBackend() override;

    SDL_Renderer* sdlRenderer() const override { return renderer_.get(); }
    void present() override { SDL_RenderFlush(renderer_.get()); }

private:
    bool startBatchedRenderer(int width, int height);

    bool videoStarted_ = false;
    WindowPtr window_;
    SurfacePtr surface_;
    SdlRendererPtr renderer_;
    TexturePtr frame_;
};

}  // namespace bw::render
