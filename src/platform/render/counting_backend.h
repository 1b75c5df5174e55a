#pragma once

#include "platform/render/headless_backend.h"

#include <cstddef>

namespace bw::render {

// Takes the geometry of each draw call and draws none of it, nor the clear, over a headless target of the given
// size (for its textures and clips): a frame's cost without the rasterizer's share.
class CountingBackend final : public RenderBackend {
public:
    CountingBackend(int width, int height) : target_(width, height) {}

    SDL_Renderer* sdlRenderer() const override { return target_.sdlRenderer(); }
    void present() override { target_.present(); }
    void drawGeometry(SDL_Texture* texture, std::span<const GeometryPart> parts) override;
    void clear(SDL_Color) override {}

    std::size_t calls() const { return calls_; }
    std::size_t triangles() const { return triangles_; }

private:
    HeadlessBackend target_;
    std::size_t calls_ = 0;
    std::size_t triangles_ = 0;
};

}  // namespace bw::render
