/*
 * Checks how a design's shape is fitted into an output and how the renderer confines drawing to
 * such an area. The first tests are a table of output sizes with the rectangle expected for each.
 * The others narrow the fixture's 200 x 160 output to its middle columns, then read the whole
 * output back, margins included. Items and clips are given from the area's corner, so 50 is added
 * to x to find their output pixel. Render textures and frames that are not drawn are covered too.
 */
#include "platform/render/screen_area.h"
#include "platform/render/render_texture.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

namespace bw::test {

using namespace render;

namespace {

constexpr PixelSize kDesign{1080, 1920};

struct FitCase {
    const char* name;
    PixelSize output;
    SDL_Rect area;
};

class FitDesignWidthTest : public ::testing::TestWithParam<FitCase> {};

// Only a too wide output is narrowed: 1280 x 720 gives a width of 720 * 1080 / 1920 = 405, and
// half of the remaining 875 rounds down to x = 437. A width of 607.5 becomes 608. An output taller
// than the design, such as 540 x 1200, is used whole, and one without area gives an empty
// rectangle.
TEST_P(FitDesignWidthTest, KeepsTheDesignsProportionsInsideTheOutput) {
    const FitCase& row = GetParam();
    const SDL_Rect area = fitDesignWidth(row.output, kDesign);
    EXPECT_EQ(area.x, row.area.x);
    EXPECT_EQ(area.y, row.area.y);
    EXPECT_EQ(area.w, row.area.w);
    EXPECT_EQ(area.h, row.area.h);
}

INSTANTIATE_TEST_SUITE_P(Outputs, FitDesignWidthTest,
                         ::testing::Values(FitCase{"HalfDesign", {540, 960}, {0, 0, 540, 960}},
                                           FitCase{"TwoThirds", {720, 1280}, {0, 0, 720, 1280}},
                                           FitCase{"Design", {1080, 1920}, {0, 0, 1080, 1920}},
                                           FitCase{"Landscape", {1280, 720}, {437, 0, 405, 720}},
                                           FitCase{"WideLandscape", {1920, 1080}, {656, 0, 608, 1080}},
                                           FitCase{"Square", {800, 800}, {175, 0, 450, 800}},
                                           FitCase{"Taller", {540, 1200}, {0, 0, 540, 1200}},
                                           FitCase{"NoArea", {0, 0}, {0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

SpriteDraw plainQuad(RectF rect, Color color) {
    SpriteDraw quad;
    quad.position = {rect.x, rect.y};
    quad.size = {rect.width, rect.height};
    quad.pivot = {0.0f, 0.0f};
    quad.color = color;
    return quad;
}

constexpr Rgba8 kGreen{0, 200, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
// 200 x 160 narrowed to the middle 100 columns.
constexpr SDL_Rect kArea{50, 0, 100, 160};

TEST_F(RenderTest, TheScreenAreaIsTheScreenItemsAreDrawnOn) {
    renderer().setScreenArea(kArea);
    EXPECT_EQ(renderer().screenSize(), (PixelSize{100, kHeight}));
    EXPECT_EQ(renderer().outputSize(), (PixelSize{kWidth, kHeight}));
    renderer().drawSprite(plainQuad({0, 0, 100, static_cast<float>(kHeight)}, Color::fromBytes(0, 200, 0)));
    const Image frame = drawFrame();
    // The quad's x of 0 to 100 lands on output columns 50 to 149, so the samples are the area's
    // two opposite corners and the margin pixels right beside it.
    EXPECT_TRUE(nearColor(frame.at(50, 0), kGreen, 0));
    EXPECT_TRUE(nearColor(frame.at(149, kHeight - 1), kGreen, 0));
    EXPECT_TRUE(nearColor(frame.at(49, 80), kBackground, 0));
    EXPECT_TRUE(nearColor(frame.at(150, 80), kBackground, 0));
}

TEST_F(RenderTest, ItemsBeyondTheScreenAreaNeitherPaintTheMarginsNorCount) {
    renderer().setScreenArea(kArea);
    // In output pixels this quad covers x 160 to 200. It would fit the 200 wide output, so only
    // culling by the area leaves it out.
    renderer().drawSprite(plainQuad({110, 10, 40, 40}, Color::fromBytes(255, 0, 0)));  // right of the area
    renderer().drawSprite(plainQuad({90, 60, 40, 40}, Color::fromBytes(255, 0, 0)));   // across its right edge
    const Image frame = drawFrame();
    EXPECT_EQ(renderer().lastFrameStats().culled, 1u);
    EXPECT_TRUE(nearColor(frame.at(160, 30), kBackground, 0));
    EXPECT_TRUE(nearColor(frame.at(149, 80), kRed, 0));
    // The second quad covers output x 140 to 180 and is cut at 150, where the area ends.
    EXPECT_TRUE(nearColor(frame.at(150, 80), kBackground, 0));
}

TEST_F(RenderTest, ClipsCountFromTheScreenAreasCorner) {
    renderer().setScreenArea(kArea);
    SpriteDraw quad = plainQuad({0, 0, 100, 100}, Color::fromBytes(255, 0, 0));
    quad.clip = RectF{10, 10, 20, 20};
    renderer().drawSprite(quad);
    const Image frame = drawFrame();
    // The clip starts at 10 and is 20 wide, so on the output it runs from x = 60 up to, but not
    // including, 80.
    EXPECT_TRUE(nearColor(frame.at(60, 10), kRed, 0));
    EXPECT_TRUE(nearColor(frame.at(79, 29), kRed, 0));
    EXPECT_TRUE(nearColor(frame.at(59, 10), kBackground, 0));
    EXPECT_TRUE(nearColor(frame.at(80, 29), kBackground, 0));
}

TEST_F(RenderTest, TheSceneBackgroundFillsTheMarginsOfOneFrame) {
    renderer().setScreenArea(kArea);
    renderer().setSceneBackground(Color::fromBytes(0, 200, 0));
    // The pixel (10, 10) lies in the left margin. The second frame sets no background and falls
    // back to the clear colour, so the setting has to be repeated for each frame that wants it.
    EXPECT_TRUE(nearColor(drawFrame().at(10, 10), kGreen, 0));
    EXPECT_TRUE(nearColor(drawFrame().at(10, 10), kBackground, 0));
}

TEST_F(RenderTest, RenderTexturesUseAllOfTheirPixels) {
    renderer().setScreenArea(kArea);
    renderer().setSceneBackground(Color::fromBytes(0, 200, 0));
    RenderTexture target(renderer(), {40, 40});
    SDL_Renderer* sdl = renderer().backend().sdlRenderer();
    SDL_Texture* screen = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, target.sdlTexture());
    // With the area's offset of 50 applied, this quad would miss the 40 pixel wide texture
    // altogether; both of its far corners are checked.
    renderer().drawSprite(plainQuad({0, 0, 40, 40}, Color::fromBytes(255, 0, 0)));
    renderer().flush();
    SDL_SetRenderTarget(sdl, screen);
    EXPECT_TRUE(nearColor(target.readPixels({0, 0, 1, 1}).at(0, 0), kRed, 0));
    EXPECT_TRUE(nearColor(target.readPixels({39, 39, 1, 1}).at(0, 0), kRed, 0));
    // The scene's background waits for the screen.
    EXPECT_TRUE(nearColor(drawFrame().at(10, 10), kGreen, 0));
}

TEST_F(RenderTest, FramesNotDrawnLeaveTheScreenAsItWas) {
    renderer().drawSprite(plainQuad({0, 0, 20, 20}, Color::fromBytes(255, 0, 0)));
    drawFrame();
    renderer().setDrawsFrames(false);
    renderer().setSceneBackground(Color::fromBytes(0, 200, 0));
    renderer().drawSprite(plainQuad({100, 100, 20, 20}, Color::fromBytes(0, 200, 0)));
    const Image skipped = drawFrame();
    // The skipped frame still counts its command, although the red quad of the frame before stays
    // and no green appears.
    EXPECT_EQ(renderer().lastFrameStats().commands, 1u);
    EXPECT_TRUE(nearColor(skipped.at(10, 10), kRed, 0));
    EXPECT_TRUE(nearColor(skipped.at(110, 110), kBackground, 0));
    EXPECT_TRUE(nearColor(skipped.at(50, 50), kBackground, 0));
    // Nothing of the skipped frame is left queued for the next.
    renderer().setDrawsFrames(true);
    // Neither the green quad nor the green scene background carries over, and the old red quad is
    // cleared as in any drawn frame.
    const Image drawn = drawFrame();
    EXPECT_TRUE(nearColor(drawn.at(10, 10), kBackground, 0));
    EXPECT_TRUE(nearColor(drawn.at(110, 110), kBackground, 0));
}

TEST_F(RenderTest, FramesNotDrawnStillDrawIntoRenderTextures) {
    // The switch holds back the screen only; a flush into a texture draws as usual.
    renderer().setDrawsFrames(false);
    RenderTexture target(renderer(), {40, 40});
    SDL_Renderer* sdl = renderer().backend().sdlRenderer();
    SDL_Texture* screen = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, target.sdlTexture());
    renderer().drawSprite(plainQuad({0, 0, 40, 40}, Color::fromBytes(255, 0, 0)));
    renderer().flush();
    SDL_SetRenderTarget(sdl, screen);
    EXPECT_TRUE(nearColor(target.readPixels({20, 20, 1, 1}).at(0, 0), kRed, 0));
}

}  // namespace
}  // namespace bw::test
