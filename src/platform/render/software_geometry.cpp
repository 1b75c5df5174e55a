/*
 * Replays one geometry call as rectangle copies, fills and runs of lone triangles. draw checks the
 * whole call, then drawPart walks each part, holding one triangle back until the next shows
 * whether the two pair up. Pairs are drawn at once by drawnAsRectangle; the others gather in run_
 * through drawAlone. flushRun hands the run to SDL before a later rectangle and at the end of each
 * part, which keeps the draw order and lets run_ hold indices of one part only.
 */
#include "platform/render/software_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace bw::render {
namespace {

bool samePlace(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y;
}

// Good for testing equality only: the number's value depends on the machine's byte order.
std::uint32_t colourBits(const SDL_Color& colour) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &colour, sizeof bits);
    return bits;
}

// Two corners in common.
bool shareAnEdge(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    // Compares indices, not positions: {0, 1, 2} and {0, 2, 3} share two. A repeat of the same
    // triangle gives three and is no pair, nor are triangles that meet only through separate
    // vertices at equal places.
    int shared = 0;
    for (const int corner : a) shared += corner == b[0] || corner == b[1] || corner == b[2] ? 1 : 0;
    return shared == 2;
}

// The first corner that is neither of two others.
int otherCorner(const std::array<int, 3>& triangle, int first, int second) {
    if (triangle[0] != first && triangle[0] != second) return triangle[0];
    if (triangle[1] != first && triangle[1] != second) return triangle[1];
    return triangle[2];
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return colourBits(a) == colourBits(b);
}

// A coordinate within rounding noise of a whole pixel, taken as that pixel. SDL cuts a rectangle's position and
// size to whole pixels each on its own, so an edge meant to lie on pixel 21 but computed as 20.99998 would lose
// a column, and rectangles laid edge to edge would show a seam; other coordinates are left as SDL takes them.
float wholePixelIfNear(float coordinate) {
    // 20.99998 is 0.00002 from 21 and becomes 21; 20.99 is 0.01 away, more than 1/1024, and stays.
    constexpr float kNoise = 1.0f / 1024.0f;
    const float whole = std::round(coordinate);
    return std::fabs(coordinate - whole) < kNoise ? whole : coordinate;
}

}  // namespace

bool SoftwareGeometry::sdlAccepts(SDL_Texture* texture, std::span<const GeometryPart> parts) {
    std::size_t vertexCount = 0;
    for (const GeometryPart& part : parts) vertexCount += part.vertices.size();
    // Counts the vertices of all parts together, since they stand for a single call.
    if (vertexCount < 3) return false;
    if (!texture) return true;
    // As in SDL's check, a coordinate that is not a number passes.
    float lowest = 0.0f, highest = 1.0f;
    for (const GeometryPart& part : parts) {
        for (const SDL_Vertex& vertex : part.vertices) {
            // The running value stands first in the list because a comparison with NaN is false,
            // so the earlier value is kept. With a NaN in front, it would stick.
            lowest = std::min({lowest, vertex.tex_coord.x, vertex.tex_coord.y});
            highest = std::max({highest, vertex.tex_coord.x, vertex.tex_coord.y});
        }
    }
    return lowest >= 0.0f && highest <= 1.0f;
}

void SoftwareGeometry::draw(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const GeometryPart> parts) {
    if (!sdlAccepts(texture, parts)) return;
    renderer_ = renderer;
    texture_ = texture;
    textureWidth_ = textureHeight_ = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth_, &textureHeight_);
    // Fills change the renderer's blend mode and draw colour, which belong to the caller: they are
    // saved here and put back below if a fill took place.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color drawColour{};
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    SDL_GetRenderDrawColor(renderer, &drawColour.r, &drawColour.g, &drawColour.b, &drawColour.a);
    filled_ = false;
    // The texture may have been given another tint since the last call, so the first copy sets it
    // anew.
    tintKnown_ = false;
    for (const GeometryPart& part : parts) drawPart(part);
    if (filled_) {
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, drawColour.r, drawColour.g, drawColour.b, drawColour.a);
    }
}

void SoftwareGeometry::drawPart(const GeometryPart& part) {
    run_.clear();
    leftOutSinceRun_ = false;
    const std::span<const int> indices = part.indices;
    bool hasPrevious = false;
    Triangle previous{};
    // One or two indices left over at the end make no triangle and are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Triangle current{indices[i], indices[i + 1], indices[i + 2]};
        if (!hasPrevious) {
            previous = current;
            hasPrevious = true;
        } else if (drawnAsRectangle(part, previous, current)) {
            // Both triangles are used up, so the next one starts a new pair: two quads in a row
            // pair as 0-1 and 2-3, never 1-2.
            hasPrevious = false;
        } else {
            // Only the older triangle is given up; the current one may still pair with its
            // successor.
            drawAlone(part, previous);
            previous = current;
        }
    }
    if (hasPrevious) drawAlone(part, previous);
    flushRun(part);
}

bool SoftwareGeometry::drawnAsRectangle(const GeometryPart& part, const Triangle& previous, const Triangle& current) {
    if (!shareAnEdge(previous, current)) return false;
    const std::span<const SDL_Vertex> vertices = part.vertices;
    const auto at = [&](int index) { return vertices[static_cast<std::size_t>(index)].position; };
    const SDL_FPoint p0 = at(current[0]), p1 = at(current[1]), p2 = at(current[2]);
    // The top-left and bottom-right corners as SDL picks them.
    int topLeft = 0, bottomRight = 0;
    // Corners 0 (0,0), 1 (10,0), 2 (10,10), 3 (0,10) with previous {0, 1, 2} and current {0, 2,
    // 3}: corner 0 becomes top-left and 2 bottom-right, leaving 3 as third and 1 as fourth. When
    // neither of the first two corners qualifies, the last is taken untested; the corner checks
    // below turn down a wrong pick.
    if (p0.x <= p1.x && p0.y <= p1.y) {
        topLeft = p0.x <= p2.x && p0.y <= p2.y ? current[0] : current[2];
    } else {
        topLeft = p1.x <= p2.x && p1.y <= p2.y ? current[1] : current[2];
    }
    if (p0.x >= p1.x && p0.y >= p1.y) {
        bottomRight = p0.x >= p2.x && p0.y >= p2.y ? current[0] : current[2];
    } else {
        bottomRight = p1.x >= p2.x && p1.y >= p2.y ? current[1] : current[2];
    }
    const SDL_FPoint a = at(topLeft), b = at(bottomRight);
    const auto squareCorner = [&](int index) {
        const SDL_FPoint c = at(index);
        // For a = (0,0) and b = (10,10) only (0,10) and (10,0) pass. The comparison is exact,
        // before any rounding to whole pixels.
        return (a.x == c.x && b.y == c.y) || (a.y == c.y && b.x == c.x);
    };
    const int third = otherCorner(current, topLeft, bottomRight);
    const int fourth = otherCorner(previous, topLeft, bottomRight);
    if (!squareCorner(third) || !squareCorner(fourth)) return false;
    const auto colourAt = [&](int index) { return colourBits(vertices[static_cast<std::size_t>(index)].color); };
    // A copy or fill has one tint, so a rectangle with a colour gradient is refused here and goes
    // to SDL as triangles.
    const std::uint32_t colour = colourAt(topLeft);
    if (colourAt(bottomRight) != colour || colourAt(third) != colour || colourAt(fourth) != colour) return false;

    // The waiting triangles come earlier in draw order and must lie beneath this rectangle.
    if (!run_.empty()) flushRun(part);
    const SDL_Color tint = vertices[static_cast<std::size_t>(current[0])].color;
    const float left = wholePixelIfNear(a.x), top = wholePixelIfNear(a.y);
    // The size is taken between the rounded edges, so that position plus size lands on the rounded
    // right and bottom edges too.
    const SDL_FRect target{left, top, wholePixelIfNear(b.x) - left, wholePixelIfNear(b.y) - top};
    SDL_Rect source{};
    if (texture_) {
        const SDL_FPoint uvA = vertices[static_cast<std::size_t>(topLeft)].tex_coord;
        const SDL_FPoint uvB = vertices[static_cast<std::size_t>(bottomRight)].tex_coord;
        // On a texture 512 wide, u from 0.25 to 0.5 gives x = 128 and w = 128. Mirrored, from 0.5
        // to 0.25, it gives x = 256 and w = -128; the sign is what later selects the flip.
        source.x = static_cast<int>(uvA.x * static_cast<float>(textureWidth_));
        source.y = static_cast<int>(uvA.y * static_cast<float>(textureHeight_));
        source.w = static_cast<int>(uvB.x * static_cast<float>(textureWidth_) - static_cast<float>(source.x));
        source.h = static_cast<int>(uvB.y * static_cast<float>(textureHeight_) - static_cast<float>(source.y));
    }
    // A source that truncates to no width or height, such as one spanning half a texel, is filled
    // with the tint instead of copied.
    if (texture_ && source.w != 0 && source.h != 0) {
        // Setting the tint the texture has already changes nothing.
        if (!tintKnown_ || !sameColour(tint, textureTint_)) {
            SDL_SetTextureAlphaMod(texture_, tint.a);
            SDL_SetTextureColorMod(texture_, tint.r, tint.g, tint.b);
            textureTint_ = tint;
            tintKnown_ = true;
        }
        if (source.w > 0 && source.h > 0) {
            // The tint is already set on the texture when the hook is asked. A hook must leave it
            // so, as the next copy of the same tint does not set it again.
            if (!copyHook_ || !copyHook_(texture_, source, target, tint)) {
                SDL_RenderCopyF(renderer_, texture_, &source, &target);
            }
        } else {
            int flip = SDL_FLIP_NONE;
            if (source.w < 0) {
                // SDL wants a positive size: x = 256, w = -128 becomes w = 128, x = 128, the same
                // texels drawn flipped.
                flip |= SDL_FLIP_HORIZONTAL;
                source.w = -source.w;
                source.x -= source.w;
            }
            if (source.h < 0) {
                flip |= SDL_FLIP_VERTICAL;
                source.h = -source.h;
                source.y -= source.h;
            }
            SDL_RenderCopyExF(renderer_, texture_, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
    } else if (target.w != 0.0f && target.h != 0.0f) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(renderer_, &target);
        filled_ = true;
    }
    return true;
}

void SoftwareGeometry::drawAlone(const GeometryPart& part, const Triangle& triangle) {
    const auto vertex = [&](int corner) -> const SDL_Vertex& {
        return part.vertices[static_cast<std::size_t>(triangle[static_cast<std::size_t>(corner)])];
    };
    if (samePlace(vertex(0), vertex(1)) || samePlace(vertex(1), vertex(2)) || samePlace(vertex(0), vertex(2))) {
        // Remembered because the triangles on either side of the gap become neighbours in the run.
        leftOutSinceRun_ = true;
        return;
    }
    // SDL pairs neighbours in a run: two that were not neighbours must not make a rectangle there.
    if (leftOutSinceRun_ && !run_.empty()) {
        const Triangle last{run_[run_.size() - 3], run_[run_.size() - 2], run_[run_.size() - 1]};
        // With {0, 1, 2} in the run and {2, 2, 3} left out, {0, 2, 3} would follow directly and
        // SDL could pair the two. Flushing first keeps them in separate calls.
        if (shareAnEdge(last, triangle)) flushRun(part);
    }
    leftOutSinceRun_ = false;
    run_.insert(run_.end(), triangle.begin(), triangle.end());
}

void SoftwareGeometry::flushRun(const GeometryPart& part) {
    leftOutSinceRun_ = false;
    if (run_.empty()) return;
    // Passes on just the stretch of vertices the run uses: indices 40 to 45 become 0 to 5, with
    // vertex 40 as the first of 6.
    const auto [lowest, highest] = std::ranges::minmax(run_);
    runIndices_.resize(run_.size());
    std::ranges::transform(run_, runIndices_.begin(), [first = lowest](int index) { return index - first; });
    SDL_RenderGeometry(renderer_, texture_, part.vertices.data() + lowest, highest - lowest + 1, runIndices_.data(),
                       static_cast<int>(runIndices_.size()));
    run_.clear();
    // The tint is not relied on after a geometry call; the next copy sets it again.
    tintKnown_ = false;
}

}  // namespace bw::render
