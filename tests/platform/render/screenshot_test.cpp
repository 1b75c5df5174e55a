/*
 * Checks that a frame survives being saved as a PNG and read back, that image files which cannot
 * be written or read are reported, and that the window back end matches the headless one. One
 * helper queues the same mixed scene for whichever renderer it is given, and the caller flushes
 * it. Tests that open a window skip themselves when it cannot be created.
 */
#include "platform/render/window_backend.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

namespace bw::test {

using namespace render;

namespace {

// A small scene of everything the renderer draws; also what to look at by eye.
void drawSampleScene(Renderer& renderer, const std::filesystem::path& spriteRoot) {
    Image checker(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Squares of 4 x 4 pixels: the sum is even at (0, 0), which is dark, and odd at (4,
            // 0), which is light.
            checker.set(x, y, (x / 4 + y / 4) % 2 ? Rgba8{240, 240, 240, 255} : Rgba8{60, 60, 200, 255});
        }
    }
    // In a helper this assertion leaves only the helper; the calling test records the failure and
    // runs on.
    ASSERT_TRUE(checker.savePng(spriteRoot / "checker.png"));
    SpriteDraw sprite;
    sprite.sprite = renderer.sprites().sprite("checker");
    sprite.position = {40, 40};
    sprite.size = {48, 48};
    sprite.rotationDegrees = 20.0f;
    renderer.drawSprite(sprite);
    // Nothing here writes an image for this name, so the scene includes a placeholder.
    sprite.sprite = renderer.sprites().sprite("ui/gold_coin");
    sprite.position = {120, 40};
    sprite.size = {56, 56};
    sprite.rotationDegrees = 0.0f;
    renderer.drawSprite(sprite);
    SpriteDraw panel;
    panel.position = {100, 120};
    panel.size = {180, 50};
    panel.color = Color::fromBytes(255, 255, 255).withAlpha(0.3f);
    // The negative depth keeps the panel below the items at depth 0, such as the text across it.
    panel.key.depth = -1.0f;
    renderer.drawSprite(panel);
    TextDraw text;
    text.text = "Bellwick";
    text.style = {FontFace::Bold, 26.0f};
    text.position = {100, 120};
    text.pivot = {0.5f, 0.5f};
    text.color = Color::fromBytes(255, 210, 60);
    renderer.drawText(text);
}

TEST_F(RenderTest, ScreenshotIsWrittenAndReadsBackAsTheFrame) {
    drawSampleScene(renderer(), spriteRoot());
    renderer().flush();
    const Image frame = renderer().readPixels();
    const std::filesystem::path path = spriteRoot() / "shots" / "frame.png";
    // Saving does not make missing folders, as the next test relies on.
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(renderer().saveScreenshot(path));
    const std::optional<Image> read = Image::loadPng(path);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->width(), frame.width());
    ASSERT_EQ(read->height(), frame.height());
    for (int y = 0; y < frame.height(); ++y) {
        // Exact equality is fair because PNG is lossless. The assertion stops at the first
        // differing pixel and prints where it is.
        for (int x = 0; x < frame.width(); ++x) ASSERT_EQ(read->at(x, y), frame.at(x, y)) << x << "," << y;
    }
}

TEST_F(RenderTest, ScreenshotToAnUnwritablePlaceFailsWithALogLine) {
    renderer().flush();
    // Failure comes back as false with one log line, not as an exception.
    EXPECT_FALSE(renderer().saveScreenshot(spriteRoot() / "no" / "such" / "folder" / "frame.png"));
    EXPECT_EQ(loggedLines("[Render] Could not write image").size(), 1u);
}

TEST_F(RenderTest, UnreadableImageFileGivesNothing) {
    EXPECT_FALSE(Image::loadPng(spriteRoot() / "absent.png").has_value());
    EXPECT_EQ(loggedLines("[Render] Could not read image").size(), 1u);
}

TEST(HeadlessBackend, RefusesAnEmptySurface) {
    EXPECT_THROW(HeadlessBackend(0, 10), std::runtime_error);
    EXPECT_THROW(HeadlessBackend(10, -1), std::runtime_error);
}

// The window back end draws the same frame; under SDL's dummy video driver it runs without a display.
TEST_F(RenderTest, WindowBackendDrawsLikeTheHeadlessOne) {
    std::unique_ptr<WindowBackend> window;
    try {
        window = std::make_unique<WindowBackend>(WindowOptions{"test", kWidth, kHeight, false, false});
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    // Taken before the back end is moved into the renderer, after which this pointer is empty.
    SDL_Window* sdlWindow = window->window();
    ASSERT_NE(sdlWindow, nullptr);
    RendererOptions options;
    options.spriteRoot = spriteRoot();
    options.clearColor = Color::fromBytes(kBackground.r, kBackground.g, kBackground.b);
    Renderer windowed(std::move(window), options);
    EXPECT_EQ(windowed.outputSize(), (PixelSize{kWidth, kHeight}));
    // Both renderers use the same sprite folder and names, so images and placeholder colours
    // agree; the second call just writes the same checker file again.
    drawSampleScene(windowed, spriteRoot());
    windowed.flush();
    drawSampleScene(renderer(), spriteRoot());
    renderer().flush();
    const Image a = windowed.readPixels();
    const Image b = renderer().readPixels();
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        // Adds one for each pixel off by more than 1, so a failure shows how much of the frame
        // differs.
        for (int x = 0; x < kWidth; ++x) differing += !nearColor(a.at(x, y), b.at(x, y), 1);
    }
    EXPECT_EQ(differing, 0);
    // Comes after the pixels are read, since SDL does not promise to keep the drawn frame once it
    // is presented.
    windowed.present();
}

TEST(WindowBackend, PollEventsHandsOverPendingEventsInOrder) {
    std::unique_ptr<WindowBackend> window;
    try {
        window = std::make_unique<WindowBackend>(WindowOptions{"test", 64, 64, false, false});
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    // Creating a window can queue events of its own, so these are drained first.
    window->pollEvents([](const SDL_Event&) {});
    // A newly registered type belongs to this test alone, so the filter below can pick its events
    // out from any others that arrive meanwhile.
    const Uint32 type = SDL_RegisterEvents(1);
    for (Sint32 code : {7, 8}) {
        SDL_Event event{};
        event.type = type;
        event.user.code = code;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    std::vector<Sint32> codes;
    window->pollEvents([&](const SDL_Event& event) {
        if (event.type == type) codes.push_back(event.user.code);
    });
    EXPECT_EQ(codes, (std::vector<Sint32>{7, 8}));
}

}  // namespace
}  // namespace bw::test
