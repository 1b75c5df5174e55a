#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace bw::render {

// Triangles of one draw call in parts; a part's indices count from its own first vertex.
struct GeometryPart {
    std::span<const SDL_Vertex> vertices;
    std::span<const int> indices;
};

// Draws triangles on SDL's software renderer as one SDL_RenderGeometry call of all the parts would, with less
// work. That renderer takes each triangle with the one before it: two that share an edge and make an upright
// rectangle of one colour become one rectangle copy (or fill, untextured), every other triangle is drawn on its
// own. This makes the same decisions and hands SDL the rectangles directly and the other triangles in runs, so
// SDL repeats neither its checks of the whole call nor its pairing; a lone triangle with two corners in one
// place covers no pixel and is left out. The pixels are the same as SDL_RenderGeometry's.
class SoftwareGeometry {
public:
    // Asked before each unflipped rectangle copy, with the rectangles as SDL_RenderCopyF would get them; when it
    // returns true it has drawn the copy itself.
    using CopyHook =
        std::function<bool(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, SDL_Color tint)>;
    void setCopyHook(CopyHook hook) { copyHook_ = std::move(hook); }

    void draw(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const GeometryPart> parts);
    // Whether SDL_RenderGeometry would draw the parts at all: it refuses fewer than three vertices and, for one
    // texture coordinate outside the texture, the whole call.
    static bool sdlAccepts(SDL_Texture* texture, std::span<const GeometryPart> parts);

private:
    using Triangle = std::array<int, 3>;

    void drawPart(const GeometryPart& part);
    // Whether `previous` and `current` make a rectangle; if so, draws it.
    bool drawnAsRectangle(const GeometryPart& part, const Triangle& previous, const Triangle& current);
    void drawAlone(const GeometryPart& part, const Triangle& triangle);
    void flushRun(const GeometryPart& part);

    CopyHook copyHook_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    bool filled_ = false;
    // The tint last given to the texture in this call.
    SDL_Color textureTint_{};
    bool tintKnown_ = false;
    // Lone triangles not yet handed to SDL, as indices of the current part.
    std::vector<int> run_;
    bool leftOutSinceRun_ = false;
    std::vector<int> runIndices_;
};

}  // namespace bw::render
