/*
 * Checks SoftwareGeometry against SDL itself: a case is drawn on two fresh canvases, once as a
 * single SDL_RenderGeometry call and once as a list of parts, and the two 64 by 64 surfaces must
 * hold equal pixels. SDL's own result is the reference, so no stored pictures are needed. A Case
 * carries quads, an optional clip and whether the gradient texture is used. Two further tests
 * check that a draw leaves the renderer's state as it was and that touching rectangles leave no
 * gap.
 */
#include "platform/render/software_geometry.h"
#include "platform/render/sdl_handles.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace bw::test {

using namespace render;

namespace {

constexpr int kSide = 64;

SDL_Vertex vertex(float x, float y, float u, float v, SDL_Color colour = {255, 255, 255, 255}) {
    return {{x, y}, colour, {u, v}};
}

// An upright quad as two triangles sharing the diagonal from its top-left corner.
struct Quad {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices{0, 1, 2, 0, 2, 3};
};

// Corners run clockwise from the top left. Passing u0 greater than u1, or v0 greater than v1,
// mirrors the picture without moving the quad.
Quad upright(float x, float y, float w, float h, SDL_Color colour = {255, 255, 255, 255}, float u0 = 0.0f,
             float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f) {
    return {{vertex(x, y, u0, v0, colour), vertex(x + w, y, u1, v0, colour), vertex(x + w, y + h, u1, v1, colour),
             vertex(x, y + h, u0, v1, colour)}};
}

struct Case {
    // Shown when a comparison fails, and also matched by text in the first test to exempt two
    // cases, so a new wording has to be made in both places.
    std::string what;
    bool textured = true;
    std::vector<Quad> parts;
    SDL_Rect clip{0, 0, 0, 0};  // empty: none
};

// One software renderer on a surface of its own, with a texture of a gradient picture.
class Canvas {
public:
    // The renderer draws straight into surface_'s memory. Members are destroyed in reverse order,
    // so the texture goes before its renderer and the renderer before its surface; keep the
    // declarations in that order.
    Canvas() {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888));
        auto* pixels = static_cast<std::uint32_t*>(picture->pixels);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Red depends on x and green on y, so no two texels are alike and a read one texel
                // off can show. Alpha runs from 120 to 240, so the texels also mix with the
                // background.
                pixels[y * 16 + x] =
                    SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 16), static_cast<Uint8>(y * 32),
                                static_cast<Uint8>(255 - x * 8), static_cast<Uint8>(120 + x * 8));
            }
        }
        texture_.reset(SDL_CreateTextureFromSurface(renderer_.get(), picture.get()));
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_.get(), 30, 40, 50, 255);
        SDL_RenderClear(renderer_.get());
        // Untextured geometry blends by the renderer's mode rather than a texture's, so the half
        // transparent untextured case depends on this.
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    }

    void draw(const Case& test, bool throughSdl) {
        SDL_Renderer* renderer = renderer_.get();
        SDL_Texture* texture = test.textured ? texture_.get() : nullptr;
        SDL_RenderSetClipRect(renderer, test.clip.w > 0 ? &test.clip : nullptr);
        if (throughSdl) {
            std::vector<SDL_Vertex> vertices;
            std::vector<int> indices;
            for (const Quad& part : test.parts) {
                // Indices count from the start of their own part. In the merged list a second quad
                // after a first of four vertices has base 4, so its 0, 2, 3 become 4, 6, 7.
                const int base = static_cast<int>(vertices.size());
                vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
                for (const int index : part.indices) indices.push_back(base + index);
            }
            SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
        } else {
            std::vector<GeometryPart> parts;
            for (const Quad& part : test.parts) parts.push_back({part.vertices, part.indices});
            SoftwareGeometry().draw(renderer, texture, parts);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    // Copies the surface so that later draws leave the result alone. The rows are read as one
    // block, which holds because 64 pixels of 4 bytes give a pitch of 256 with no padding.
    std::vector<std::uint32_t> pixels() const {
        const auto* first = static_cast<const std::uint32_t*>(surface_->pixels);
        return {first, first + kSide * kSide};
    }
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    SurfacePtr surface_;
    SdlRendererPtr renderer_;
    TexturePtr texture_;
};

std::vector<Case> cases() {
    const SDL_Color half{200, 120, 40, 128};
    Quad flippedX = upright(5, 5, 30, 20, {255, 255, 255, 255}, 1, 0, 0, 1);
    Quad flippedBoth = upright(20, 20, 17.5f, 33.25f, half, 0.9f, 1, 0.1f, 0);
    // A square turned by 45 degrees about (32, 30), so none of its edges is upright or level.
    Quad rotated{{vertex(32, 4, 0, 0), vertex(58, 30, 1, 0), vertex(32, 56, 1, 1), vertex(6, 30, 0, 1)}};
    Quad shaded = upright(4, 8, 50, 40);
    shaded.vertices[2].color = {0, 0, 255, 255};
    // A mesh's triangles padded to quads: the fourth corner repeats the third.
    Quad padded{{vertex(4, 4, 0, 0), vertex(40, 4, 1, 0), vertex(4, 40, 0, 1), vertex(4, 40, 0, 1), vertex(40, 4, 1, 0),
                 vertex(60, 50, 1, 1), vertex(10, 58, 0, 1), vertex(10, 58, 0, 1)},
                {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}};
    // Two lone triangles around a degenerate one, sharing an edge: SDL never pairs them.
    Quad splitByNothing{{vertex(10, 10, 0, 0), vertex(50, 10, 1, 0), vertex(50, 50, 1, 1), vertex(10, 50, 0, 1),
                         vertex(30, 30, 0.5f, 0.5f)},
                        {0, 1, 2, 4, 4, 3, 2, 3, 0}};
    // Both side edges have u at 0.5, so a quad 30 pixels wide takes its colour from a strip of the
    // picture with no width. The first test still expects it to draw something.
    Quad zeroSource = upright(10, 10, 30, 30, half, 0.5f, 0.2f, 0.5f, 0.8f);
    Quad outside = upright(10, 10, 30, 30, {255, 255, 255, 255}, 0, 0, 1.5f, 1);
    Quad sameCorner = upright(12.5f, 7.75f, 0.4f, 0.3f);
    return {
        {.what = "an upright quad", .parts = {upright(3.5f, 2.25f, 40.5f, 30.75f)}},
        {.what = "tinted and half transparent", .parts = {upright(10, 12, 44, 40, half, 0.25f, 0, 0.75f, 1)}},
        {.what = "flipped sideways", .parts = {flippedX}},
        {.what = "flipped both ways", .parts = {flippedBoth}},
        {.what = "rotated", .parts = {rotated}},
        {.what = "corners of different colours", .parts = {shaded}},
        {.what = "a padded mesh", .parts = {padded}},
        {.what = "lone triangles around a degenerate one", .parts = {splitByNothing}},
        {.what = "an image of no width", .parts = {zeroSource}},
        {.what = "a coordinate outside the texture", .parts = {upright(0, 0, 20, 20), outside}},
        {.what = "smaller than a pixel", .parts = {sameCorner}},
        {.what = "clipped", .parts = {upright(0, 0, 64, 64), rotated}, .clip = {10, 20, 30, 25}},
        {.what = "untextured", .textured = false, .parts = {upright(5, 5, 40, 30, half), shaded}},
        {.what = "untextured and padded", .textured = false, .parts = {padded, splitByNothing}},
        {.what = "one call of many kinds",
         .parts = {upright(2, 2, 20, 20), rotated, padded, flippedX, upright(30, 30, 30, 30, half), splitByNothing}},
    };
}

}  // namespace

TEST(SoftwareGeometryTest, DrawsTheSamePixelsAsSdlsGeometryCall) {
    for (const Case& test : cases()) {
        Canvas expected, actual;
        const std::vector<std::uint32_t> before = expected.pixels();
        expected.draw(test, true);
        actual.draw(test, false);
        const std::vector<std::uint32_t> want = expected.pixels(), got = actual.pixels();
        int differing = 0;
        for (std::size_t i = 0; i < want.size(); ++i) differing += want[i] != got[i] ? 1 : 0;
        EXPECT_EQ(differing, 0) << test.what;
        // Two blank canvases would also be equal, so the reference must have changed from its
        // cleared state. The two named cases are allowed to leave it untouched.
        if (test.what != "a coordinate outside the texture" && test.what != "smaller than a pixel") {
            EXPECT_NE(want, before) << test.what << ": the case draws nothing";
        }
    }
}

TEST(SoftwareGeometryTest, KeepsTheRenderersDrawColourAndBlending) {
    Canvas canvas;
    // Neither value matches what Canvas set or what the quad below uses, so state left over from
    // the draw would show.
    SDL_SetRenderDrawColor(canvas.renderer(), 1, 2, 3, 4);
    SDL_SetRenderDrawBlendMode(canvas.renderer(), SDL_BLENDMODE_ADD);
    canvas.draw({.what = "untextured", .textured = false, .parts = {upright(5, 5, 40, 30, {9, 9, 9, 200})}}, false);
    SDL_Color colour{};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(canvas.renderer(), &colour.r, &colour.g, &colour.b, &colour.a);
    SDL_GetRenderDrawBlendMode(canvas.renderer(), &blend);
    EXPECT_EQ((std::vector<int>{colour.r, colour.g, colour.b, colour.a}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(blend, SDL_BLENDMODE_ADD);
}

// Rectangles side by side whose shared edge comes out a rounding error off a whole pixel, on either side: the
// row between them has no gap, as it has for an edge exactly on the pixel.
TEST(SoftwareGeometryTest, RectanglesMeetingAtAnEdgeJustOffAWholePixelLeaveNoGap) {
    // The left rectangle ends at the edge and the right one starts there, together covering
    // columns 10 to 39.
    for (const float edge : {21.0f, 20.99998f, 21.00002f}) {
        Canvas canvas;
        const SDL_Color red{255, 0, 0, 255};
        canvas.draw({.what = "side by side",
                     .textured = false,
                     .parts = {upright(10, 10, edge - 10, 20, red), upright(edge, 10, 40 - edge, 20, red)}},
                    false);
        const std::vector<std::uint32_t> pixels = canvas.pixels();
        // An uncovered column would read 30, the red of the background.
        for (int x = 10; x < 40; ++x) {
            // ARGB8888: red in the third byte.
            EXPECT_EQ((pixels[static_cast<std::size_t>(15 * kSide + x)] >> 16) & 0xffu, 255u)
                << "edge " << edge << ", column " << x;
        }
    }
}

}  // namespace bw::test
