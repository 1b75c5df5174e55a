/*
 * Checks the frame time overlay in three ways: by its pixels on a white screen, by its text for
 * given frame times, and by the smoothed value after a few frames. The fixture draws the debug GUI
 * before each present, so step is enough to bring the overlay up.
 */
#include "platform/debug_gui/fps_display.h"
#include "platform/debug_gui/debug_gui.h"
#include "platform/engine/game_object.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace bw::debug_gui {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 800;

class FpsOverlayTest : public test::EngineFixture {
protected:
    FpsOverlayTest() {
        render::RendererOptions options;
        options.clearColor = render::Color::fromBytes(255, 255, 255);
        renderer = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(kWidth, kHeight),
                                                      std::move(options));
        ui = std::make_unique<ui::UiSystem>(engine(), *renderer);
        gui = std::make_unique<DebugGui>(*renderer);
        ui->setBeforePresent([this] { gui->render(engine().time().unscaledDeltaTime()); });
    }
    void TearDown() override {
        // The toolkit holds the hook that uses gui, so it goes first. The GUI stays until the
        // engine fixture has torn down.
        ui.reset();
        test::EngineFixture::TearDown();
        gui.reset();
    }

    // Pixels of the overlay's dark-blue text inside its line at the top of the screen.
    int darkBluePixelsInTopLine() const {
        const render::Image frame = renderer->readPixels();
        int count = 0;
        // Two percent of the height: 800 * 2 / 100 gives rows 0 to 15. Multiplying first matters,
        // as 2 / 100 is 0 in integers.
        for (int y = 0; y < kHeight * 2 / 100; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const render::Rgba8 pixel = frame.at(x, y);
                // White fails the limits on red and green, so an empty screen counts 0.
                if (pixel.b > 60 && pixel.r < 40 && pixel.g < 40) ++count;
            }
        }
        return count;
    }

    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<ui::UiSystem> ui;
    std::unique_ptr<DebugGui> gui;
};

TEST_F(FpsOverlayTest, TheFrameTimeTextIsDrawnInTheTopLineAndGoesWithItsObject) {
    auto* overlay = engine::GameObject::create("FPS");
    overlay->addComponent<FPSDisplay>();
    step(5);
    EXPECT_GT(darkBluePixelsInTopLine(), 20);

    engine::destroy(overlay);
    step(2);
    EXPECT_EQ(darkBluePixelsInTopLine(), 0);
}

TEST(FPSDisplayText, ShowsMillisecondsAndFramesPerSecond) {
    // 0.02 s is 20 ms, and 1 / 0.02 is 50. A sixtieth of a second is 16.67 ms, rounded to one
    // decimal.
    EXPECT_EQ(FPSDisplay::formatText(0.02f), "20.0 ms (50 fps)");
    EXPECT_EQ(FPSDisplay::formatText(1.0f / 60.0f), "16.7 ms (60 fps)");
}

TEST_F(FpsOverlayTest, TheFrameTimeIsSmoothedAndTheObjectSurvivesSceneChanges) {
    auto* display = engine::GameObject::create("FPS")->addComponent<FPSDisplay>();
    step(3);
    // Three 1/60 s frames from 0, each moving a tenth of the way: (1 - 0.9^3) / 60.
    EXPECT_NEAR(display->deltaTime(), 0.0045166667f, 1e-7f);
    EXPECT_TRUE(display->gameObject().survivesSceneChanges());
}

}  // namespace
}  // namespace bw::debug_gui
