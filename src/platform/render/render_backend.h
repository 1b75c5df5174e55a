#pragma once

#include "platform/render/software_geometry.h"

#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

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
    // Draws the parts' triangles in one texture (none: untextured) with the renderer's clip and blending, as one
    // SDL_RenderGeometry call of them all would.
    virtual void drawGeometry(SDL_Texture* texture, std::span<const GeometryPart> parts);
    // Fills the current target with `colour`, whatever the clip.
    virtual void clear(SDL_Color colour);
    // Ends a flush: what was handed over is drawn by the time it returns.
    virtual void endFlush() { SDL_RenderFlush(sdlRenderer()); }
    // The pixels of `texture` were changed other than by drawing into it.
    virtual void textureChanged(SDL_Texture*) {}
    // Copies all of the current target into `pixels` as SDL_PIXELFORMAT_RGBA32 rows `pitch` bytes apart; false,
    // with SDL's error set, when it cannot.
    virtual bool readPixels(void* pixels, int pitch);

    PixelSize outputSize() const;

private:
    bool drawsInSoftware();

    std::optional<bool> software_;
    SoftwareGeometry softwareGeometry_;
    std::vector<SDL_Vertex> gatheredVertices_;
    std::vector<int> gatheredIndices_;
};

}  // namespace bw::render
