#pragma once

#include <SDL.h>

namespace bw::render {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// Where frames go: an SDL_Renderer plus a way to show what was drawn.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    RenderBackend() = default;
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    virtual SDL_Renderer* sdlRenderer() const = 0;
    // Shows the drawn frame. What the target holds afterwards is only defined for the headless back end.
    virtual void present() = 0;

    PixelSize outputSize() const;
};

}  // namespace bw::render
