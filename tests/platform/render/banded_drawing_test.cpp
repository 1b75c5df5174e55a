#include "mixed_scene.h"
#include "platform/render/render_texture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace bw::test {

using namespace render;

namespace {

class BandedDrawingTest : public MixedSceneTest {
protected:
    void useBands(std::size_t bands) {
        RendererOptions options;
        options.spriteRoot = spriteRoot();
        options.clearColor = Color::fromBytes(kBackground.r, kBackground.g, kBackground.b);
        recreateRenderer(std::move(options), bands);
    }
    // Labels that differ from frame to frame land on the atlas between frames.
    Image drawFrameWithLabel(int frame) {
        drawMixedScene(renderer());
        const std::string text = fmt::format("Timer {}", frame);  // the draw holds a view of it until the flush
        TextDraw label;
        label.text = text;
        label.style = {FontFace::Bold, 22.0f};
        label.position = {100, 78};
        label.pivot = {0.5f, 0.5f};
        label.key = {1, 0.0f, 0.0f};
        renderer().drawText(label);
        return drawFrame();
    }
};

// The pixels where two frames differ by more than one step in a channel.
int differingPixels(const Image& frame, const Image& expected) {
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const Rgba8 a = frame.at(x, y), b = expected.at(x, y);
            differing += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1 ||
                         std::abs(a.a - b.a) > 1;
        }
    }
    return differing;
}

TEST_F(BandedDrawingTest, FramesDrawnInBandsHaveThePixelsOfOneRendererDrawingThemWhole) {
    useBands(1);
    const std::vector<Image> expected{drawFrameWithLabel(0), drawFrameWithLabel(1), drawFrameWithLabel(2)};
    // Band edges fall across every kind of item; 7 bands of 22 or 23 rows.
    for (const std::size_t bands : {2u, 3u, 7u}) {
        useBands(bands);
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(differingPixels(drawFrameWithLabel(frame), expected[frame]), 0)
                << bands << " bands, frame " << frame;
        }
    }
}

TEST_F(BandedDrawingTest, RenderTexturesAndDrawsAfterTheFlushGoStraightToTheirTarget) {
    useBands(4);
    RenderTexture target(renderer(), {20, 20});
    SDL_Renderer* sdl = renderer().backend().sdlRenderer();
    SDL_SetRenderTarget(sdl, target.sdlTexture());
    SpriteDraw quad;
    quad.position = {10, 10};
    quad.size = {20, 20};
    quad.color = Color::fromBytes(255, 0, 0);
    renderer().drawSprite(quad);
    renderer().flush();
    SDL_SetRenderTarget(sdl, nullptr);
    EXPECT_EQ(target.readPixels({5, 5, 1, 1}).at(0, 0), (Rgba8{255, 0, 0, 255}));
    // Drawn after the frame was flushed, as a debug overlay draws, it lies on top of the frame.
    quad.position = {100, 100};
    quad.color = Color::fromBytes(0, 0, 255);
    renderer().drawSprite(quad);
    renderer().flush();
    SDL_SetRenderDrawColor(sdl, 0, 255, 0, 255);
    const SDL_Rect overlay{95, 95, 10, 10};
    SDL_RenderFillRect(sdl, &overlay);
    const Image frame = renderer().readPixels();
    EXPECT_EQ(frame.at(100, 100), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.at(92, 92), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(frame.at(10, 10), kBackground);
}

}  // namespace
}  // namespace bw::test
