/*
 * Checks how two background components fit a sprite to the screen: one changes the widget's
 * height, the other the sprite's pixel size. Each test writes a plain picture of known size, puts
 * it on a sprite, wires that sprite to the component and runs a frame, after which the result is
 * read from the sprite.
 */
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "shell/widgets/center_fill_background.h"
#include "shell/widgets/full_screen_background.h"
#include "shell/widgets/shell_ui_test.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

// The screen is 540 x 960 pixels: the UI root is 1920 units high, and covering the width in the screen's
// proportions takes 1920 * 540 / 960 + 10 = 1090 units.
class BackgroundTest : public ShellUiTest {
protected:
    // The height of 500 differs from every expected height, so a fill that did nothing would fail
    // the size cases.
    ui::Sprite& picture(int pictureWidth, int pictureHeight, int widgetWidth) {
        writeSprite("backgrounds/sky", render::Image(pictureWidth, pictureHeight, {90, 160, 220, 255}));
        auto* sprite = child("background").addComponent<ui::Sprite>();
        sprite->setSprite("backgrounds/sky");
        sprite->setSize(widgetWidth, 500);
        return *sprite;
    }

    // Accepts null, which leaves the background unset for the error test.
    CenterFillBackground& centerFill(ui::Sprite* sprite) {
        auto* fill = child("fill").addComponent<CenterFillBackground>();
        fill->background = sprite;
        fill->root = root().getComponent<ui::UiRoot>();
        return *fill;
    }
};

// Picture sizes are in pixels, the widget's width and the expected height in UI units.
struct CenterFillCase {
    int pictureWidth;
    int pictureHeight;
    int widgetWidth;
    int expectedHeight;
};

class CenterFillTest : public BackgroundTest, public ::testing::WithParamInterface<CenterFillCase> {};

TEST_P(CenterFillTest, TheBackgroundIsTallEnoughToCoverTheWidthInItsProportions) {
    const CenterFillCase& c = GetParam();
    ui::Sprite& sprite = picture(c.pictureWidth, c.pictureHeight, c.widgetWidth);
    centerFill(&sprite);
    step();
    EXPECT_EQ(sprite.height(), c.expectedHeight);
}

// The expected heights include a margin of 10 units: 1920 + 10 = 1930 and 4360 + 10 = 4370. In the
// first case the width asks for only 1090 / (200 / 100) = 545, so the screen's height wins.
INSTANTIATE_TEST_SUITE_P(Sizes, CenterFillTest,
                         ::testing::Values(
                             // Narrow widget, wide picture: the screen's height is enough.
                             CenterFillCase{200, 100, 1000, 1930},
                             // Narrow widget, tall picture: 1090 / (100 / 400) = 4360.
                             CenterFillCase{100, 400, 1000, 4370},
                             // A widget wider than needed keeps the screen's height.
                             CenterFillCase{100, 400, 1200, 1930}));

TEST_F(BackgroundTest, ACenterFillWithoutItsPartsLogsAndChangesNothing) {
    centerFill(nullptr);
    // The missing sprite surfaces as an error in the log within the first frame.
    step();
    EXPECT_TRUE(logContains("An attribute was not set", engine::LogLevel::Error));
}

TEST_F(BackgroundTest, AFullScreenBackgroundScalesItsPictureToCoverTheScreen) {
    ui::Sprite& sprite = picture(200, 100, 1080);
    sprite.setHeight(1920);
    auto* full = child("full").addComponent<FullScreenBackground>();
    full->background = &sprite;
    step();
    // max(1920 / 100, 1920 / 960 * 540 / 200)
    EXPECT_FLOAT_EQ(sprite.pixelSize(), 19.2f);

    // The scale follows a height changed after the first frame: 960 / 100 = 9.6, still more than
    // the width needs.
    sprite.setHeight(960);
    step();
    EXPECT_FLOAT_EQ(sprite.pixelSize(), 9.6f);
}

TEST_F(BackgroundTest, AFullScreenBackgroundWithoutASpriteDoesNothing) {
    auto* sprite = child("empty").addComponent<ui::Sprite>();
    auto* full = child("full").addComponent<FullScreenBackground>();
    full->background = sprite;
    full->setBackground("");
    step();
    // With no picture there are no dimensions to derive a scale from, so the pixel size stays 1.
    EXPECT_FLOAT_EQ(sprite->pixelSize(), 1.0f);
    EXPECT_EQ(sprite->spriteName(), "");
}

}  // namespace
}  // namespace bw::test
