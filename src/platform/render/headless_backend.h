#pragma once

#include "platform/render/banded_painter.h"
#include "platform/render/render_backend.h"
#include "platform/render/sdl_handles.h"

#include <cstddef>
#include <memory>

namespace bw::render {

// Draws with SDL's software renderer into memory; needs no display. The frame is a surface of its own: what the
// Renderer flushes onto it is drawn in horizontal bands at once on as many threads (see BandedPainter), other
// draws (into render textures, or straight through the SDL renderer) by that renderer alone. The pixels are the
// same for any number of bands.
class HeadlessBackend final : public RenderBackend {
public:
    // One band for every hardware thread, up to this many.
    static constexpr std::size_t kMaxDefaultBands = 8;
    static std::size_t defaultBands();

    // Throws std::runtime_error when the renderer cannot be made (for example a size below 1).
    HeadlessBackend(int width, int height, std::size_t bands = defaultBands());
    ~HeadlessBackend() override;

    SDL_Renderer* sdlRenderer() const override { return renderer_.get(); }
    void present() override;
    void drawGeometry(SDL_Texture* texture, std::span<const GeometryPart> parts) override;
    void clear(SDL_Color colour) override;
    void endFlush() override;
    void textureChanged(SDL_Texture* texture) override;
    bool readPixels(void* pixels, int pitch) override;

    std::size_t bandCount() const { return painter_ ? painter_->bandCount() : 1; }
    // Bytes of texture copies the bands hold.
    std::size_t bandTextureBytes() const { return painter_ ? painter_->copiedBytes() : 0; }

private:
    // Whether draws now go to the frame (no render texture is the target) and are left to the bands.
    bool paintsInBands() const;

    bool videoStarted_ = false;
    SurfacePtr frame_;
    SdlRendererPtr renderer_;
    std::unique_ptr<BandedPainter> painter_;
};

}  // namespace bw::render
